// The registry permission routine over the seam's registry and security calls.
#include "driverkit/RegistryPermission.h"

#include "driverkit/PermissionText.h"
#include "platform/os/ErrorCodes.h"
#include "platform/os/RegistryAdmin.h"
#include "platform/os/Security.h"

namespace driverkit {
namespace {

// The key's list needs reading and writing through the handle: read control and enumerate (what
// the routine asks for) and, so that the list can be written back, the right to change it.
constexpr uint32_t kPermissionKeyAccess = os::kReadControl | os::kKeyEnumerateSubKeys | os::kWriteDac;

// Closes a key the routine opened or connected; predefined roots stay.
class OwnedKey {
 public:
  OwnedKey() = default;
  explicit OwnedKey(os::RegKey key) : key_(key) {}
  ~OwnedKey() {
    if (key_ != 0) os::RegCloseKey(key_);
  }
  OwnedKey(const OwnedKey&) = delete;
  OwnedKey& operator=(const OwnedKey&) = delete;
  void Own(os::RegKey key) { key_ = key; }
  os::RegKey get() const { return key_; }

 private:
  os::RegKey key_ = 0;
};

// Frees what the security calls allocated.
class LocalMemory {
 public:
  ~LocalMemory() {
    if (memory != 0) os::LocalFree(memory);
  }
  uintptr_t memory = 0;
};

uint32_t MergeEntry(os::RegKey key, const Permission& permission) {
  os::ExplicitAccess entry;
  os::BuildExplicitAccessWithNameA(entry, permission.trustee.c_str(), permission.rights, permission.mode,
                                   os::kContainerInheritAce);
  os::AclHandle oldAcl = 0;  // part of the descriptor
  LocalMemory descriptor;
  uint32_t rc = os::GetSecurityInfo(key, os::kSeRegistryKey, os::kDaclSecurityInformation, oldAcl,
                                    descriptor.memory);
  if (rc != 0) return rc;
  LocalMemory newAcl;
  rc = os::SetEntriesInAclA(1, &entry, oldAcl, newAcl.memory);
  if (rc != 0) return rc;
  return os::SetSecurityInfo(key, os::kSeRegistryKey, os::kDaclSecurityInformation, newAcl.memory);
}

}  // namespace

uint32_t GrantKeyPermission(const char* keyPath, const char* permissionText) {
  Permission permission;
  uint32_t rc = ParsePermission(permissionText ? permissionText : "", permission);
  if (rc != 0) return rc;
  KeyPath path;
  rc = ParseKeyPath(keyPath ? keyPath : "", path);
  if (rc != 0) return rc;

  os::RegKey root = path.root;
  OwnedKey connected;
  if (!path.machine.empty()) {
    rc = os::RegConnectRegistryA(path.machine.c_str(), path.root, root);
    if (rc != 0) return rc;
    connected.Own(root);
  }
  if (path.subKey.empty()) return MergeEntry(root, permission);
  os::RegKey opened = 0;
  rc = os::RegOpenKeyExA(root, path.subKey.c_str(), kPermissionKeyAccess, opened);
  if (rc != 0) return rc;
  OwnedKey key(opened);
  return MergeEntry(key.get(), permission);
}

}  // namespace driverkit
