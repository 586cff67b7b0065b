// The record of simulated system calls and the failures injected into them.
#include "platform/sim/services/CallLog.h"

#include "platform/sim/SimCalls.h"

namespace sim {

// Builds the text of the call. For example, name "Open" with arguments "a.txt" and 3 gives
// "Open(a.txt, 3)". The call is logged even when it is made to fail. A failure keyed by the exact
// text takes precedence over one keyed by the name alone.
uint32_t RecordCallLocked(kernel::Machine& machine, const std::string& name,
                          std::initializer_list<CallArg> args) {
  std::string call = name + "(";
  bool first = true;
  for (const CallArg& arg : args) {
    if (!first) call += ", ";
    call += arg.text;
    first = false;
  }
  call += ")";
  machine.system.log.calls.push_back(call);
  auto exact = machine.system.log.exactFailures.find(call);
  if (exact != machine.system.log.exactFailures.end()) return exact->second;
  auto failure = machine.system.log.failures.find(name);
  return failure == machine.system.log.failures.end() ? 0 : failure->second;
}

void SetLastErrorLocked(kernel::Machine& machine, uint32_t error) {
  // The error is stored on the calling simulated thread's record, not in shared state.
  machine.scheduler.RequireCurrentLocked("a system call from a thread the machine does not know")
      .lastError = error;
}

bool BeginCallLocked(kernel::Machine& machine, const std::string& name,
                     std::initializer_list<CallArg> args) {
  const uint32_t error = RecordCallLocked(machine, name, args);
  // The OR short-circuits: with no injected error the last error is left untouched; otherwise
  // FailLocked stores it and the result is false.
  return error == 0 || FailLocked(machine, error);
}

bool FailLocked(kernel::Machine& machine, uint32_t error) {
  SetLastErrorLocked(machine, error);
  return false;
}

std::vector<std::string> SystemCalls() {
  kernel::MachineGuard guard;
  // Returns a copy taken under the guard, so the caller can read it after the lock is released.
  return guard.machine().system.log.calls;
}

void ClearSystemCalls() {
  kernel::MachineGuard guard;
  guard.machine().system.log.calls.clear();
}

void FailSystemCall(const std::string& call, uint32_t error) {
  kernel::MachineGuard guard;
  // A later failure for the same name replaces the earlier one. An error of 0 makes
  // RecordCallLocked return 0, so the call goes on.
  guard.machine().system.log.failures[call] = error;
}

void FailExactSystemCall(const std::string& recordedCall, uint32_t error) {
  kernel::MachineGuard guard;
  guard.machine().system.log.exactFailures[recordedCall] = error;
}

void ClearSystemCallFailures() {
  kernel::MachineGuard guard;
  // Both kinds of failure are cleared, but the calls already recorded stay in the log.
  guard.machine().system.log.failures.clear();
  guard.machine().system.log.exactFailures.clear();
}

}  // namespace sim
