// Reads and writes on a simulated device, as the device's driver carries them out: bytes arrive
// from the printer at their reply times, writes wait while the printer's lines or status hold them
// up, and the time-outs the program set end both.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sim/devices/SimDevice.h"

namespace sim::devices {

// One read or write in progress.
struct Transfer {
  bool write = false;
  std::vector<uint8_t> data;  // to write
  uint8_t* buffer = nullptr;  // to read into
  uint32_t count = 0;
  uint32_t done = 0;
  uint64_t startMs = 0;
  uint64_t lastByteMs = 0;
  bool finished = false;
  uint32_t error = 0;  // set when it ended in failure
};

Transfer StartRead(uint8_t* buffer, uint32_t count, uint64_t nowMs);
Transfer StartWrite(const uint8_t* data, uint32_t count, uint64_t nowMs);

// Moves the transfer on as far as it can go at `nowMs`; true once it has finished.
bool Advance(SimDevice& device, Transfer& transfer, uint64_t nowMs);
// When the transfer may next move on by the passing of time (a reply's arrival, a time-out, the
// end of a handshake hold); nothing when only another thread can move it on.
std::optional<uint64_t> NextWake(const SimDevice& device, const Transfer& transfer, uint64_t nowMs);

// Moves the replies that have arrived by `nowMs` into the receive queue (XON/XOFF taken out when
// the line uses them).
void TakeArrivals(SimDevice& device, uint64_t nowMs);

}  // namespace sim::devices
