// The seam's resources on Windows: the program file's own resources.
#include "platform/os/Resources.h"

#include <windows.h>

namespace os {

// A null module selects the running program's own file. MAKEINTRESOURCEA passes the numeric id
// where Windows expects a resource name.
ResourceHandle FindResourceA(int id, const char* type) {
  return reinterpret_cast<ResourceHandle>(::FindResourceA(nullptr, MAKEINTRESOURCEA(id), type));
}

uint32_t SizeofResource(ResourceHandle resource) {
  return resource ? ::SizeofResource(nullptr, reinterpret_cast<HRSRC>(resource)) : 0;
}

// The result is null when the resource is missing or fails to load. Otherwise it points into the
// loaded data, which is SizeofResource bytes long.
const uint8_t* LoadResource(ResourceHandle resource) {
  if (!resource) return nullptr;
  HGLOBAL loaded = ::LoadResource(nullptr, reinterpret_cast<HRSRC>(resource));
  return loaded ? static_cast<const uint8_t*>(::LockResource(loaded)) : nullptr;
}

}  // namespace os
