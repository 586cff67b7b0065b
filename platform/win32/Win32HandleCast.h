// The seam's handle values and the Windows HANDLEs they carry, converted both ways.
#pragma once

#include <windows.h>

#include "platform/os/Handles.h"

namespace os {

inline HANDLE ToHandle(Handle handle) { return reinterpret_cast<HANDLE>(handle); }
inline Handle FromHandle(HANDLE handle) { return reinterpret_cast<Handle>(handle); }

}  // namespace os
