// The seam's direct reads of the PC's I/O ports, as the Windows 9x family lets a program make them
// (the parallel port's status register at its I/O address).
#pragma once

#include <cstdint>

namespace os {

// The byte at I/O address `address`. Only the Windows 9x family allows it; on a system that does
// not, every line reads high (0xFF).
uint8_t ReadIoPortByte(uint16_t address);

}  // namespace os
