// The seam's events, mutexes and waits on Windows.
#include "platform/os/Synch.h"

#include <windows.h>

#include "platform/os/ErrorCodes.h"
#include "platform/win32/Win32HandleCast.h"

namespace os {

// The event is unnamed and has default security.
Handle CreateEventA(bool manualReset, bool initialState) {
  return FromHandle(::CreateEventA(nullptr, manualReset, initialState, nullptr));
}

bool SetEvent(Handle event) { return ::SetEvent(ToHandle(event)) != 0; }

bool ResetEvent(Handle event) { return ::ResetEvent(ToHandle(event)) != 0; }

Handle CreateMutexA(bool initialOwner) {
  return FromHandle(::CreateMutexA(nullptr, initialOwner, nullptr));
}

bool ReleaseMutex(Handle mutex) { return ::ReleaseMutex(ToHandle(mutex)) != 0; }

// The raw Windows wait code is returned, so callers compare it against the seam's wait constants.
uint32_t WaitForSingleObject(Handle handle, uint32_t timeoutMs) {
  return ::WaitForSingleObject(ToHandle(handle), timeoutMs);
}

// count and handles are checked before the copy into the fixed array. A count of 0 with null
// handles is passed on to Windows.
uint32_t WaitForMultipleObjects(uint32_t count, const Handle* handles, bool waitAll,
                                uint32_t timeoutMs) {
  // Windows refuses more than kMaximumWaitObjects itself; the copy below must not overrun either.
  if (count > kMaximumWaitObjects || (count > 0 && handles == nullptr)) {
    ::SetLastError(kErrorInvalidParameter);
    // The failure matches Windows' own: kWaitFailed, with the reason in the last error.
    return kWaitFailed;
  }
  // Each seam handle is converted on its own into a local array that Windows can read.
  HANDLE objects[kMaximumWaitObjects] = {};
  for (uint32_t i = 0; i < count; ++i) objects[i] = ToHandle(handles[i]);
  return ::WaitForMultipleObjects(count, objects, waitAll, timeoutMs);
}

}  // namespace os
