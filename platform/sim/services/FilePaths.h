// Paths of the simulated file store, for the services that work on its files; callers hold the
// machine's lock.
#pragma once

#include <string>

#include "platform/sim/services/FileState.h"

namespace sim {

// Windows paths name one file whatever their case and whichever slash separates their parts.
std::string PathKey(const std::string& path);
// The key of `path` taken from `store`'s current directory when it is relative.
std::string FullPathKey(const FileState& store, const std::string& path);
// True when `key` names a folder: one made on its own, or one that holds files.
bool IsFolder(const FileState& store, const std::string& key);

}  // namespace sim
