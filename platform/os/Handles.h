// The seam's kernel handles: files, devices, events, mutexes and threads share one handle space.
#pragma once

#include <cstdint>

namespace os {

// A Windows HANDLE carried as a plain value.
using Handle = uintptr_t;
constexpr Handle kNullHandle = 0;
constexpr Handle kInvalidHandleValue = ~static_cast<Handle>(0);

// Closes any kernel handle; false (last error kErrorInvalidHandle) for one that is not open.
bool CloseHandle(Handle handle);

}  // namespace os
