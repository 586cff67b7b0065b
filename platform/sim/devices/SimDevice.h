// One device of the simulated machine: its kind and name, the printer's condition, the settings
// the program made, and, while open, the printer peer and the bytes on their way back.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/os/Comm.h"
#include "platform/sim/devices/DevicePeer.h"

namespace sim::devices {

struct SimDevice {
  enum class Kind { kCom, kParallel, kUsb };
  Kind kind = Kind::kCom;
  std::string name;
  PeerFactory printer;
  bool present = true;  // a USB printer that left is not
  uint64_t arrival = 0;  // the order the device came in

  // The printer's condition.
  bool powerOn = true;
  uint8_t parallelStatus = 0x80;
  uint64_t holdAfterBytes = UINT64_MAX;  // bytes the printer takes before it holds its lines down
  uint32_t holdForMs = 0;
  uint64_t heldUntilMs = 0;           // lines down until then (UINT64_MAX: until told otherwise)
  uint32_t usbReadWaitMs = 1000;

  // What the program set.
  os::Dcb dcb;
  os::CommTimeouts timeouts;
  uint32_t purges = 0;

  // While open.
  bool open = false;
  std::unique_ptr<DevicePeer> peer;
  std::deque<PeerReply> upcoming;  // replies taken from the peer, not yet arrived
  std::deque<uint8_t> received;    // arrived: the driver's receive queue
  bool xoffHeld = false;           // the printer sent XOFF (with fOutX on)
};

}  // namespace sim::devices
