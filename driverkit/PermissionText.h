// The two texts the registry permission routine reads: a permission such as "/PG:Everyone:Fc" and
// a key path such as "\\\\PC1\\HKLM\\SYSTEM\\CurrentControlSet\\Enum\\USBPRINT\\Quillon_P-8".
#pragma once

#include <cstdint>
#include <string>

#include "platform/os/Registry.h"

namespace driverkit {

struct Permission {
  uint32_t mode = 0;  // os::kGrantAccess, ... ; os::kNotUsedAccess when field 1 has no P
  std::string trustee;
  uint32_t rights = 0;
};

// 0, or 87 for another mode letter after P, a missing trustee, or missing rights where the mode
// needs them.
uint32_t ParsePermission(const std::string& text, Permission& permission);

// The rights of a text read two characters at a time: "Fc" F003Fh, "Rd" 20019h, "Wr" 20026h, any
// case, combined; an empty text gives 0, a text of odd length gives 0. `status` is 87 for an odd
// length or an unknown pair (the pairs after it still count).
uint32_t TranslateRights(const std::string& text, uint32_t& status);

struct KeyPath {
  std::string machine;  // "\\\\NAME", or empty
  os::RegKey root = 0;
  std::string subKey;   // may be empty
};

// 0, or 87 for a path longer than the 512-character work buffer, an unknown root, or a machine
// with HKEY_CURRENT_USER or HKEY_CLASSES_ROOT.
uint32_t ParseKeyPath(const std::string& text, KeyPath& path);

}  // namespace driverkit
