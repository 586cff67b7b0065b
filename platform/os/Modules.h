// The seam's loadable modules: a library loaded by name, one of its exports found by name, the
// library freed.
#pragma once

#include <cstdint>

namespace os {

using ModuleHandle = uintptr_t;
// An export, to be cast by the caller to the function type it has.
using ProcAddress = void (*)();

constexpr uint32_t kErrorModNotFound = 126;
constexpr uint32_t kErrorProcNotFound = 127;

// 0 when the module cannot be found or loaded.
ModuleHandle LoadLibraryA(const char* fileName);
// Null when the module has no export of that name.
ProcAddress GetProcAddress(ModuleHandle module, const char* procName);
bool FreeLibrary(ModuleHandle module);

}  // namespace os
