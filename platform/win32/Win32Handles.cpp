// The seam's kernel handles on Windows.
#include "platform/os/Handles.h"

#include <windows.h>

#include "platform/os/ErrorCodes.h"
#include "platform/win32/Win32HandleCast.h"

namespace os {

bool CloseHandle(Handle handle) {
  // On Windows the invalid-handle value is also the current process's own pseudo handle, which
  // CloseHandle accepts; to the seam it is never an open handle.
  if (handle == kInvalidHandleValue) {
    ::SetLastError(kErrorInvalidHandle);
    return false;
  }
  return ::CloseHandle(ToHandle(handle)) != 0;
}

}  // namespace os
