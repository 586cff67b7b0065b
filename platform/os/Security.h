// The seam's security calls on a registry key's access list: read it, merge explicit entries into
// it, write it back (the advapi32 ACL functions).
#pragma once

#include <cstdint>

#include "platform/os/Registry.h"

namespace os {

// An access list or a security descriptor the system allocated; freed with LocalFree.
using AclHandle = uintptr_t;
using SecurityDescriptorHandle = uintptr_t;

// Access modes, object type and information flags, with the values Windows gives them.
constexpr uint32_t kNotUsedAccess = 0;
constexpr uint32_t kGrantAccess = 1;
constexpr uint32_t kSetAccess = 2;
constexpr uint32_t kDenyAccess = 3;
constexpr uint32_t kRevokeAccess = 4;
constexpr uint32_t kSeRegistryKey = 4;
constexpr uint32_t kDaclSecurityInformation = 4;
constexpr uint32_t kContainerInheritAce = 2;

// EXPLICIT_ACCESS_A with a trustee given by name. The name stays the caller's.
struct ExplicitAccess {
  const char* trusteeName = nullptr;
  uint32_t permissions = 0;
  uint32_t mode = kNotUsedAccess;
  uint32_t inheritance = 0;
};

// Only fills the entry, as Windows does; the same on every implementation.
inline void BuildExplicitAccessWithNameA(ExplicitAccess& entry, const char* trusteeName,
                                         uint32_t permissions, uint32_t mode, uint32_t inheritance) {
  entry.trusteeName = trusteeName;
  entry.permissions = permissions;
  entry.mode = mode;
  entry.inheritance = inheritance;
}
// The DACL of an open key (object type kSeRegistryKey, information kDaclSecurityInformation).
uint32_t GetSecurityInfo(RegKey key, uint32_t objectType, uint32_t information, AclHandle& dacl,
                         SecurityDescriptorHandle& descriptor);
uint32_t SetEntriesInAclA(uint32_t count, const ExplicitAccess* entries, AclHandle oldAcl,
                          AclHandle& newAcl);
uint32_t SetSecurityInfo(RegKey key, uint32_t objectType, uint32_t information, AclHandle dacl);
void LocalFree(uintptr_t memory);

}  // namespace os
