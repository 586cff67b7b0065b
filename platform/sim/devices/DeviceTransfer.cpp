// Reads and writes on a simulated device.
#include "platform/sim/devices/DeviceTransfer.h"

#include <algorithm>
#include <cstring>

#include "platform/os/ErrorCodes.h"

namespace sim::devices {
namespace {

constexpr uint32_t kMaxDword = 0xFFFFFFFFu;

// A heldUntilMs of 0 (the default) never holds the lines down, and UINT64_MAX holds them down for
// good, since nowMs can never reach it.
bool LinesHeldDown(const SimDevice& device, uint64_t nowMs) { return nowMs < device.heldUntilMs; }

// Whether the printer takes bytes now.
bool PrinterTakes(const SimDevice& device, uint64_t nowMs) {
  // With no peer there is nothing to take the bytes, so a write never moves.
  if (!device.peer) return false;  // nothing attached
  switch (device.kind) {
    case SimDevice::Kind::kCom: {
      // XOFF stops a COM write whatever the lines say; only a later XON (see TakeArrivals) lets it
      // go on.
      if (!device.powerOn || device.xoffHeld) return false;
      const bool lineUp = !LinesHeldDown(device, nowMs);
      // Held-down lines stop the write only when the program turned on CTS or DSR output flow
      // control in its DCB; with both off, bytes go out regardless.
      return lineUp || (!device.dcb.fOutxCtsFlow && !device.dcb.fOutxDsrFlow);
    }
    case SimDevice::Kind::kParallel:
      // Any parallel status other than the starting value 0x80 stops the write.
      return device.powerOn && device.parallelStatus == 0x80;
    case SimDevice::Kind::kUsb:
      return device.powerOn;
  }
  return false;
}

// The end of the whole transfer by the device's time-outs; nothing when none is set.
std::optional<uint64_t> TotalDeadline(const SimDevice& device, const Transfer& t) {
  // USB writes have no time-out, and a USB read always ends usbReadWaitMs after it started,
  // whatever the comm time-outs say.
  if (device.kind == SimDevice::Kind::kUsb) {
    if (t.write) return std::nullopt;
    return t.startMs + device.usbReadWaitMs;
  }
  const os::CommTimeouts& c = device.timeouts;
  // The product is taken in 64 bits, so a large multiplier times a large count cannot overflow.
  // Example: multiplier 10, constant 500, a read of 100 bytes started at 2000 gives 10*100+500 =
  // 1500, so the deadline is 3500.
  const uint64_t total = t.write ? uint64_t{c.WriteTotalTimeoutMultiplier} * t.count + c.WriteTotalTimeoutConstant
                                 : uint64_t{c.ReadTotalTimeoutMultiplier} * t.count + c.ReadTotalTimeoutConstant;
  // Multiplier and constant both zero give no total time-out: the transfer waits for ever on this
  // count.
  if (total == 0) return std::nullopt;
  return t.startMs + total;
}

// A read that returns at once with what is queued (interval MAXDWORD, totals zero).
bool ReturnsAtOnce(const SimDevice& device) {
  const os::CommTimeouts& c = device.timeouts;
  return device.kind != SimDevice::Kind::kUsb && c.ReadIntervalTimeout == kMaxDword &&
         c.ReadTotalTimeoutMultiplier == 0 && c.ReadTotalTimeoutConstant == 0;
}

std::optional<uint64_t> IntervalDeadline(const SimDevice& device, const Transfer& t) {
  const uint32_t interval = device.timeouts.ReadIntervalTimeout;
  // The interval timer starts only after the first byte, so an empty read waits on the total
  // deadline alone. Zero means no interval, and MAXDWORD is the return-at-once case.
  if (t.write || t.done == 0 || device.kind == SimDevice::Kind::kUsb || interval == 0 || interval == kMaxDword) {
    return std::nullopt;
  }
  // Counted from the last byte taken, so each new byte restarts it. Example: interval 50, last
  // byte at 1200, nothing more arrives: the read ends at 1250.
  return t.lastByteMs + interval;
}

// An empty value means no limit, so the other one wins.
std::optional<uint64_t> Earliest(std::optional<uint64_t> a, std::optional<uint64_t> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

void Finish(Transfer& t, uint32_t error = 0) {
  t.finished = true;
  t.error = error;
}

bool AdvanceWrite(SimDevice& device, Transfer& t, uint64_t nowMs) {
  // Arrivals are taken first so an XON or XOFF that reached us by now applies before any byte is
  // sent.
  TakeArrivals(device, nowMs);
  while (t.done < t.count && PrinterTakes(device, nowMs)) {
    const uint64_t room = device.holdAfterBytes;
    // While no hold is pending, holdAfterBytes is UINT64_MAX and the piece is all that remains.
    const uint32_t piece = static_cast<uint32_t>(std::min<uint64_t>(t.count - t.done, room));
    // Guards against a hold count of zero, which would otherwise loop without sending.
    if (piece == 0) break;
    device.peer->Receive(t.data.data() + t.done, piece, static_cast<uint32_t>(nowMs));
    t.done += piece;
    // Example: holdAfterBytes 10, holdForMs 200, 25 bytes written at 1000. Ten go out, the lines
    // are down until 1200, and the count goes back to UINT64_MAX so the hold happens once. With
    // CTS or DSR flow on, the other 15 wait for 1200.
    if (device.holdAfterBytes != UINT64_MAX) {
      device.holdAfterBytes -= piece;
      if (device.holdAfterBytes == 0) {
        device.holdAfterBytes = UINT64_MAX;
        device.heldUntilMs = device.holdForMs == UINT32_MAX ? UINT64_MAX : nowMs + device.holdForMs;
      }
    }
  }
  if (t.done == t.count) Finish(t);
  else if (std::optional<uint64_t> end = TotalDeadline(device, t); end && nowMs >= *end) Finish(t);
  return t.finished;
}

bool AdvanceRead(SimDevice& device, Transfer& t, uint64_t nowMs) {
  TakeArrivals(device, nowMs);
  while (t.done < t.count && !device.received.empty()) {
    t.buffer[t.done++] = device.received.front();
    device.received.pop_front();
    // The time the byte was taken feeds IntervalDeadline.
    t.lastByteMs = nowMs;
  }
  // A return-at-once read finishes even with nothing queued.
  if (t.done == t.count || ReturnsAtOnce(device)) {
    Finish(t);
  } else if (std::optional<uint64_t> end = Earliest(TotalDeadline(device, t), IntervalDeadline(device, t));
             end && nowMs >= *end) {
    Finish(t);
  }
  return t.finished;
}

}  // namespace

// Only the pointer is kept: the caller's buffer must stay valid until the transfer finishes, since
// AdvanceRead writes into it later.
Transfer StartRead(uint8_t* buffer, uint32_t count, uint64_t nowMs) {
  Transfer t;
  t.buffer = buffer;
  t.count = count;
  t.startMs = nowMs;
  return t;
}

Transfer StartWrite(const uint8_t* data, uint32_t count, uint64_t nowMs) {
  Transfer t;
  t.write = true;
  // The bytes are copied, so the caller's buffer is not needed once the write has started.
  t.data.assign(data, data + count);
  t.count = count;
  t.startMs = nowMs;
  return t;
}

void TakeArrivals(SimDevice& device, uint64_t nowMs) {
  if (!device.peer) return;
  PeerReply reply;
  while (device.peer->TakeReply(kMaxDword, reply)) device.upcoming.push_back(std::move(reply));
  // Only the front reply is tested, so replies arrive in the order they were taken, and one that
  // is not yet due holds back those after it.
  while (!device.upcoming.empty() && device.upcoming.front().readyAtMs <= nowMs) {
    for (uint8_t byte : device.upcoming.front().bytes) {
      // XON and XOFF are taken out only on a COM device with fOutX on. Everywhere else every byte
      // reaches the receive queue.
      const bool softFlow = device.kind == SimDevice::Kind::kCom && device.dcb.fOutX;
      if (softFlow && byte == static_cast<uint8_t>(device.dcb.XoffChar)) {
        device.xoffHeld = true;
      } else if (softFlow && byte == static_cast<uint8_t>(device.dcb.XonChar)) {
        device.xoffHeld = false;
      } else {
        device.received.push_back(byte);
      }
    }
    device.upcoming.pop_front();
  }
}

bool Advance(SimDevice& device, Transfer& transfer, uint64_t nowMs) {
  // A finished transfer is left as it is, so its outcome cannot change afterwards.
  if (transfer.finished) return true;
  if (!device.present || !device.open) {
    // Whatever moved before the device left or closed stays counted in done.
    Finish(transfer, os::kErrorDeviceNotConnected);
    return true;
  }
  return transfer.write ? AdvanceWrite(device, transfer, nowMs) : AdvanceRead(device, transfer, nowMs);
}

std::optional<uint64_t> NextWake(const SimDevice& device, const Transfer& t, uint64_t nowMs) {
  std::optional<uint64_t> wake = TotalDeadline(device, t);
  if (t.write) {
    // A hold that has already ended, or one that lasts for ever, gives no wake. A write stopped by
    // XOFF or by power has no wake of its own.
    if (device.heldUntilMs != UINT64_MAX && device.heldUntilMs > nowMs) wake = Earliest(wake, device.heldUntilMs);
  } else {
    wake = Earliest(wake, IntervalDeadline(device, t));
  }
  // The next due reply can move a read on, or end the XOFF that holds up a write.
  if (!device.upcoming.empty()) wake = Earliest(wake, uint64_t{device.upcoming.front().readyAtMs});
  return wake;
}

}  // namespace sim::devices
