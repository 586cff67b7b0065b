// The seam's access list calls on a registry key on Windows (advapi32).
#include "platform/os/Security.h"

#include <windows.h>
#include <aclapi.h>

#include <vector>

namespace os {

// Only the DACL is asked for, since the owner, group and SACL slots are null. Both outputs are
// always written, and stay null unless Windows filled them. The DACL points inside the descriptor,
// so the descriptor is what LocalFree gives back.
uint32_t GetSecurityInfo(RegKey key, uint32_t objectType, uint32_t information, AclHandle& dacl,
                         SecurityDescriptorHandle& descriptor) {
  PACL list = nullptr;
  PSECURITY_DESCRIPTOR security = nullptr;
  const DWORD rc = ::GetSecurityInfo(reinterpret_cast<HANDLE>(key), static_cast<SE_OBJECT_TYPE>(objectType),
                                     information, nullptr, nullptr, &list, nullptr, &security);
  dacl = reinterpret_cast<AclHandle>(list);
  descriptor = reinterpret_cast<SecurityDescriptorHandle>(security);
  return rc;
}

// Each seam entry becomes an EXPLICIT_ACCESS whose trustee is given by name. Windows allocates the
// merged list, which is freed with LocalFree.
uint32_t SetEntriesInAclA(uint32_t count, const ExplicitAccess* entries, AclHandle oldAcl,
                          AclHandle& newAcl) {
  std::vector<EXPLICIT_ACCESS_A> explicitEntries(count);
  for (uint32_t i = 0; i < count; ++i) {
    ::BuildExplicitAccessWithNameA(&explicitEntries[i], const_cast<char*>(entries[i].trusteeName),
                                   entries[i].permissions, static_cast<ACCESS_MODE>(entries[i].mode),
                                   entries[i].inheritance);
  }
  PACL merged = nullptr;
  // The merge builds a new list from oldAcl plus the entries; oldAcl itself is not changed.
  const DWORD rc = ::SetEntriesInAclA(count, explicitEntries.data(), reinterpret_cast<PACL>(oldAcl), &merged);
  newAcl = reinterpret_cast<AclHandle>(merged);
  return rc;
}

// Only the DACL is replaced. The owner, group and SACL arguments are null, so they stay as they
// are.
uint32_t SetSecurityInfo(RegKey key, uint32_t objectType, uint32_t information, AclHandle dacl) {
  return ::SetSecurityInfo(reinterpret_cast<HANDLE>(key), static_cast<SE_OBJECT_TYPE>(objectType),
                           information, nullptr, nullptr, reinterpret_cast<PACL>(dacl), nullptr);
}

void LocalFree(uintptr_t memory) { ::LocalFree(reinterpret_cast<HLOCAL>(memory)); }

}  // namespace os
