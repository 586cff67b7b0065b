// The seam's system profile on the simulated machine: the user's win.ini in the Windows folder,
// written with the private-profile rules.
#include "platform/os/SystemProfile.h"

#include <string>

#include "platform/os/Profile.h"
#include "platform/sim/SimSystem.h"
#include "platform/sim/services/CallLog.h"

namespace os {

bool WriteProfileStringA(const char* section, const char* key, const char* value) {
  {
    sim::kernel::MachineGuard guard;
    if (!sim::BeginCallLocked(guard.machine(), "WriteProfileStringA", {section, key, value})) return false;
  }
  const std::string winIni = std::string(sim::kSimWindowsDirectory) + "\\win.ini";
  return WritePrivateProfileStringA(section, key, value, winIni.c_str());
}

}  // namespace os
