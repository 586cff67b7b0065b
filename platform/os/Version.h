// The seam's view of the Windows version the program runs on.
#pragma once

#include <cstdint>

namespace os {

// Windows GetVersion: major version in the low byte, minor in the next, build and platform bits
// (top bit set on the Windows 9x family) in the upper half.
uint32_t GetVersion();

}  // namespace os
