// Access lists of simulated registry keys: the rights the program has on a key, and the merging of
// explicit entries into a list as SetEntriesInAcl does. The program runs as an administrator: it
// acts for Everyone and Administrators, and as the keys' owner it may always read and change a
// key's list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/services/RegistryState.h"

namespace sim {

// The list in force on the key at `path`: its own, or what it inherits (container-inherit entries
// of the nearest key above with a list of its own); none when no key on the way has a list.
std::optional<std::vector<KeyAccessEntry>> EffectiveAcl(KeyNode& root, const std::vector<std::string>& path);
// True when the program may open the key at `path` with `access`.
bool KeyAllows(KeyNode& root, const std::vector<std::string>& path, uint32_t access);
// True when `trustee` names an account the machine knows.
bool KnownTrustee(const std::string& trustee);
// `entries` merged into `list` by their access modes.
std::vector<KeyAccessEntry> MergeEntries(std::vector<KeyAccessEntry> list, const std::vector<KeyAccessEntry>& entries);

}  // namespace sim
