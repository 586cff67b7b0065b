// The seam's threads on Windows: the portable thread body started through a Windows thread
// procedure.
#include "platform/os/Threads.h"

#include <windows.h>

#include <new>

#include "platform/os/ErrorCodes.h"
#include "platform/win32/Win32HandleCast.h"

namespace os {
namespace {

// What the new thread is to run; the thread takes it over and frees it.
struct ThreadLaunch {
  ThreadStart start;
  void* argument;
};

DWORD WINAPI RunThread(LPVOID parameter) {
  // The record is freed before the body runs, so a thread that is terminated leaves nothing of it.
  ThreadLaunch* launch = static_cast<ThreadLaunch*>(parameter);
  const ThreadStart start = launch->start;
  void* const argument = launch->argument;
  delete launch;
  return start(argument);
}

}  // namespace

Handle CreateThread(ThreadStart start, void* argument) {
  if (start == nullptr) {
    ::SetLastError(kErrorInvalidParameter);
    return kNullHandle;
  }
  ThreadLaunch* launch = new (std::nothrow) ThreadLaunch{start, argument};
  if (launch == nullptr) {
    ::SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return kNullHandle;
  }
  DWORD threadId = 0;  // Windows 9x needs somewhere to put the id
  HANDLE thread = ::CreateThread(nullptr, 0, RunThread, launch, 0, &threadId);
  if (thread == nullptr) {
    delete launch;  // the thread never started, so it cannot free the record
    return kNullHandle;
  }
  return FromHandle(thread);
}

bool SetThreadPriority(Handle thread, int priority) {
  return ::SetThreadPriority(ToHandle(thread), priority) != 0;
}

bool TerminateThread(Handle thread, uint32_t exitCode) {
  return ::TerminateThread(ToHandle(thread), exitCode) != 0;
}

bool GetExitCodeThread(Handle thread, uint32_t& exitCode) {
  DWORD code = 0;
  if (!::GetExitCodeThread(ToHandle(thread), &code)) return false;
  exitCode = code;
  return true;
}

}  // namespace os
