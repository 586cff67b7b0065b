// INF file text as SetupAPI reads it: sections in brackets, "key = value" lines, ";" comments.
#include "platform/sim/services/InfText.h"

#include <sstream>

#include "platform/common/AsciiCase.h"

namespace sim {
namespace {

// Removing '\r' lets lines with CRLF endings match. A line of only blanks gives an empty string.
std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return std::string();
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Removes one pair of surrounding quotes only.
std::string Unquote(const std::string& text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
  return text;
}

}  // namespace

bool InfSectionHasKey(const std::string& text, const std::string& section, const std::string& key) {
  std::istringstream lines(text);
  std::string line;
  bool inSection = false;
  while (std::getline(lines, line)) {
    std::string content = line;
    bool quoted = false;
    // A ';' inside double quotes does not start a comment, so "\"a;b\" = 1 ; note" keeps "\"a;b\"
    // = 1".
    for (size_t i = 0; i < content.size(); ++i) {
      if (content[i] == '"') quoted = !quoted;
      if (content[i] == ';' && !quoted) {
        content.resize(i);
        break;
      }
    }
    content = Trim(content);
    if (content.empty()) continue;
    if (content.front() == '[') {
      const size_t close = content.find(']');
      // Each header decides anew, so a header without ']' ends the current section, and every
      // section with the wanted name is searched.
      inSection = close != std::string::npos && common::EqualsNoCase(Trim(content.substr(1, close - 1)), section);
      continue;
    }
    if (!inSection) continue;
    const size_t equals = content.find('=');
    if (equals == std::string::npos) continue;
    // Only the trimmed, unquoted key is compared; the value is ignored.
    if (common::EqualsNoCase(Unquote(Trim(content.substr(0, equals))), key)) return true;
  }
  return false;
}

}  // namespace sim
