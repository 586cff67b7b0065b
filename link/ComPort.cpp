// The serial port of the printer link: set-up, opening and closing in both variants, and the
// Pinset build's synchronous reads and writes.
#include "link/ComPort.h"

#include <algorithm>
#include <climits>

#include "link/ComLineSettings.h"
#include "link/HeldMutex.h"
#include "platform/os/Clock.h"
#include "platform/os/Comm.h"
#include "platform/os/DeviceIo.h"
#include "platform/os/Synch.h"

namespace printerlink {

namespace {

// Passed as CreateFileA's flags for Pinset: no overlapped flag, so Pinset's reads and writes
// block.
constexpr uint32_t kFileAttributeNormal = 0x80;
// Aborts any pending transfer and empties both queues, so nothing from before the open is sent or
// read.
constexpr uint32_t kPurgeAll = os::kPurgeTxAbort | os::kPurgeRxAbort | os::kPurgeTxClear | os::kPurgeRxClear;
// How long each build lets the device settle after CreateFileA, whatever its outcome.
constexpr uint32_t kLogoloftSettleMs = 200;
constexpr uint32_t kPinsetSettleMs = 100;

}  // namespace

// The stop event is manual-reset and created unsignalled; both mutexes are created unowned.
ComPort::ComPort(LinkVariant variant)
    : variant_(variant),
      stopEvent_(os::CreateEventA(true, false)),
      ioLock_(os::CreateMutexA(false)),
      rxLock_(os::CreateMutexA(false)) {}

ComPort::~ComPort() { Close(); }

// Changes nothing on an open device; the new settings take effect at the next Open.
bool ComPort::SetUp(const PortSettings& settings) {
  if (settings.portName.empty()) return false;
  settings_ = settings;
  return true;
}

// Share mode 0 opens the port exclusively. Reset replaces any handle held before.
bool ComPort::OpenDevice(uint32_t flags, uint32_t settleMs) {
  device_.Reset(os::CreateFileA(settings_.portName.c_str(), os::kGenericRead | os::kGenericWrite, 0,
                                os::kOpenExisting, flags));
  os::Sleep(settleMs);
  return device_.Valid();
}

bool ComPort::ApplyLineSettings() {
  os::Dcb dcb;
  // The current DCB is read first, so only the fields FillComDcb owns change. For example, a
  // Logoloft hwFlow of 2 fails here before anything is written.
  if (!os::GetCommState(device_.Get(), dcb) || !FillComDcb(variant_, settings_, dcb) ||
      !os::SetCommState(device_.Get(), dcb)) {
    return false;
  }
  // A printer that is off or not cabled holds its handshake line down.
  uint32_t lines = 0;
  const uint32_t required = RequiredHandshakeLine(variant_, settings_.hwFlow);
  // For example, Logoloft with hwFlow 1 needs CTS up, while Pinset always needs DSR.
  if (!os::GetCommModemStatus(device_.Get(), lines) || (lines & required) == 0) return false;
  return os::SetCommTimeouts(device_.Get(), kComFixedTimeouts);
}

bool ComPort::Open() {
  if (settings_.portName.empty()) return false;
  if (variant_ == LinkVariant::PinsetVariant) {
    // Pinset keeps a device that is already open and reports its state instead of opening it
    // again.
    if (device_.Valid()) return opened_;
    if (!OpenDevice(kFileAttributeNormal, kPinsetSettleMs)) return false;
  } else {
    // A port opened again is closed whole first, its reader thread with it.
    if (device_.Valid()) Close();
    if (!OpenDevice(os::kFileFlagOverlapped, kLogoloftSettleMs)) return false;
  }
  if (!ApplyLineSettings()) {
    // Dropping the handle keeps the rule that a failed open leaves no device, so the next Open
    // starts afresh.
    device_.Reset();
    return false;
  }
  os::PurgeComm(device_.Get(), kPurgeAll);
  if (variant_ == LinkVariant::LogoloftVariant) {
    // A negative rxBufferSize is clamped to 0: -5 gives an empty buffer.
    rxBuffer_.assign(static_cast<size_t>(std::max<int32_t>(settings_.rxBufferSize, 0)), 0);
    rxCount_ = 0;
    opened_ = true;
    StartReader();
  } else {
    opened_ = true;
  }
  return true;
}

int ComPort::Write(const uint8_t* data, uint32_t count) {
  if (!opened_ || data == nullptr || count == 0) return 0;
  // Clamped so the byte count always fits the int result.
  count = std::min<uint32_t>(count, INT_MAX);
  if (variant_ == LinkVariant::LogoloftVariant) return WriteOverlapped(data, count);
  return TransferLocked(nullptr, data, count);
}

int ComPort::Read(uint8_t* buffer, uint32_t count, uint32_t timeoutMs) {
  if (!opened_ || buffer == nullptr || count == 0) return 0;
  count = std::min<uint32_t>(count, INT_MAX);
  if (variant_ == LinkVariant::LogoloftVariant) return ReadBuffered(buffer, count, timeoutMs);
  return TransferLocked(buffer, nullptr, count);
}

int ComPort::TransferLocked(uint8_t* buffer, const uint8_t* data, uint32_t count) {
  // Held for the whole transfer, so Pinset reads and writes from different threads never overlap
  // on the device.
  HeldMutex io(ioLock_.Get());
  // Starts at 0, so a transfer that moves nothing returns 0.
  uint32_t transferred = 0;
  if (data != nullptr) {
    os::WriteFile(device_.Get(), data, count, &transferred, nullptr);
  } else {
    os::ReadFile(device_.Get(), buffer, count, &transferred, nullptr);
  }
  return static_cast<int>(transferred);
}

void ComPort::Close() {
  // The stop event is signalled before waiting, so the reader loop sees it and ends. This is also
  // called from the destructor and from Open when no device or reader exists.
  os::SetEvent(stopEvent_.Get());
  StopReader();
  device_.Reset();
  rxBuffer_.clear();
  // Returns the buffer's memory; the next Logoloft Open allocates it again.
  rxBuffer_.shrink_to_fit();
  rxCount_ = 0;
  opened_ = false;
}

}  // namespace printerlink
