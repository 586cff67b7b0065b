// The command line of the host tools.
#include "tools/cli-common/CliArguments.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace cli {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& word) {
  // A linear search, done once for each argument.
  return std::find(list.begin(), list.end(), word) != list.end();
}

bool ParseInteger(const std::string& text, int& value) {
  // At most nine characters keeps the value within int range (999999999 at the most), so the cast
  // cannot overflow; strtol accepts a leading sign.
  if (text.empty() || text.size() > 9) return false;
  char* end = nullptr;
  long parsed = std::strtol(text.c_str(), &end, 10);
  // Anything left after the digits, as in "12a", rejects the whole text.
  if (*end != '\0') return false;
  value = static_cast<int>(parsed);
  return true;
}

}  // namespace

std::optional<CliArguments> SplitArguments(const std::vector<std::string>& args,
                                           const std::vector<std::string>& withValue,
                                           const std::vector<std::string>& flags, std::string& why) {
  CliArguments result;
  // A value option takes the next argument even if it starts with '-'; if an option repeats, the
  // map keeps the last value.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (Contains(withValue, word)) {
      if (i + 1 >= args.size()) {
        why = word + " needs a value";
        return std::nullopt;
      }
      result.options[word] = args[++i];
    } else if (Contains(flags, word)) {
      result.options[word] = "";
    } else if (word.size() > 1 && word[0] == '-') {
      why = "unknown option " + word;
      return std::nullopt;
    } else {
      result.files.push_back(word);
    }
  }
  return result;
}

std::optional<int> IntegerOption(const CliArguments& args, const std::string& name, int fallback,
                                 int low, int high, std::string& why) {
  auto found = args.options.find(name);
  // The fallback is returned without the range check.
  if (found == args.options.end()) return fallback;
  int value = 0;
  if (!ParseInteger(found->second, value) || value < low || value > high) {
    why = name + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    return std::nullopt;
  }
  return value;
}

std::optional<PrinterAddress> ParseAddress(const std::string& text, std::string& why) {
  size_t colon = text.rfind(':');
  PrinterAddress address;
  int octets[4];
  char tail = 0;
  if (colon == std::string::npos || !ParseInteger(text.substr(colon + 1), address.port) ||
      address.port < 1 || address.port > 65535 ||
      std::sscanf(text.substr(0, colon).c_str(), "%d.%d.%d.%d%c", &octets[0], &octets[1],
                  &octets[2], &octets[3], &tail) != 4 ||
      std::any_of(octets, octets + 4, [](int o) { return o < 0 || o > 255; })) {
    why = "--to takes HOST:PORT with a dotted IPv4 host, e.g. 127.0.0.1:9100";
    return std::nullopt;
  }
  address.host = text.substr(0, colon);
  return address;
}

std::string OneLine(const std::string& text) {
  std::string line;
  for (char c : text) {
    if (c == '\r') continue;
    // Worked: "a\r\nb" becomes "a b".
    line += c == '\n' ? ' ' : c;
  }
  return line;
}

}  // namespace cli
