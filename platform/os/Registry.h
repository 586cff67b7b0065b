// The seam's registry calls: keys opened from a root, values read, written and deleted, with the
// error codes Windows returns (0 for success).
#pragma once

#include <cstdint>
#include <string>

#include "platform/os/ErrorCodes.h"

namespace os {

// An open key, or one of the predefined roots. Windows handles are carried as plain values here.
using RegKey = uintptr_t;
constexpr RegKey kHkeyLocalMachine = 0x80000002u;

// Value types, with the values Windows gives them.
constexpr uint32_t kRegNone = 0;
constexpr uint32_t kRegSz = 1;
constexpr uint32_t kRegExpandSz = 2;
constexpr uint32_t kRegBinary = 3;
constexpr uint32_t kRegDword = 4;
constexpr uint32_t kRegDwordBigEndian = 5;
constexpr uint32_t kRegLink = 6;

// Access rights.
constexpr uint32_t kKeyRead = 0x20019u;
constexpr uint32_t kKeyWrite = 0x20006u;
constexpr uint32_t kKeyAllAccess = 0xF003Fu;

// Opens an existing subkey of `key` (subKey may be empty: the key itself).
uint32_t RegOpenKeyExA(RegKey key, const char* subKey, uint32_t access, RegKey& result);
// Opens the subkey, creating it and every missing parent.
uint32_t RegCreateKeyExA(RegKey key, const char* subKey, uint32_t access, RegKey& result);
// With `data` null, gives the value's type and size only. With a buffer too small, gives the size
// needed and kErrorMoreData. Either of `type` and `data` may be null.
uint32_t RegQueryValueExA(RegKey key, const char* valueName, uint32_t* type, uint8_t* data,
                      uint32_t* size);
uint32_t RegSetValueExA(RegKey key, const char* valueName, uint32_t type, const uint8_t* data,
                    uint32_t size);
uint32_t RegDeleteValueA(RegKey key, const char* valueName);
// Deletes a subkey that has no subkeys of its own, with all its values.
uint32_t RegDeleteKeyA(RegKey key, const char* subKey);
// The numbers of subkeys and of values of an open key.
uint32_t RegQueryInfoKeyA(RegKey key, uint32_t& subKeys, uint32_t& values);
uint32_t RegCloseKey(RegKey key);
// The name of the subkey at `index` (0, 1, ... in the order Windows lists them);
// kErrorNoMoreItems past the last one. The key must be open with KEY_ENUMERATE_SUB_KEYS.
uint32_t RegEnumKeyExA(RegKey key, uint32_t index, std::string& name);

}  // namespace os
