// The seam's privilege and restart calls on the simulated machine: the program's token may hold
// the shutdown privilege; a restart is recorded, never carried out.
#include "platform/os/Privileges.h"

#include <string>

#include "platform/sim/SimSystem.h"
#include "platform/sim/services/CallLog.h"

namespace sim {
namespace {

// The Win32 error number that LookupPrivilegeValueA reports through FailLocked for any privilege
// name other than the shutdown privilege.
constexpr uint32_t kErrorNoSuchPrivilege = 1313;
// The low part of the LUID that LookupPrivilegeValueA hands out for the shutdown privilege; the
// high part is always 0, and AdjustTokenPrivileges compares only the low part.
constexpr uint32_t kShutdownPrivilegeLuid = 19;

}  // namespace

// Test control: whether the token holds the shutdown privilege at all. AdjustTokenPrivileges can
// enable it only while this is true.
void SetShutdownPrivilegeHeld(bool held) {
  kernel::MachineGuard guard;
  guard.machine().system.shutdownPrivilegeHeld = held;
}

// Test control: a copy, taken under the machine lock, of the flags of each ExitWindowsEx call that
// got through, in call order.
std::vector<uint32_t> RestartRequests() {
  kernel::MachineGuard guard;
  return guard.machine().system.restarts;
}

}  // namespace sim

namespace os {

// The token is only a fresh number from the machine's shared handle counter and carries no state.
// AdjustTokenPrivileges and CloseTokenHandle ignore which token they are given.
bool OpenProcessToken(uint32_t access, TokenHandle& token) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "OpenProcessToken", {access})) return false;
  token = m.system.nextHandle++;
  return true;
}

bool LookupPrivilegeValueA(const char* system, const char* name, Luid& luid) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "LookupPrivilegeValueA", {system, name})) return false;
  // Only SeShutdownPrivilege is known, and it is compared case-sensitively. The system name is
  // recorded but not looked at.
  if (!name || std::string(name) != "SeShutdownPrivilege") return sim::FailLocked(m, sim::kErrorNoSuchPrivilege);
  luid = Luid{sim::kShutdownPrivilegeLuid, 0};
  return true;
}

bool AdjustTokenPrivileges(TokenHandle, const Luid& luid, uint32_t attributes) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "AdjustTokenPrivileges", {luid.low, attributes})) return false;
  // A privilege the token lacks is not a failure here. The call returns true, and only the last
  // error shows that nothing was assigned.
  if (luid.low != sim::kShutdownPrivilegeLuid || !m.system.shutdownPrivilegeHeld) {
    sim::SetLastErrorLocked(m, kErrorNotAllAssigned);
    return true;
  }
  // Both enabling and disabling go through here. Attributes without the enabled bit switch the
  // privilege off again.
  m.system.shutdownPrivilegeEnabled = (attributes & kSePrivilegeEnabled) != 0;
  // Success clears the last error, so a caller checking it after a true return sees 0 and not an
  // earlier error.
  sim::SetLastErrorLocked(m, 0);
  return true;
}

bool CloseTokenHandle(TokenHandle) {
  sim::kernel::MachineGuard guard;
  return sim::BeginCallLocked(guard.machine(), "CloseHandle", {"token"});
}

bool ExitWindowsEx(uint32_t flags, uint32_t reason) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "ExitWindowsEx", {flags, reason})) return false;
  // The privilege must be enabled, not just held. If it was held but never adjusted, the call
  // fails with kErrorPrivilegeNotHeld and nothing is recorded in restarts.
  if (!m.system.shutdownPrivilegeEnabled) return sim::FailLocked(m, kErrorPrivilegeNotHeld);
  m.system.restarts.push_back(flags);
  return true;
}

}  // namespace os
