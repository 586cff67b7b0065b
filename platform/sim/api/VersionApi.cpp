// The seam's Windows version on the simulated machine: Windows XP unless a test says otherwise.
// GetVersionExA gives the same version as GetVersion, field by field.
#include "platform/os/Version.h"

#include "platform/sim/SimSystem.h"
#include "platform/sim/kernel/Machine.h"

namespace sim {

void SetWindowsVersion(uint32_t getVersionValue) {
  kernel::MachineGuard guard;
  guard.machine().windowsVersion = getVersionValue;
}

}  // namespace sim

namespace os {

uint32_t GetVersion() {
  sim::kernel::MachineGuard guard;
  return guard.machine().windowsVersion;
}

bool GetVersionExA(OsVersionInfo& info) {
  const uint32_t version = GetVersion();
  info.majorVersion = version & 0xFFu;
  info.minorVersion = (version >> 8) & 0xFFu;
  info.buildNumber = (version >> 16) & 0x7FFFu;
  info.platformId = (version & 0x80000000u) != 0 ? kVerPlatformWin32Windows : kVerPlatformWin32Nt;
  return true;
}

}  // namespace os
