// The seam's threads on the simulated machine. A thread that is terminated stops at its next wait
// (at once when it terminates itself); TerminateThread returns once it has stopped.
#include "platform/os/Threads.h"

#include "platform/os/LastError.h"
#include "platform/sim/SimThreads.h"
#include "platform/sim/kernel/Machine.h"
#include "platform/sim/kernel/ThreadStart.h"

namespace os {
namespace {

// An unknown handle sets invalid handle as the calling thread's last error.
std::shared_ptr<sim::kernel::ThreadObject> Find(sim::kernel::MachineGuard& guard, Handle thread) {
  auto object = guard.machine().handles.GetAs<sim::kernel::ThreadObject>(thread);
  if (!object) guard.machine().scheduler.RequireCurrentLocked("a thread call").lastError = kErrorInvalidHandle;
  return object;
}

}  // namespace

Handle CreateThread(ThreadStart start, void* argument) {
  // A null start function returns the null handle before the machine is locked, and no last error
  // is set.
  if (start == nullptr) return kNullHandle;
  sim::kernel::MachineGuard guard;
  // The start function and its argument are captured by value. The thread's result is whatever
  // start returns.
  auto thread = sim::kernel::StartThreadLocked(guard.machine(), [start, argument] { return start(argument); });
  return guard.machine().handles.Add(thread);
}

bool SetThreadPriority(Handle thread, int priority) {
  sim::kernel::MachineGuard guard;
  auto object = Find(guard, thread);
  if (!object) return false;
  object->record->priority = priority;
  return true;
}

bool TerminateThread(Handle thread, uint32_t exitCode) {
  sim::kernel::MachineGuard guard;
  auto object = Find(guard, thread);
  if (!object) return false;
  // Terminating a thread that has already ended succeeds and keeps its existing exit code.
  if (object->ended) return true;
  // The exit code is stored before the stop, so GetExitCodeThread reports it once the call
  // returns.
  object->exitCode = exitCode;
  guard.machine().scheduler.StopLocked(guard.lock(), *object->record);
  return true;
}

bool GetExitCodeThread(Handle thread, uint32_t& exitCode) {
  sim::kernel::MachineGuard guard;
  auto object = Find(guard, thread);
  if (!object) return false;
  exitCode = object->exitCode;
  return true;
}

}  // namespace os

namespace sim {

// Unlike the os calls, an unknown handle here sets no last error and yields no facts.
std::optional<ThreadFacts> ThreadFactsOf(os::Handle thread) {
  kernel::MachineGuard guard;
  auto object = guard.machine().handles.GetAs<kernel::ThreadObject>(thread);
  if (!object) return std::nullopt;
  return ThreadFacts{object->ended, object->terminated, object->record->priority};
}

}  // namespace sim
