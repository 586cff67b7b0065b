// The simulated registry's tree, for the services that keep their objects in it (spooler, device
// tree, key security); callers hold the machine's lock.
#pragma once

#include <string>
#include <vector>

#include "platform/os/Registry.h"
#include "platform/sim/services/RegistryState.h"

namespace sim {

// "A\\b\\\\C" -> {"A", "B", "C"} (upper case, empty parts dropped).
std::vector<std::string> SplitPath(const std::string& path);
// The key at `path` below `root`, made with its parents when `create`; null when missing.
KeyNode* Walk(KeyNode& root, const std::vector<std::string>& path, bool create);
// The path of an open key or root; false for an unknown handle.
bool BasePath(RegistryState& s, os::RegKey key, std::vector<std::string>& path);
// The node of an open key; null when the handle is unknown or its key was deleted meanwhile.
KeyNode* NodeOf(RegistryState& s, os::RegKey key);

}  // namespace sim
