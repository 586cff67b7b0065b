// The registry permission routine: one access entry merged into a key's access list, with the key
// and the entry given as texts (see PermissionText.h).
#pragma once

#include <cstdint>

namespace driverkit {

// Applies `permission` (e.g. "/PG:Everyone:Fc") to the key at `keyPath`, entries inheriting to
// subkeys. Returns 0, 87 for malformed input, or the code of the first registry or security call
// that failed. Shows nothing.
uint32_t GrantKeyPermission(const char* keyPath, const char* permission);

}  // namespace driverkit
