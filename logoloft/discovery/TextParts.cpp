// Splitting a text into a fixed number of parts.
#include "logoloft/discovery/TextParts.h"

namespace logoloft {

std::vector<std::string> SplitIntoParts(const std::string& text, char separator, size_t count) {
  std::vector<std::string> parts(count);
  size_t start = 0;
  for (size_t i = 0; i < count && start <= text.size(); ++i) {
    // Only the last part ignores separators. For example, "a.b.c.d.e" split on '.' into 4 gives
    // "a", "b", "c" and "d.e".
    const size_t end = i + 1 < count ? text.find(separator, start) : std::string::npos;
    parts[i] = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // At the end of the text, start becomes size + 1, which ends the loop and leaves the remaining
    // parts empty: "a" into 3 gives "a", "", "".
    start = end == std::string::npos ? text.size() + 1 : end + 1;
  }
  return parts;
}

}  // namespace logoloft
