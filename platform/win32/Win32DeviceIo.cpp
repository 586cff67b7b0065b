// The seam's device files on Windows: the portable overlapped record carries the system's
// OVERLAPPED in its own bytes.
#include "platform/os/DeviceIo.h"

#include <windows.h>

#include <cstddef>
#include <new>

#include "platform/os/ErrorCodes.h"
#include "platform/win32/Win32HandleCast.h"

namespace os {
namespace {

static_assert(sizeof(OVERLAPPED) <= sizeof(Overlapped::system),
              "the portable overlapped record must hold an OVERLAPPED");
static_assert(alignof(OVERLAPPED) <= alignof(Overlapped),
              "the portable overlapped record must be aligned for an OVERLAPPED");
static_assert(offsetof(Overlapped, system) % alignof(OVERLAPPED) == 0,
              "the OVERLAPPED bytes must be aligned for it");

// Starts a new operation's OVERLAPPED in the record: zeroed (devices take no file offset) and
// with the caller's event.
OVERLAPPED* StartOverlapped(Overlapped& overlapped) {
  OVERLAPPED* system = new (overlapped.system) OVERLAPPED{};
  system->hEvent = ToHandle(overlapped.event);
  return system;
}

// The OVERLAPPED of an operation started earlier, its event refreshed from the record.
OVERLAPPED* StartedOverlapped(Overlapped& overlapped) {
  OVERLAPPED* system = std::launder(reinterpret_cast<OVERLAPPED*>(overlapped.system));
  system->hEvent = ToHandle(overlapped.event);
  return system;
}

}  // namespace

Handle CreateFileA(const char* name, uint32_t desiredAccess, uint32_t shareMode,
                   uint32_t creationDisposition, uint32_t flagsAndAttributes) {
  return FromHandle(::CreateFileA(name, desiredAccess, shareMode, nullptr, creationDisposition,
                                  flagsAndAttributes, nullptr));
}

bool ReadFile(Handle file, uint8_t* buffer, uint32_t count, uint32_t* transferred,
              Overlapped* overlapped) {
  DWORD done = 0;
  const BOOL ok = ::ReadFile(ToHandle(file), buffer, count, &done,
                             overlapped ? StartOverlapped(*overlapped) : nullptr);
  if (transferred) *transferred = done;
  return ok != 0;
}

bool WriteFile(Handle file, const uint8_t* data, uint32_t count, uint32_t* transferred,
               Overlapped* overlapped) {
  DWORD done = 0;
  const BOOL ok = ::WriteFile(ToHandle(file), data, count, &done,
                              overlapped ? StartOverlapped(*overlapped) : nullptr);
  if (transferred) *transferred = done;
  return ok != 0;
}

bool GetOverlappedResult(Handle file, Overlapped* overlapped, uint32_t& transferred, bool wait) {
  if (overlapped == nullptr) {
    ::SetLastError(kErrorInvalidParameter);
    return false;
  }
  DWORD done = 0;
  const BOOL ok =
      ::GetOverlappedResult(ToHandle(file), StartedOverlapped(*overlapped), &done, wait);
  transferred = done;
  return ok != 0;
}

bool CancelIo(Handle file) { return ::CancelIo(ToHandle(file)) != 0; }

bool FlushFileBuffers(Handle file) { return ::FlushFileBuffers(ToHandle(file)) != 0; }

bool DeviceIoControl(Handle device, uint32_t controlCode, const void* in, uint32_t inSize,
                     void* out, uint32_t outSize, uint32_t* returned) {
  DWORD done = 0;
  // Windows declares the input buffer writable but only reads it.
  const BOOL ok = ::DeviceIoControl(ToHandle(device), controlCode, const_cast<void*>(in), inSize,
                                    out, outSize, &done, nullptr);
  if (returned) *returned = done;
  return ok != 0;
}

}  // namespace os
