// The seam's direct I/O port reads on the simulated machine: the status registers of the parallel
// ports at their usual addresses, made from the printer's condition.
#include "platform/os/PortIo.h"

#include <string>

#include "platform/sim/kernel/Machine.h"

namespace os {
namespace {

// The port whose status register sits at `address`; empty for any other address.
std::string ParallelPortAt(uint16_t address) {
  switch (address) {
    case 0x379: return "LPT1";
    case 0x3BD: return "LPT2";
    case 0x279: return "LPT3";
    default: return std::string();
  }
}

}  // namespace

uint8_t ReadIoPortByte(uint16_t address) {
  sim::kernel::MachineGuard guard;
  const std::string name = ParallelPortAt(address);
  auto device = name.empty() ? nullptr : guard.machine().devices.Find(name);
  if (!device) return 0xFF;
  // Every line high, as the register shows it with its inverted busy bit: no printer answers.
  constexpr uint8_t kNothingAnswers = 0x7F;
  const uint8_t status = device->parallelStatus;
  if (!device->present || !device->powerOn || status == 0x00) return kNothingAnswers;
  uint8_t raw = 0x40 | 0x07;             // acknowledge line high, unused bits
  if (!(status & 0x40)) raw |= 0x80;     // not busy (the line reads inverted)
  if (status & 0x04) raw |= 0x20;        // paper out
  if (status & 0x80) raw |= 0x10;        // selected
  if (!(status & 0x08)) raw |= 0x08;     // no error (off line pulls it low)
  return raw;
}

}  // namespace os
