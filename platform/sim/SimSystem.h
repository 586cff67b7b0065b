// Facts of the simulated system that tests set: the Windows version the program sees.
#pragma once

#include <cstdint>

namespace sim {

// GetVersion values of some systems, for SetWindowsVersion.
constexpr uint32_t kWindows98 = 0xC0000A04u;   // 4.10, the Windows 9x family (top bit set)
constexpr uint32_t kWindows2000 = 0x08930005u;  // 5.0, build 2195
constexpr uint32_t kWindowsXp = 0x0A280105u;    // 5.1, build 2600
constexpr uint32_t kWindows7 = 0x1DB10106u;     // 6.1, build 7601

void SetWindowsVersion(uint32_t getVersionValue);

}  // namespace sim
