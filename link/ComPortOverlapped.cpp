// The Logoloft build's serial I/O: overlapped writes retried for up to 20 seconds, the reader
// thread that collects the printer's bytes into the receive buffer, and reads from that buffer.
//
// A full receive buffer: the reader takes from the driver only as many bytes as the buffer has
// room for and leaves the rest queued in the driver until a Read makes room, so nothing is written
// past the buffer and nothing the printer sent is thrown away (a driver queue that fills in turn
// holds the printer up through the handshake).
#include <algorithm>
#include <cstring>

#include "link/ComPort.h"
#include "link/HeldMutex.h"
#include "platform/os/Clock.h"
#include "platform/os/Comm.h"
#include "platform/os/DeviceIo.h"
#include "platform/os/LastError.h"
#include "platform/os/Synch.h"
#include "platform/os/Threads.h"

namespace printerlink {

namespace {

constexpr uint32_t kWriteRetryPauseMs = 1500;
constexpr uint32_t kWriteGiveUpMs = 20000;
constexpr uint32_t kReaderChunk = 100;  // the reader's local buffer
constexpr uint32_t kPollOpenMs = 10;
constexpr uint32_t kPollClosedMs = 500;
constexpr uint32_t kReaderStopWaitMs = 2000;

}  // namespace

int ComPort::WriteOverlapped(const uint8_t* data, uint32_t count) {
  OwnedHandle event(os::CreateEventA(false, false));
  os::Overlapped overlapped;
  overlapped.event = event.Get();
  const uint32_t startMs = os::GetTickCount();
  uint32_t sent = 0;
  for (;;) {
    bool succeeded = false;
    {
      HeldMutex io(ioLock_.Get());
      os::ResetEvent(event.Get());
      uint32_t written = 0;
      succeeded = os::WriteFile(device_.Get(), data + sent, count - sent, &written, &overlapped);
      if (!succeeded && os::GetLastError() == os::kErrorIoPending) {
        // Bounded by the device's write time-out.
        succeeded = os::GetOverlappedResult(device_.Get(), &overlapped, written, true);
      }
      sent += std::min(written, count - sent);
    }
    if (succeeded && sent >= count) break;
    os::Sleep(kWriteRetryPauseMs);
    if (os::GetTickCount() - startMs >= kWriteGiveUpMs) break;
  }
  return static_cast<int>(sent);
}

int ComPort::ReadBuffered(uint8_t* buffer, uint32_t count, uint32_t timeoutMs) {
  bool enough = false;
  {
    HeldMutex rx(rxLock_.Get());
    enough = rxCount_ >= count;
  }
  if (!enough) os::Sleep(timeoutMs);
  HeldMutex rx(rxLock_.Get());
  const uint32_t delivered = std::min(count, rxCount_);
  std::memcpy(buffer, rxBuffer_.data(), delivered);
  std::memmove(rxBuffer_.data(), rxBuffer_.data() + delivered, rxCount_ - delivered);
  rxCount_ -= delivered;
  return static_cast<int>(delivered);
}

void ComPort::StartReader() {
  os::ResetEvent(stopEvent_.Get());
  readerThread_.Reset(os::CreateThread(&ComPort::ReaderMain, this));
  if (readerThread_.Valid()) os::SetThreadPriority(readerThread_.Get(), os::kThreadPriorityHighest);
}

void ComPort::StopReader() {
  if (!readerThread_.Valid()) return;
  if (os::WaitForSingleObject(readerThread_.Get(), kReaderStopWaitMs) == os::kWaitTimeout &&
      !os::TerminateThread(readerThread_.Get(), 0)) {
    // A system that cannot stop a thread from outside: the reader ends at its next look at
    // stopEvent, and must have before the buffer and the device go.
    os::WaitForSingleObject(readerThread_.Get(), os::kInfinite);
  }
  readerThread_.Reset();
}

uint32_t ComPort::ReaderMain(void* port) {
  static_cast<ComPort*>(port)->ReaderLoop();
  return 0;
}

void ComPort::ReaderLoop() {
  OwnedHandle readEvent(os::CreateEventA(true, false));
  for (;;) {
    uint32_t waitMs = kPollClosedMs;
    if (opened_) {
      waitMs = kPollOpenMs;
      uint32_t errors = 0;
      os::ComStat status;
      if (os::ClearCommError(device_.Get(), errors, status) && status.cbInQue > 0) {
        CollectQueued(status.cbInQue, readEvent.Get());
      }
    }
    if (os::WaitForSingleObject(stopEvent_.Get(), waitMs) != os::kWaitTimeout) return;
  }
}

void ComPort::CollectQueued(uint32_t queued, os::Handle readEvent) {
  const uint32_t wanted = std::min({queued, kReaderChunk, RxRoom()});
  if (wanted == 0) return;  // the buffer is full: the bytes wait in the driver's queue
  uint8_t chunk[kReaderChunk];
  os::Overlapped overlapped;
  overlapped.event = readEvent;
  os::ResetEvent(readEvent);
  uint32_t got = 0;
  bool succeeded = os::ReadFile(device_.Get(), chunk, wanted, &got, &overlapped);
  if (!succeeded && os::GetLastError() == os::kErrorIoPending) {
    // A read still pending when the port is closed is cancelled, so Close never has to stop the
    // thread from outside.
    const os::Handle waits[] = {readEvent, stopEvent_.Get()};
    if (os::WaitForMultipleObjects(2, waits, false, os::kInfinite) != os::kWaitObject0) {
      os::CancelIo(device_.Get());
    }
    succeeded = os::GetOverlappedResult(device_.Get(), &overlapped, got, true);
  }
  if (got > 0) {
    Append(chunk, std::min(got, wanted));
  } else if (!succeeded) {
    os::CancelIo(device_.Get());
  }
}

void ComPort::Append(const uint8_t* bytes, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) {
    HeldMutex rx(rxLock_.Get());
    if (rxCount_ >= rxBuffer_.size()) return;  // only Read empties it; never written past
    rxBuffer_[rxCount_++] = bytes[i];
  }
}

uint32_t ComPort::RxRoom() {
  HeldMutex rx(rxLock_.Get());
  return static_cast<uint32_t>(rxBuffer_.size()) - rxCount_;
}

}  // namespace printerlink
