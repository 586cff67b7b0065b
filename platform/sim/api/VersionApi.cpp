// The seam's Windows version on the simulated machine: Windows XP unless a test says otherwise.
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

}  // namespace os
