// The simulated registry behind the seam's registry calls and the SimRegistry.h control.
#include "platform/os/Registry.h"

#include <cstring>
#include <iterator>

#include "platform/common/AsciiCase.h"
#include "platform/os/RegistryAdmin.h"
#include "platform/sim/SimRegistry.h"
#include "platform/sim/kernel/Machine.h"
#include "platform/sim/services/KeySecurity.h"
#include "platform/sim/services/RegistryTree.h"

namespace sim {

// Compares names ignoring case and returns the first match in insertion order. A value keeps the
// spelling it was first stored with, since callers replace only the data of a match.
NamedValue* KeyNode::Find(const std::string& valueName) {
  for (NamedValue& v : values) {
    if (common::EqualsNoCase(v.name, valueName)) return &v;
  }
  return nullptr;
}

// "A\\b\\\\C" -> {"A", "B", "C"} (upper case, empty parts dropped).
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  // The backslash added at the end flushes the last part through the same branch as every other
  // separator, so "A\\b" yields "A" then "B". Runs of backslashes leave empty parts, which are
  // skipped.
  for (char c : path + "\\") {
    if (c == '\\') {
      if (!part.empty()) parts.push_back(common::UpperAscii(part));
      part.clear();
    } else {
      part += c;
    }
  }
  return parts;
}

// Children are looked up by upper-case name, so the path must come from SplitPath, and an empty
// path returns the root itself. With create, each missing key is made with no name, no values and
// no list of its own. Without it, the first missing part ends the walk.
KeyNode* Walk(KeyNode& root, const std::vector<std::string>& path, bool create) {
  KeyNode* node = &root;
  for (const std::string& part : path) {
    auto it = node->children.find(part);
    if (it == node->children.end()) {
      if (!create) return nullptr;
      it = node->children.emplace(part, std::make_unique<KeyNode>()).first;
    }
    node = it->second.get();
  }
  return node;
}

// The path of an open key or root; false for an unknown handle.
bool BasePath(RegistryState& s, os::RegKey key, std::vector<std::string>& path) {
  // The local-machine root has no entry in the handle map; its path is empty, so subkeys resolve
  // from the top of the tree.
  if (key == os::kHkeyLocalMachine) {
    path.clear();
    return true;
  }
  auto it = s.handles.find(key);
  if (it == s.handles.end()) return false;
  // A handle keeps the path rather than a node pointer, so a key deleted while open is found
  // missing by the next Walk instead of being left dangling.
  path = it->second;
  return true;
}

// The node of an open key; null when the handle is unknown or its key was deleted meanwhile.
KeyNode* NodeOf(RegistryState& s, os::RegKey key) {
  std::vector<std::string> path;
  if (!BasePath(s, key, path)) return nullptr;
  return Walk(s.localMachine, path, false);
}

namespace {

RegistryState& State() { return kernel::MachineLocked().registry; }

// Gives the keys along `path` below `node` the names as written there, where they have none yet,
// so that enumeration lists them as Windows does.
void KeepKeyNames(KeyNode* node, const std::string& path) {
  // A null node, as from a base key that no longer exists, names nothing.
  if (!node) return;
  std::string part;
  for (char c : path + "\\") {
    if (c != '\\') {
      part += c;
      continue;
    }
    if (part.empty()) continue;
    auto it = node->children.find(common::UpperAscii(part));
    // Stops at the first part with no key. An existing name is kept, so the first spelling wins:
    // writing "SOFTWARE\\Foo" after "Software\\foo" leaves the names "Software" and "foo".
    if (it == node->children.end()) return;
    node = it->second.get();
    if (node->name.empty()) node->name = part;
    part.clear();
  }
}

// Checks run in a fixed order: an unknown handle first, then a write failure, but only when the
// key would have to be made, so an existing key still opens. Then a missing key, then the rights.
// The key is made before the rights are checked, so a create refused for access leaves the key in
// the tree.
uint32_t OpenOrCreate(os::RegKey key, const char* subKey, bool create, uint32_t access,
                      os::RegKey& result) {
  kernel::MachineGuard guard;
  RegistryState& s = State();
  std::vector<std::string> path;
  if (!BasePath(s, key, path)) return os::kErrorInvalidHandle;
  // Remembered so that names are given starting at the base key, matching the parts that came from
  // subKey.
  const size_t baseDepth = path.size();
  for (const std::string& part : SplitPath(subKey ? subKey : "")) path.push_back(part);
  if (create && s.failWrites && !Walk(s.localMachine, path, false)) return os::kErrorAccessDenied;
  if (!Walk(s.localMachine, path, create)) return os::kErrorFileNotFound;
  // Opening an existing key never renames anything; only creation with a subKey records names.
  if (create && subKey) {
    const std::vector<std::string> base(path.begin(), path.begin() + baseDepth);
    KeepKeyNames(Walk(s.localMachine, base, false), subKey);
  }
  if (!KeyAllows(s.localMachine, path, access)) return os::kErrorAccessDenied;
  // Handles count up from 0x1000 and are not reused until ResetRegistry. The path and the
  // requested rights are stored side by side, and RegCloseKey removes them together.
  result = s.nextHandle++;
  s.handles[result] = path;
  s.handleAccess[result] = access;
  return os::kErrorSuccess;
}

}  // namespace

void PutRegistryValue(const std::string& keyPath, const std::string& name, const RegistryValue& value) {
  kernel::MachineGuard guard;
  RegistryState& s = State();
  // The key and its parents are made on demand; names are recorded from the root because keyPath
  // is a full path.
  KeyNode* node = Walk(s.localMachine, SplitPath(keyPath), true);
  KeepKeyNames(&s.localMachine, keyPath);
  // Replacing a value keeps its position and the spelling of its name, so RegistryValueNames lists
  // values in first-insertion order.
  if (NamedValue* existing = node->Find(name)) {
    existing->value = value;
  } else {
    node->values.push_back({name, value});
  }
}

void PutRegistryString(const std::string& keyPath, const std::string& name, const std::string& text) {
  // The text is stored with a terminating NUL, as REG_SZ data is; GetRegistryString strips exactly
  // one.
  RegistryValue value{os::kRegSz, std::vector<uint8_t>(text.begin(), text.end())};
  value.data.push_back(0);
  PutRegistryValue(keyPath, name, value);
}

std::optional<RegistryValue> GetRegistryValue(const std::string& keyPath, const std::string& name) {
  kernel::MachineGuard guard;
  RegistryState& s = State();
  KeyNode* node = Walk(s.localMachine, SplitPath(keyPath), false);
  NamedValue* found = node ? node->Find(name) : nullptr;
  if (!found) return std::nullopt;
  return found->value;
}

std::optional<std::string> GetRegistryString(const std::string& keyPath, const std::string& name) {
  std::optional<RegistryValue> value = GetRegistryValue(keyPath, name);
  // Only REG_SZ and REG_EXPAND_SZ count as text. Other types and missing values both give none,
  // and expandable text is returned as stored.
  if (!value || (value->type != os::kRegSz && value->type != os::kRegExpandSz)) return std::nullopt;
  std::string text(value->data.begin(), value->data.end());
  if (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

std::vector<std::string> RegistryValueNames(const std::string& keyPath) {
  kernel::MachineGuard guard;
  RegistryState& s = State();
  std::vector<std::string> names;
  if (KeyNode* node = Walk(s.localMachine, SplitPath(keyPath), false)) {
    for (const NamedValue& v : node->values) names.push_back(v.name);
  }
  return names;
}

bool RegistryKeyExists(const std::string& keyPath) {
  kernel::MachineGuard guard;
  RegistryState& s = State();
  return Walk(s.localMachine, SplitPath(keyPath), false) != nullptr;
}

void FailRegistryWrites(bool fail) {
  kernel::MachineGuard guard;
  State().failWrites = fail;
}

int OpenRegistryKeyCount() {
  kernel::MachineGuard guard;
  return static_cast<int>(State().handles.size());
}

void ResetRegistry() {
  kernel::MachineGuard guard;
  RegistryState& s = State();
  // Drops every key, value and open handle, clears the write failure and restarts handle numbers
  // at 0x1000.
  s = RegistryState{};
}

}  // namespace sim

namespace os {

using sim::State;

uint32_t RegOpenKeyExA(RegKey key, const char* subKey, uint32_t access, RegKey& result) {
  return sim::OpenOrCreate(key, subKey, false, access, result);
}

uint32_t RegCreateKeyExA(RegKey key, const char* subKey, uint32_t access, RegKey& result) {
  return sim::OpenOrCreate(key, subKey, true, access, result);
}

uint32_t RegQueryValueExA(RegKey key, const char* valueName, uint32_t* type, uint8_t* data,
                      uint32_t* size) {
  sim::kernel::MachineGuard guard;
  sim::RegistryState& s = State();
  sim::KeyNode* node = sim::NodeOf(s, key);
  if (!node) return kErrorInvalidHandle;
  sim::NamedValue* found = node->Find(valueName ? valueName : "");
  if (!found) return kErrorFileNotFound;
  const std::vector<uint8_t>& bytes = found->value.data;
  if (type) *type = found->value.type;
  // With no size, only the type and the value's existence are asked for; asking for data without a
  // size returns kErrorInvalidHandle.
  if (!size) return data ? kErrorInvalidHandle : kErrorSuccess;
  // The size is in and out. It is set to the value's length before the buffer is checked, so a
  // 10-byte value with *size 4 returns kErrorMoreData and *size 10, with nothing copied, and the
  // caller can retry with that size.
  const uint32_t available = *size;
  *size = static_cast<uint32_t>(bytes.size());
  if (!data) return kErrorSuccess;
  if (available < bytes.size()) return kErrorMoreData;
  if (!bytes.empty()) std::memcpy(data, bytes.data(), bytes.size());
  return kErrorSuccess;
}

uint32_t RegSetValueExA(RegKey key, const char* valueName, uint32_t type, const uint8_t* data,
                    uint32_t size) {
  sim::kernel::MachineGuard guard;
  sim::RegistryState& s = State();
  sim::KeyNode* node = sim::NodeOf(s, key);
  if (!node) return kErrorInvalidHandle;
  // The handle is checked first, so a stale handle reports kErrorInvalidHandle even while writes
  // fail.
  if (s.failWrites) return kErrorAccessDenied;
  // A null data pointer stores an empty value, whatever size is passed.
  sim::RegistryValue value{type, data ? std::vector<uint8_t>(data, data + size) : std::vector<uint8_t>{}};
  const std::string name = valueName ? valueName : "";
  if (sim::NamedValue* existing = node->Find(name)) {
    existing->value = value;
  } else {
    node->values.push_back({name, value});
  }
  return kErrorSuccess;
}

uint32_t RegDeleteValueA(RegKey key, const char* valueName) {
  sim::kernel::MachineGuard guard;
  sim::RegistryState& s = State();
  sim::KeyNode* node = sim::NodeOf(s, key);
  if (!node) return kErrorInvalidHandle;
  for (auto it = node->values.begin(); it != node->values.end(); ++it) {
    if (common::EqualsNoCase(it->name, valueName ? valueName : "")) {
      node->values.erase(it);
      return kErrorSuccess;
    }
  }
  return kErrorFileNotFound;
}

uint32_t RegDeleteKeyA(RegKey key, const char* subKey) {
  sim::kernel::MachineGuard guard;
  sim::RegistryState& s = State();
  std::vector<std::string> path;
  if (!sim::BasePath(s, key, path)) return kErrorInvalidHandle;
  std::vector<std::string> sub = sim::SplitPath(subKey ? subKey : "");
  // A subKey that is empty or only separators is refused, so a key cannot delete itself through
  // this call.
  if (sub.empty()) return kErrorAccessDenied;
  const std::string leaf = sub.back();
  sub.pop_back();
  for (const std::string& part : sub) path.push_back(part);
  sim::KeyNode* parent = sim::Walk(s.localMachine, path, false);
  if (!parent) return kErrorFileNotFound;
  auto it = parent->children.find(leaf);
  if (it == parent->children.end()) return kErrorFileNotFound;
  // Only leaf keys can go: a key with subkeys is refused with kErrorAccessDenied rather than
  // deleted along with them.
  if (!it->second->children.empty()) return kErrorAccessDenied;
  path.push_back(leaf);
  // The delete right is judged on the key's effective list, which may be inherited from a key
  // above.
  if (!sim::KeyAllows(s.localMachine, path, kDelete)) return kErrorAccessDenied;
  parent->children.erase(it);
  return kErrorSuccess;
}

uint32_t RegQueryInfoKeyA(RegKey key, uint32_t& subKeys, uint32_t& values) {
  sim::kernel::MachineGuard guard;
  sim::RegistryState& s = State();
  sim::KeyNode* node = sim::NodeOf(s, key);
  if (!node) return kErrorInvalidHandle;
  subKeys = static_cast<uint32_t>(node->children.size());
  values = static_cast<uint32_t>(node->values.size());
  return kErrorSuccess;
}

uint32_t RegEnumKeyExA(RegKey key, uint32_t index, std::string& name) {
  sim::kernel::MachineGuard guard;
  sim::RegistryState& s = State();
  sim::KeyNode* node = sim::NodeOf(s, key);
  if (!node) return kErrorInvalidHandle;
  auto access = s.handleAccess.find(key);
  // Handles without a recorded access mask, such as the root, may always enumerate.
  if (access != s.handleAccess.end() && (access->second & kKeyEnumerateSubKeys) == 0) return kErrorAccessDenied;
  if (index >= node->children.size()) return kErrorNoMoreItems;
  // Index order is the map's order of upper-case names, not creation order. The name shown is the
  // spelling kept by KeepKeyNames, falling back to the upper-case key for keys made by a service.
  auto child = std::next(node->children.begin(), index);
  name = child->second->name.empty() ? child->first : child->second->name;
  return kErrorSuccess;
}

uint32_t RegCloseKey(RegKey key) {
  // The root is never put in the handle map, so closing it always succeeds.
  if (key == kHkeyLocalMachine) return kErrorSuccess;
  sim::kernel::MachineGuard guard;
  State().handleAccess.erase(key);
  return State().handles.erase(key) ? kErrorSuccess : kErrorInvalidHandle;
}

}  // namespace os
