// The seam's events, mutexes and waits on the host, over one lock and condition variable.
#include "platform/os/Synch.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/os/LastError.h"
#include "platform/posix/PosixObjects.h"

namespace os {

using posix::EventObject;
using posix::KernelObject;
using posix::MutexObject;

Handle CreateEventA(bool manualReset, bool initialState) {
  return posix::AddObject(std::make_shared<EventObject>(manualReset, initialState));
}

namespace {

// Looks the handle up as an event; an unknown handle, or one of another kind, gives false.
bool ChangeEvent(Handle event, bool signalled) {
  auto object = posix::Find<EventObject>(event);
  if (!object) return false;
  // The change happens under the lock that waiters hold while they test their objects, so none of
  // them misses it between its test and its wait.
  std::lock_guard<std::mutex> guard(posix::WaitLock());
  object->signalled = signalled;
  // Every waiter is woken to test its own objects again; a reset wakes nobody, since no waiter can
  // become ready through it.
  if (signalled) posix::WaitCondition().notify_all();
  return true;
}

}  // namespace

bool SetEvent(Handle event) { return ChangeEvent(event, true); }
bool ResetEvent(Handle event) { return ChangeEvent(event, false); }

Handle CreateMutexA(bool initialOwner) {
  auto mutex = std::make_shared<MutexObject>();
  // The creating thread owns the mutex before its handle exists, so no other thread can take it
  // first.
  if (initialOwner) mutex->AcquireForCaller();
  return posix::AddObject(mutex);
}

bool ReleaseMutex(Handle mutex) {
  auto object = posix::Find<MutexObject>(mutex);
  if (!object) return false;
  std::lock_guard<std::mutex> guard(posix::WaitLock());
  // Only the owning thread may release. The count tracks nested acquisitions: after two acquires,
  // the first release leaves count 1 and the owner in place.
  if (object->count == 0 || object->owner != std::this_thread::get_id()) return false;
  if (--object->count == 0) {
    object->owner = std::thread::id();
    posix::WaitCondition().notify_all();
  }
  return true;
}

uint32_t WaitForMultipleObjects(uint32_t count, const Handle* handles, bool waitAll, uint32_t timeoutMs) {
  // Bad arguments set the last error; an unknown handle below fails without setting it.
  if (count == 0 || count > kMaximumWaitObjects || handles == nullptr) {
    SetLastError(kErrorInvalidParameter);
    return kWaitFailed;
  }
  std::vector<std::shared_ptr<KernelObject>> objects;
  for (uint32_t i = 0; i < count; ++i) {
    // The shared pointers keep every object alive for the whole wait.
    objects.push_back(posix::FindObject(handles[i]));
    if (!objects.back()) return kWaitFailed;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  std::unique_lock<std::mutex> lock(posix::WaitLock());
  for (;;) {
    auto signalled = [](const std::shared_ptr<KernelObject>& o) { return o->SignalledForCaller(); };
    // Wait-all takes the objects only when all are signalled in the same check under the lock, so
    // none of them is taken while the others are missing.
    if (waitAll && std::all_of(objects.begin(), objects.end(), signalled)) {
      for (auto& object : objects) object->AcquireForCaller();
      return kWaitObject0;
    }
    if (!waitAll) {
      // Wait-any takes the first signalled object in array order: when only the third is
      // signalled, the result is kWaitObject0 + 2.
      auto first = std::find_if(objects.begin(), objects.end(), signalled);
      if (first != objects.end()) {
        (*first)->AcquireForCaller();
        return kWaitObject0 + static_cast<uint32_t>(first - objects.begin());
      }
    }
    // Every wake, spurious ones included, leads back to the checks at the top of the loop.
    if (timeoutMs == kInfinite) {
      posix::WaitCondition().wait(lock);
    } else if (posix::WaitCondition().wait_until(lock, deadline) == std::cv_status::timeout &&
               std::chrono::steady_clock::now() >= deadline) {
      // One last look: the state may have changed together with the time-out.
      if (!waitAll && std::none_of(objects.begin(), objects.end(), signalled)) return kWaitTimeout;
      // When the condition does hold at the time-out, the loop goes round and acquires at its top.
      if (waitAll && !std::all_of(objects.begin(), objects.end(), signalled)) return kWaitTimeout;
    }
  }
}

uint32_t WaitForSingleObject(Handle handle, uint32_t timeoutMs) {
  // A single object is the wait-any case of one handle, so success returns kWaitObject0.
  return WaitForMultipleObjects(1, &handle, false, timeoutMs);
}

}  // namespace os
