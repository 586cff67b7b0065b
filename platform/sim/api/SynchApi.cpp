// The seam's events, mutexes and waits on the simulated machine.
#include "platform/os/Synch.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "platform/os/LastError.h"
#include "platform/sim/kernel/Machine.h"
#include "platform/sim/kernel/SyncObjects.h"

namespace os {
namespace {

using sim::kernel::KernelObject;
using sim::kernel::MachineGuard;

// The last error is set on the calling thread's record. A thread the machine does not know is
// reported with this message.
void FailWith(MachineGuard& guard, uint32_t code) {
  guard.machine().scheduler.RequireCurrentLocked("a wait from a thread the machine does not know").lastError = code;
}

// The deadline is an absolute virtual time: at now 1000 with a 250 ms timeout it is 1250.
// kInfinite means no deadline.
std::optional<uint64_t> DeadlineOf(MachineGuard& guard, uint32_t timeoutMs) {
  if (timeoutMs == kInfinite) return std::nullopt;
  return guard.machine().scheduler.NowLocked() + timeoutMs;
}

// The waits' common part: objects looked up, the wait, what the ended wait takes from them.
uint32_t Wait(uint32_t count, const Handle* handles, bool waitAll, uint32_t timeoutMs) {
  MachineGuard guard;
  // These argument checks happen before any handle is looked up.
  if (count == 0 || count > kMaximumWaitObjects || handles == nullptr) {
    FailWith(guard, kErrorInvalidParameter);
    return kWaitFailed;
  }
  std::vector<std::shared_ptr<KernelObject>> objects;
  // One unknown handle fails the whole wait before the wait starts, so no object is acquired.
  for (uint32_t i = 0; i < count; ++i) {
    objects.push_back(guard.machine().handles.Get(handles[i]));
    if (!objects.back()) {
      FailWith(guard, kErrorInvalidHandle);
      return kWaitFailed;
    }
  }
  sim::kernel::ThreadRecord& self = guard.machine().scheduler.RequireCurrentLocked("a wait from a thread the machine does not know");
  auto signalled = [&](const std::shared_ptr<KernelObject>& o) { return o->IsSignalledFor(self); };
  auto ready = [&] {
    return waitAll ? std::all_of(objects.begin(), objects.end(), signalled)
                   : std::any_of(objects.begin(), objects.end(), signalled);
  };
  // Block returns false when the deadline passes. The wait then times out without acquiring
  // anything.
  if (!guard.machine().scheduler.Block(guard.lock(), DeadlineOf(guard, timeoutMs), ready)) {
    return kWaitTimeout;
  }
  if (waitAll) {
    bool abandoned = false;
    // Acquire is called before the || so that it runs for every object, even after an earlier one
    // has reported abandonment.
    for (auto& object : objects) abandoned = object->Acquire(self) || abandoned;
    return abandoned ? kWaitAbandoned0 : kWaitObject0;
  }
  // The first signalled object in array order wins. If objects 0 and 2 are both signalled, index 0
  // is taken; an abandoned mutex at index 2 alone gives kWaitAbandoned0 + 2.
  const uint32_t index = static_cast<uint32_t>(std::find_if(objects.begin(), objects.end(), signalled) - objects.begin());
  return (objects[index]->Acquire(self) ? kWaitAbandoned0 : kWaitObject0) + index;
}

// As on Windows, an object set or released goes to a thread that waits for it before the caller
// can take it back: the waiting threads run before the caller goes on.
void HandOver(MachineGuard& guard) {
  // Every blocked thread is woken to recheck its condition, and the caller yields so those threads
  // run before it continues.
  guard.machine().scheduler.WakeAllLocked();
  guard.machine().scheduler.YieldLocked(guard.lock());
}

template <typename T>
std::shared_ptr<T> Find(MachineGuard& guard, Handle handle) {
  std::shared_ptr<T> object = guard.machine().handles.GetAs<T>(handle);
  if (!object) FailWith(guard, kErrorInvalidHandle);
  return object;
}

}  // namespace

// No call is recorded and no check can fail, so a handle is always returned.
Handle CreateEventA(bool manualReset, bool initialState) {
  MachineGuard guard;
  return guard.machine().handles.Add(std::make_shared<sim::kernel::Event>(manualReset, initialState));
}

bool SetEvent(Handle event) {
  MachineGuard guard;
  auto object = Find<sim::kernel::Event>(guard, event);
  if (!object) return false;
  object->Set();
  HandOver(guard);
  return true;
}

bool ResetEvent(Handle event) {
  MachineGuard guard;
  auto object = Find<sim::kernel::Event>(guard, event);
  if (!object) return false;
  object->Reset();
  return true;
}

Handle CreateMutexA(bool initialOwner) {
  MachineGuard guard;
  auto mutex = std::make_shared<sim::kernel::Mutex>();
  // The current thread acquires the mutex before its handle exists, so no other thread can take it
  // first.
  if (initialOwner) mutex->Acquire(guard.machine().scheduler.RequireCurrentLocked("CreateMutexA"));
  return guard.machine().handles.Add(mutex);
}

bool ReleaseMutex(Handle mutex) {
  MachineGuard guard;
  auto object = Find<sim::kernel::Mutex>(guard, mutex);
  if (!object) return false;
  // A release that Mutex rejects fails with access denied, and no waiting thread is handed
  // anything.
  if (!object->Release(guard.machine().scheduler.RequireCurrentLocked("ReleaseMutex"))) {
    FailWith(guard, kErrorAccessDenied);
    return false;
  }
  HandOver(guard);
  return true;
}

uint32_t WaitForSingleObject(Handle handle, uint32_t timeoutMs) {
  return Wait(1, &handle, false, timeoutMs);
}

uint32_t WaitForMultipleObjects(uint32_t count, const Handle* handles, bool waitAll, uint32_t timeoutMs) {
  return Wait(count, handles, waitAll, timeoutMs);
}

}  // namespace os
