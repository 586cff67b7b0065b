// pinset-cli's usage text and its usage errors.
#pragma once

#include <string>

namespace pinset {

std::string UsageText();

// True when a word of the command line asks for the usage (--help or -h).
bool AsksForHelp(const std::string& word);

// Says `why` (when not empty) and the usage on stderr; returns the exit code 2.
int UsageError(const std::string& why);

}  // namespace pinset
