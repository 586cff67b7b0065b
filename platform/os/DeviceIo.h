// The seam's device files: serial, parallel and USB printer devices opened by name and read and
// written synchronously or overlapped (Windows CreateFile, ReadFile, WriteFile and companions).
#pragma once

#include <cstdint>

#include "platform/os/Files.h"
#include "platform/os/Handles.h"

namespace os {

// Access, sharing, creation and flag values, as Windows gives them.
constexpr uint32_t kGenericRead = 0x80000000u;
constexpr uint32_t kGenericWrite = 0x40000000u;
constexpr uint32_t kFileShareRead = 0x1u;
constexpr uint32_t kFileShareWrite = 0x2u;
constexpr uint32_t kOpenExisting = 3;
constexpr uint32_t kFileFlagOverlapped = 0x40000000u;

// The parallel port driver's status query: one status byte out.
constexpr uint32_t kIoctlParQueryInformation = 0x160004u;

// One overlapped operation in flight. The caller keeps it alive, unmoved, until the operation has
// completed or been cancelled, as on Windows.
struct Overlapped {
  Handle event = kNullHandle;  // set when the operation completes (a manual- or auto-reset event)
  alignas(8) unsigned char system[32] = {};  // the system's own record of the operation
};

// kInvalidHandleValue on failure (the last error says why).
Handle CreateFileA(const char* name, uint32_t desiredAccess, uint32_t shareMode,
                   uint32_t creationDisposition, uint32_t flagsAndAttributes);

// With `overlapped` null the call blocks until done and `transferred` holds the byte count. With
// it, the call may fail with kErrorIoPending: the operation goes on and GetOverlappedResult ends it.
bool ReadFile(Handle file, uint8_t* buffer, uint32_t count, uint32_t* transferred,
              Overlapped* overlapped);
bool WriteFile(Handle file, const uint8_t* data, uint32_t count, uint32_t* transferred,
               Overlapped* overlapped);
// The outcome of an overlapped operation; with `wait` it blocks until the operation is done,
// without it it fails with kErrorIoIncomplete while the operation goes on.
bool GetOverlappedResult(Handle file, Overlapped* overlapped, uint32_t& transferred, bool wait);
// Cancels the calling thread's pending operations on the file; they end with kErrorOperationAborted.
bool CancelIo(Handle file);
bool FlushFileBuffers(Handle file);
bool DeviceIoControl(Handle device, uint32_t controlCode, const void* in, uint32_t inSize, void* out,
                     uint32_t outSize, uint32_t* returned);

}  // namespace os
