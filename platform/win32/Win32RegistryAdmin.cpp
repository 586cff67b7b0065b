// The seam's remote registry connection and key-tree deletion on Windows.
#include "platform/os/RegistryAdmin.h"

#include <windows.h>
#include <shlwapi.h>

namespace os {

uint32_t RegConnectRegistryA(const char* machine, RegKey root, RegKey& result) {
  HKEY connected = nullptr;
  const LONG rc = ::RegConnectRegistryA(machine, reinterpret_cast<HKEY>(root), &connected);
  if (rc == ERROR_SUCCESS) result = reinterpret_cast<RegKey>(connected);
  return rc;
}

uint32_t SHDeleteKeyA(RegKey key, const char* subKey) {
  return ::SHDeleteKeyA(reinterpret_cast<HKEY>(key), subKey);
}

}  // namespace os
