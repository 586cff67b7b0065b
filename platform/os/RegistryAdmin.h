// The seam's registry calls beyond values: other predefined roots, a remote machine's registry, and
// deleting a whole key tree (the shell's SHDeleteKeyA).
#pragma once

#include <cstdint>

#include "platform/os/Registry.h"

namespace os {

constexpr RegKey kHkeyClassesRoot = 0x80000000u;
constexpr RegKey kHkeyCurrentUser = 0x80000001u;
constexpr RegKey kHkeyUsers = 0x80000003u;

// More access rights, with the values Windows gives them.
constexpr uint32_t kKeyQueryValue = 0x1u;
constexpr uint32_t kKeySetValue = 0x2u;
constexpr uint32_t kKeyCreateSubKey = 0x4u;
constexpr uint32_t kKeyEnumerateSubKeys = 0x8u;
constexpr uint32_t kDelete = 0x10000u;
constexpr uint32_t kReadControl = 0x20000u;
constexpr uint32_t kWriteDac = 0x40000u;

// A predefined root of `machine` ("\\\\NAME"); the result is closed with RegCloseKey.
uint32_t RegConnectRegistryA(const char* machine, RegKey root, RegKey& result);
// Deletes `subKey` of `key` with every subkey and value below it.
uint32_t SHDeleteKeyA(RegKey key, const char* subKey);

}  // namespace os
