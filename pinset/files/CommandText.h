// The command test editor's text and its bytes: pairs of hexadecimal digits with spaces, tabs,
// line breaks or backspaces between them ("1d 61 ff 0a", or "1d61ff0a").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pinset {

struct CommandBytes {
  std::vector<uint8_t> bytes;
  // Empty when every pair began with a hexadecimal digit; otherwise the first pair that did not,
  // and `bytes` holds what came before it.
  std::string badPair;
  bool Ok() const { return badPair.empty(); }
};

// Trailing whitespace is dropped; then, skipping whitespace, every two characters (the second
// may be whitespace, or missing at the end) are read as a hexadecimal number from their leading
// hexadecimal digits, and its low 8 bits are the next byte: "abc" gives AB 0C, "1 2" gives 01 02.
CommandBytes CommandTextToBytes(const std::string& text);

// Every byte as two lower-case hexadecimal digits and a space: 1B 40 gives "1b 40 ".
std::string BytesToCommandText(const std::vector<uint8_t>& bytes);

}  // namespace pinset
