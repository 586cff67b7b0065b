// The seam's remote registry connection and key-tree deletion on the simulated registry. The
// simulated machine's registry is its HKEY_LOCAL_MACHINE; it answers to its own name only.
#include "platform/os/RegistryAdmin.h"

#include "platform/common/AsciiCase.h"
#include "platform/sim/services/CallLog.h"
#include "platform/sim/services/KeySecurity.h"
#include "platform/sim/services/RegistryTree.h"

namespace sim {
namespace {

constexpr uint32_t kErrorBadNetpath = 53;

// The short root name used in the call record. Any handle other than the four predefined roots
// shows as "key".
std::string RootText(os::RegKey root) {
  switch (root) {
    case os::kHkeyLocalMachine: return "HKLM";
    case os::kHkeyUsers: return "HKU";
    case os::kHkeyCurrentUser: return "HKCU";
    case os::kHkeyClassesRoot: return "HKCR";
    default: return "key";
  }
}

// True when every key of the tree below `node` (at `path`) may be deleted.
bool TreeDeletable(KeyNode& root, KeyNode& node, std::vector<std::string>& path) {
  // The key itself is checked before its children, so a denied key ends the walk without visiting
  // its subtree.
  if (!KeyAllows(root, path, os::kDelete)) return false;
  for (auto& [name, child] : node.children) {
    // The path is extended before each child and restored after it, so it names the node being
    // checked and comes back unchanged to the caller.
    path.push_back(name);
    const bool deletable = TreeDeletable(root, *child, path);
    path.pop_back();
    if (!deletable) return false;
  }
  return true;
}

}  // namespace
}  // namespace sim

namespace os {

uint32_t RegConnectRegistryA(const char* machine, RegKey root, RegKey& result) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (uint32_t error = sim::RecordCallLocked(m, "RegConnectRegistryA", {machine, sim::RootText(root)})) {
    return error;
  }
  // A null machine name means the local machine. Any other name must be two backslashes followed
  // by this computer's name, compared case-insensitively.
  if (machine && !common::EqualsNoCase(machine, "\\\\" + m.system.computerName)) return sim::kErrorBadNetpath;
  // Only HKEY_LOCAL_MACHINE can be connected.
  if (root != kHkeyLocalMachine) return kErrorInvalidHandle;
  // The handle comes from the registry's own counter and gets a default entry in its handle table.
  result = m.registry.nextHandle++;
  m.registry.handles[result] = {};
  return kErrorSuccess;
}

uint32_t SHDeleteKeyA(RegKey key, const char* subKey) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  sim::RegistryState& s = m.registry;
  std::vector<std::string> path;
  // The base path is resolved before the call is recorded but checked only after it. So a failure
  // from the call log comes before an invalid handle.
  const bool known = sim::BasePath(s, key, path);
  std::string keyText = key == kHkeyLocalMachine ? "HKLM" : "key";
  if (uint32_t error = sim::RecordCallLocked(m, "SHDeleteKeyA", {keyText, subKey})) return error;
  if (!known) return kErrorInvalidHandle;
  std::vector<std::string> sub = sim::SplitPath(subKey ? subKey : "");
  // An empty subKey is refused, and a null one counts as empty. This means the base key itself is
  // never deleted here.
  if (sub.empty()) return kErrorInvalidParameter;
  const std::string leaf = sub.back();
  sub.pop_back();
  for (const std::string& part : sub) path.push_back(part);
  // Missing intermediate keys are not created (false). If one is missing, the call ends in file
  // not found.
  sim::KeyNode* parent = sim::Walk(s.localMachine, path, false);
  // When there is no parent, the iterator is value-initialised and never compared, because the
  // next line checks the parent first.
  auto it = parent ? parent->children.find(leaf) : decltype(parent->children.end()){};
  if (!parent || it == parent->children.end()) return kErrorFileNotFound;
  path.push_back(leaf);
  // The whole subtree is checked before anything is erased, so a denial anywhere leaves every key
  // in place.
  if (!sim::TreeDeletable(s.localMachine, *it->second, path)) return kErrorAccessDenied;
  parent->children.erase(it);
  return kErrorSuccess;
}

}  // namespace os
