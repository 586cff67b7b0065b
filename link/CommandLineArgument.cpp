// The argument of a utility's command line.
#include "link/CommandLineArgument.h"

namespace printerlink {

std::string CommandLineArgument(const char* commandLine) {
  std::string argument = commandLine ? commandLine : "";
  const size_t first = argument.find_first_not_of(" \t");
  // Null or all-blank input gives an empty argument. Otherwise both ends are trimmed and one
  // enclosing pair of quotes is removed, so `  "HP 5" ` gives `HP 5`. A lone `"` stays, because
  // size must be at least 2.
  if (first == std::string::npos) return std::string();
  argument = argument.substr(first, argument.find_last_not_of(" \t") - first + 1);
  if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"') {
    argument = argument.substr(1, argument.size() - 2);
  }
  return argument;
}

}  // namespace printerlink
