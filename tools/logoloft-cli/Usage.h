// logoloft-cli's usage texts: the whole tool's, and each command's.
#pragma once

#include <string>

namespace logoloft {

// The usage of `command` ("" or an unknown word: the whole tool's).
std::string UsageText(const std::string& command);

// True when the words of a command line ask for its usage (--help or -h).
bool AsksForHelp(const std::string& word);

}  // namespace logoloft
