// The seam's loadable modules on Windows.
#include "platform/os/Modules.h"

#include <windows.h>

namespace os {

// On failure the null HMODULE comes back cast, and the reason is left in the last error.
ModuleHandle LoadLibraryA(const char* fileName) {
  return reinterpret_cast<ModuleHandle>(::LoadLibraryA(fileName));
}

ProcAddress GetProcAddress(ModuleHandle module, const char* procName) {
  // Windows returns a function pointer, which is converted through void* into the seam's
  // ProcAddress.
  return reinterpret_cast<ProcAddress>(
      reinterpret_cast<void*>(::GetProcAddress(reinterpret_cast<HMODULE>(module), procName)));
}

bool FreeLibrary(ModuleHandle module) { return ::FreeLibrary(reinterpret_cast<HMODULE>(module)) != 0; }

}  // namespace os
