// The seam's view of the Windows version the program runs on.
#pragma once

#include <cstdint>

namespace os {

// Windows GetVersion: major version in the low byte, minor in the next, build and platform bits
// (top bit set on the Windows 9x family) in the upper half.
uint32_t GetVersion();

// GetVersionExA's OSVERSIONINFOA fields.
constexpr uint32_t kVerPlatformWin32Windows = 1;
constexpr uint32_t kVerPlatformWin32Nt = 2;
struct OsVersionInfo {
  uint32_t majorVersion = 0;
  uint32_t minorVersion = 0;
  uint32_t buildNumber = 0;
  uint32_t platformId = 0;
};
bool GetVersionExA(OsVersionInfo& info);

}  // namespace os
