// Security of the simulated registry's keys, for tests: a key denied to the program until its list
// is changed, the list a key has, and the access lists the program has not freed yet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

struct KeyAccessEntry {
  std::string trustee;
  uint32_t mask;
  uint32_t mode;  // os::kGrantAccess or os::kDenyAccess
  uint32_t inheritance;
};

// Gives the key at `keyPath` (from HKEY_LOCAL_MACHINE, made when missing) a list of its own that lets
// Everyone and Administrators only read it; its subkeys inherit that.
void DenyKeyAccess(const std::string& keyPath);
// The key's own list; nothing when it has none (or the key is missing).
std::optional<std::vector<KeyAccessEntry>> KeyAccessList(const std::string& keyPath);
// Access lists and security descriptors handed out and not yet given to LocalFree.
int SecurityAllocationCount();

}  // namespace sim
