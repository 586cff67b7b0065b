// The host has no registry: every key is missing and nothing can be created or written.
#include "platform/os/Registry.h"

namespace os {

uint32_t RegOpenKeyExA(RegKey, const char*, uint32_t, RegKey&) { return kErrorFileNotFound; }
uint32_t RegCreateKeyExA(RegKey, const char*, uint32_t, RegKey&) { return kErrorAccessDenied; }
uint32_t RegQueryValueExA(RegKey, const char*, uint32_t*, uint8_t*, uint32_t*) { return kErrorInvalidHandle; }
uint32_t RegSetValueExA(RegKey, const char*, uint32_t, const uint8_t*, uint32_t) { return kErrorInvalidHandle; }
uint32_t RegDeleteValueA(RegKey, const char*) { return kErrorInvalidHandle; }
uint32_t RegDeleteKeyA(RegKey, const char*) { return kErrorFileNotFound; }
uint32_t RegQueryInfoKeyA(RegKey, uint32_t&, uint32_t&) { return kErrorInvalidHandle; }
uint32_t RegCloseKey(RegKey key) { return key == kHkeyLocalMachine ? kErrorSuccess : kErrorInvalidHandle; }
uint32_t RegEnumKeyExA(RegKey, uint32_t, std::string&) { return kErrorInvalidHandle; }

}  // namespace os
