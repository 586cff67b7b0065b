// The command test editor's hexadecimal text and its bytes.
#include "pinset/files/CommandText.h"

#include <cstdio>

namespace pinset {
namespace {

// Any character that is neither one of these five nor a hexadecimal digit stops the parse when it
// starts a pair.
bool IsSpace(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '\b'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Trace "1d6 2": "1d" gives 1D, "6 " gives 06 (the space ends the pair), and the lone "2" at the
// end gives 02.
CommandBytes CommandTextToBytes(const std::string& text) {
  CommandBytes result;
  size_t end = text.size();
  while (end > 0 && IsSpace(text[end - 1])) --end;
  size_t at = 0;
  while (at < end) {
    if (IsSpace(text[at])) {
      ++at;
      continue;
    }
    // Takes two characters, or one when only one is left before `end`.
    const std::string pair = text.substr(at, 2 <= end - at ? 2 : 1);
    if (HexValue(pair[0]) < 0) {
      result.badPair = pair;
      return result;
    }
    unsigned value = static_cast<unsigned>(HexValue(pair[0]));
    // When the second character is not a hexadecimal digit, the byte is the first digit alone, but
    // the step below still advances past both characters.
    if (pair.size() == 2 && HexValue(pair[1]) >= 0) value = value * 16 + static_cast<unsigned>(HexValue(pair[1]));
    result.bytes.push_back(static_cast<uint8_t>(value));
    at += pair.size();
  }
  return result;
}

std::string BytesToCommandText(const std::vector<uint8_t>& bytes) {
  std::string text;
  char digits[4];
  for (uint8_t b : bytes) {
    // Four bytes fit two digits, the space and the terminator. A uint8_t never exceeds ff, so the
    // output is never cut.
    std::snprintf(digits, sizeof digits, "%.2x ", b);
    text += digits;
  }
  return text;
}

}  // namespace pinset
