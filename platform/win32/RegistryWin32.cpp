// The seam's registry calls over the real Windows registry.
#include "platform/os/Registry.h"

#include <windows.h>

namespace os {
namespace {

// The seam's RegKey carries the HKEY's own bits, so these two casts undo each other; neither
// opens, copies nor closes anything.
HKEY ToHkey(RegKey key) { return reinterpret_cast<HKEY>(key); }
RegKey FromHkey(HKEY key) { return reinterpret_cast<RegKey>(key); }

}  // namespace

// On failure `result` keeps whatever it held before, and the Windows error code is returned
// unchanged, with ERROR_SUCCESS (0) meaning the key is open.
uint32_t RegOpenKeyExA(RegKey key, const char* subKey, uint32_t access, RegKey& result) {
  HKEY opened = nullptr;
  const LONG rc = ::RegOpenKeyExA(ToHkey(key), subKey, 0, access, &opened);
  if (rc == ERROR_SUCCESS) result = FromHkey(opened);
  return rc;
}

uint32_t RegCreateKeyExA(RegKey key, const char* subKey, uint32_t access, RegKey& result) {
  HKEY created = nullptr;
  // The key is always non-volatile and has no class or security attributes. The disposition is not
  // asked for, so opening an existing key looks the same as creating a new one.
  const LONG rc = ::RegCreateKeyExA(ToHkey(key), subKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                    access, nullptr, &created, nullptr);
  if (rc == ERROR_SUCCESS) result = FromHkey(created);
  return rc;
}

uint32_t RegQueryValueExA(RegKey key, const char* valueName, uint32_t* type, uint8_t* data,
                      uint32_t* size) {
  DWORD valueType = 0;
  // When `size` is given, it goes in as the buffer's capacity and comes back as the value's
  // length. If the buffer is too small (ERROR_MORE_DATA), it comes back as the length needed. When
  // `size` is null, Windows gets no size pointer.
  DWORD valueSize = size ? *size : 0;
  const LONG rc = ::RegQueryValueExA(ToHkey(key), valueName, nullptr, &valueType, data,
                                     size ? &valueSize : nullptr);
  // The type and size are passed back even when the call fails.
  if (type) *type = valueType;
  if (size) *size = valueSize;
  return rc;
}

uint32_t RegSetValueExA(RegKey key, const char* valueName, uint32_t type, const uint8_t* data,
                    uint32_t size) {
  return ::RegSetValueExA(ToHkey(key), valueName, 0, type, data, size);
}

uint32_t RegDeleteValueA(RegKey key, const char* valueName) {
  return ::RegDeleteValueA(ToHkey(key), valueName);
}

// Windows deletes a key here only when it has no subkeys of its own.
uint32_t RegDeleteKeyA(RegKey key, const char* subKey) { return ::RegDeleteKeyA(ToHkey(key), subKey); }

// Only the two counts are asked for. Both references are written even on failure, and they start
// from 0.
uint32_t RegQueryInfoKeyA(RegKey key, uint32_t& subKeys, uint32_t& values) {
  DWORD keys = 0;
  DWORD count = 0;
  const LONG rc = ::RegQueryInfoKeyA(ToHkey(key), nullptr, nullptr, nullptr, &keys, nullptr,
                                     nullptr, &count, nullptr, nullptr, nullptr, nullptr);
  subKeys = keys;
  values = count;
  return rc;
}

uint32_t RegCloseKey(RegKey key) { return ::RegCloseKey(ToHkey(key)); }

uint32_t RegEnumKeyExA(RegKey key, uint32_t index, std::string& name) {
  char buffer[256];  // a key name has at most 255 characters
  // The size goes in as the buffer's capacity with room for the terminator. On success it comes
  // back as the name's length without the terminator, so `assign` copies exactly the name. When
  // the call fails, `name` is left as it was, so callers count up from index 0 until
  // ERROR_NO_MORE_ITEMS.
  DWORD size = sizeof buffer;
  const LONG rc = ::RegEnumKeyExA(ToHkey(key), index, buffer, &size, nullptr, nullptr, nullptr, nullptr);
  if (rc == ERROR_SUCCESS) name.assign(buffer, size);
  return rc;
}

}  // namespace os
