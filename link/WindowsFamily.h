// Which family of Windows the program runs on, from the value of GetVersion.
#pragma once

#include <cstdint>

namespace printerlink {

// True for the Windows 9x family: the top bit set and a major version of 4 or more. With the top
// bit set and a lower major version only when the build bits are 0; with it clear only when the
// whole upper half is 0.
bool IsWindows9xFamily(uint32_t getVersionValue);

}  // namespace printerlink
