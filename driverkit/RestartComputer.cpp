// Restarting the computer: the shutdown privilege, then a forced reboot.
#include "driverkit/RestartComputer.h"

#include "platform/os/LastError.h"
#include "platform/os/Privileges.h"

namespace driverkit {

bool RestartComputer() {
  os::TokenHandle token = 0;
  if (!os::OpenProcessToken(os::kTokenAdjustPrivileges | os::kTokenQuery, token)) return false;
  os::Luid shutdown;
  bool enabled = os::LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", shutdown);
  if (enabled) {
    os::AdjustTokenPrivileges(token, shutdown, os::kSePrivilegeEnabled);
    enabled = os::GetLastError() == os::kErrorSuccess;
  }
  os::CloseTokenHandle(token);
  return enabled && os::ExitWindowsEx(os::kEwxReboot | os::kEwxForce, 0);
}

}  // namespace driverkit
