// Splitting a registry or profile text into a fixed number of parts.
#pragma once

#include <string>
#include <vector>

namespace logoloft {

// `count` parts of `text` between `separator`s; the last part runs to the end of the text, and
// parts the text does not reach are empty.
std::vector<std::string> SplitIntoParts(const std::string& text, char separator, size_t count);

}  // namespace logoloft
