// The seam's direct I/O port reads on Windows: an IN instruction, which only the Windows 9x family
// lets a program execute.
#include "platform/os/PortIo.h"

#include "platform/os/Version.h"

namespace os {

uint8_t ReadIoPortByte(uint16_t address) {
  // The NT family faults on IN from user mode: nothing is read there.
  if ((GetVersion() & 0x80000000u) == 0) return 0xFF;
  uint8_t value = 0;
  __asm__ __volatile__("inb %1, %0" : "=a"(value) : "Nd"(address));
  return value;
}

}  // namespace os
