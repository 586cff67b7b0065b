// The seam's access list calls on the simulated registry's keys, and the SimSecurity.h control.
#include "platform/os/Security.h"

#include "platform/os/RegistryAdmin.h"
#include "platform/sim/SimSecurity.h"
#include "platform/sim/services/CallLog.h"
#include "platform/sim/services/KeySecurity.h"
#include "platform/sim/services/RegistryTree.h"

namespace sim {
namespace {

// A key handle as the record shows it: its path from HKEY_LOCAL_MACHINE.
std::string KeyText(RegistryState& s, os::RegKey key) {
  std::vector<std::string> path;
  // An unknown handle is recorded as "invalid key" instead of failing here. The calling API
  // decides which error to return.
  if (!BasePath(s, key, path)) return "invalid key";
  std::string text = "HKLM";
  for (const std::string& part : path) text += "\\" + part;
  return text;
}

// A handle with no entry in handleAccess counts as opened with kKeyAllAccess.
uint32_t HandleAccess(RegistryState& s, os::RegKey key) {
  auto found = s.handleAccess.find(key);
  return found == s.handleAccess.end() ? os::kKeyAllAccess : found->second;
}

// Descriptors and access lists share one table and the machine-wide handle counter. A descriptor
// is simply an empty list.
uintptr_t Allocate(kernel::Machine& machine, std::vector<KeyAccessEntry> list) {
  const uintptr_t handle = machine.system.nextHandle++;
  machine.system.acls[handle] = std::move(list);
  return handle;
}

}  // namespace

// Test control: creates the key, and any missing parents, if needed. It then replaces the key's
// list with read-only, container-inheriting grants for Everyone and Administrators.
void DenyKeyAccess(const std::string& keyPath) {
  kernel::MachineGuard guard;
  KeyNode* node = Walk(guard.machine().registry.localMachine, SplitPath(keyPath), true);
  node->dacl = std::vector<KeyAccessEntry>{
      {"Everyone", os::kKeyRead, os::kGrantAccess, os::kContainerInheritAce},
      {"Administrators", os::kKeyRead, os::kGrantAccess, os::kContainerInheritAce}};
}

std::optional<std::vector<KeyAccessEntry>> KeyAccessList(const std::string& keyPath) {
  kernel::MachineGuard guard;
  KeyNode* node = Walk(guard.machine().registry.localMachine, SplitPath(keyPath), false);
  if (!node) return std::nullopt;
  return node->dacl;
}

int SecurityAllocationCount() {
  kernel::MachineGuard guard;
  const SystemServicesState& system = guard.machine().system;
  // Counts the allocations the program still has to free: the entries in acls minus the lists
  // owned by a descriptor, since LocalFree on a descriptor releases those lists too. For example,
  // after GetSecurityInfo returns a DACL there are 2 entries and 1 is owned, so the count is 1.
  return static_cast<int>(system.acls.size() - system.aclInDescriptor.size());
}

}  // namespace sim

namespace os {

uint32_t GetSecurityInfo(RegKey key, uint32_t objectType, uint32_t information, AclHandle& dacl,
                         SecurityDescriptorHandle& descriptor) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& machine = guard.machine();
  sim::RegistryState& s = machine.registry;
  if (uint32_t error = sim::RecordCallLocked(machine, "GetSecurityInfo",
                                             {sim::KeyText(s, key), objectType, information})) {
    return error;
  }
  std::vector<std::string> path;
  // The handle must resolve both to a base path and to an existing node, so a handle to a deleted
  // key fails as invalid.
  if (objectType != kSeRegistryKey || !sim::BasePath(s, key, path) || !sim::NodeOf(s, key)) {
    return kErrorInvalidHandle;
  }
  // Reading the list needs READ_CONTROL on the handle.
  if ((sim::HandleAccess(s, key) & kReadControl) == 0) return kErrorAccessDenied;
  std::optional<std::vector<sim::KeyAccessEntry>> acl = sim::EffectiveAcl(s.localMachine, path);
  // The list is part of the descriptor and goes with it; no list is a null DACL: all may do all.
  descriptor = sim::Allocate(machine, {});
  dacl = acl ? sim::Allocate(machine, *acl) : 0;
  // This links the list to its descriptor. LocalFree on the descriptor then frees the list too,
  // while LocalFree on the list alone does nothing.
  if (dacl != 0) machine.system.aclInDescriptor[dacl] = descriptor;
  return kErrorSuccess;
}

uint32_t SetEntriesInAclA(uint32_t count, const ExplicitAccess* entries, AclHandle oldAcl,
                          AclHandle& newAcl) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& machine = guard.machine();
  std::vector<sim::KeyAccessEntry> added;
  // The entries are copied first so their description can go into the record before any check. A
  // null trustee name becomes empty.
  for (uint32_t i = 0; i < count; ++i) {
    const std::string trustee = entries[i].trusteeName ? entries[i].trusteeName : "";
    added.push_back({trustee, entries[i].permissions, entries[i].mode, entries[i].inheritance});
  }
  std::string described;
  // Each entry appears as trustee:mode:mask:inheritance, with entries separated by single spaces.
  for (const sim::KeyAccessEntry& e : added) {
    described += (described.empty() ? "" : " ") + e.trustee + ":" + std::to_string(e.mode) + ":" +
                 std::to_string(e.mask) + ":" + std::to_string(e.inheritance);
  }
  if (uint32_t error = sim::RecordCallLocked(machine, "SetEntriesInAclA", {count, described})) return error;
  for (const sim::KeyAccessEntry& e : added) {
    // Entries with kNotUsedAccess skip the trustee check. Any other entry with an unknown trustee
    // fails the whole call before anything is allocated.
    if (e.mode != kNotUsedAccess && !sim::KnownTrustee(e.trustee)) return 1332;  // ERROR_NONE_MAPPED
  }
  std::vector<sim::KeyAccessEntry> list;
  // An oldAcl of 0 starts from an empty list. A nonzero oldAcl must be a live allocation; its
  // entries are copied and the old list is left unchanged.
  if (oldAcl != 0) {
    auto found = machine.system.acls.find(oldAcl);
    if (found == machine.system.acls.end()) return kErrorInvalidParameter;
    list = found->second;
  }
  // The merged list is a new allocation that is not owned by any descriptor, so it counts in
  // SecurityAllocationCount until LocalFree.
  newAcl = sim::Allocate(machine, sim::MergeEntries(list, added));
  return kErrorSuccess;
}

uint32_t SetSecurityInfo(RegKey key, uint32_t objectType, uint32_t information, AclHandle dacl) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& machine = guard.machine();
  sim::RegistryState& s = machine.registry;
  if (uint32_t error = sim::RecordCallLocked(machine, "SetSecurityInfo",
                                             {sim::KeyText(s, key), objectType, information})) {
    return error;
  }
  sim::KeyNode* node = sim::NodeOf(s, key);
  auto list = machine.system.acls.find(dacl);
  // The list handle may be any live allocation, including one owned by a descriptor.
  if (objectType != kSeRegistryKey || !node || list == machine.system.acls.end()) {
    return kErrorInvalidHandle;
  }
  // Writing needs WRITE_DAC on the handle. The list is copied into the key, so freeing it
  // afterwards leaves the key unchanged.
  if ((sim::HandleAccess(s, key) & kWriteDac) == 0) return kErrorAccessDenied;
  node->dacl = list->second;
  return kErrorSuccess;
}

void LocalFree(uintptr_t memory) {
  sim::kernel::MachineGuard guard;
  sim::SystemServicesState& system = guard.machine().system;
  if (system.aclInDescriptor.count(memory) != 0) return;  // not an allocation of its own
  // Erasing an unknown handle changes nothing, so freeing the same handle twice has no further
  // effect.
  system.acls.erase(memory);
  // Every list linked to the freed descriptor is erased from both tables. The loop takes the
  // iterator returned by erase so it keeps walking the map.
  for (auto part = system.aclInDescriptor.begin(); part != system.aclInDescriptor.end();) {
    if (part->second == memory) {
      system.acls.erase(part->first);
      part = system.aclInDescriptor.erase(part);
    } else {
      ++part;
    }
  }
}

}  // namespace os
