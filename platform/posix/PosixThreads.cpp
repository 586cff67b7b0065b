// The seam's threads on the host: detached system threads whose objects are signalled when they end.
// A thread cannot be stopped from outside here: TerminateThread fails with kErrorNotSupported.
#include "platform/os/Threads.h"

#include "platform/os/LastError.h"
#include "platform/posix/PosixObjects.h"

namespace os {

using posix::ThreadObject;

Handle CreateThread(ThreadStart start, void* argument) {
  if (start == nullptr) return kNullHandle;
  auto object = std::make_shared<ThreadObject>();
  object->exitCode = kStillActive;
  const Handle handle = posix::AddObject(object);
  std::thread([object, start, argument] {
    const uint32_t code = start(argument);
    std::lock_guard<std::mutex> guard(posix::WaitLock());
    object->exitCode = code;
    object->ended = true;
    posix::WaitCondition().notify_all();
  }).detach();
  return handle;
}

// Raising a thread above normal needs privileges a till's user does not have; the reader thread
// keeps up at normal priority.
bool SetThreadPriority(Handle thread, int) { return posix::Find<ThreadObject>(thread) != nullptr; }

bool TerminateThread(Handle, uint32_t) {
  SetLastError(kErrorNotSupported);
  return false;
}

bool GetExitCodeThread(Handle thread, uint32_t& exitCode) {
  auto object = posix::Find<ThreadObject>(thread);
  if (!object) return false;
  std::lock_guard<std::mutex> guard(posix::WaitLock());
  exitCode = object->exitCode;
  return true;
}

}  // namespace os
