// The simulated registry's keys, values and open handles.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Registry.h"
#include "platform/sim/SimRegistry.h"
#include "platform/sim/services/SystemServicesState.h"

namespace sim {

struct NamedValue {
  std::string name;
  RegistryValue value;
};

struct KeyNode {
  std::map<std::string, std::unique_ptr<KeyNode>> children;  // by upper-case name
  std::string name;  // as first written through a registry call; empty for keys made by a service
  std::vector<NamedValue> values;
  std::optional<std::vector<KeyAccessEntry>> dacl;  // none: the key only inherits its parent's list

  NamedValue* Find(const std::string& valueName);
};

struct RegistryState {
  KeyNode localMachine;
  std::map<os::RegKey, std::vector<std::string>> handles;  // open key -> its path from the root
  std::map<os::RegKey, uint32_t> handleAccess;  // open key -> the rights it was opened with
  os::RegKey nextHandle = 0x1000;
  bool failWrites = false;
};

}  // namespace sim
