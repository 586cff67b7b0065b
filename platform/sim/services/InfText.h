// The reading of INF file text the simulated SetupAPI needs: whether a section has a key.
#pragma once

#include <string>

namespace sim {

// True when the text's `section` (names compared without regard to case, several sections of one
// name taken together) has a line whose key, before any "=", is `key` (quotes removed, without
// regard to case). Comments after ";" are ignored.
bool InfSectionHasKey(const std::string& text, const std::string& section, const std::string& key);

}  // namespace sim
