// The command test editor's text to bytes and back: spaces, odd digits, bad characters, letter case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pinset/files/CommandText.h"

using namespace pinset;

namespace {

// Each row must parse without error into exactly its bytes. Whitespace here is space, tab, CR, LF
// and backspace. An odd digit left alone becomes one byte: "abc" gives ABh and then 0Ch, and "12c"
// gives 12h and 0Ch. "1z" stops after the lone 1, yet still counts as Ok.
TEST(CommandTextTest, PairsOfDigitsBecomeBytes) {
  const struct {
    const char* name;
    std::string text;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"spaced", "1d 61 ff 0a", {0x1D, 0x61, 0xFF, 0x0A}},
      {"unspaced", "1d61ff0a", {0x1D, 0x61, 0xFF, 0x0A}},
      {"trailing space and line break", "1d 61 ff 0a \r\n", {0x1D, 0x61, 0xFF, 0x0A}},
      {"upper case", "1D 6A FF", {0x1D, 0x6A, 0xFF}},
      {"tabs, breaks and backspaces between", "\t1b\r\n40\b0a", {0x1B, 0x40, 0x0A}},
      {"odd digits pair up from the left", "abc", {0xAB, 0x0C}},
      {"a lone digit before a space", "1 2", {0x01, 0x02}},
      {"three digits of a line spacing over 255", "1b 33 12c ", {0x1B, 0x33, 0x12, 0x0C}},
      {"a digit followed by a letter beyond f", "1z", {0x01}},
      {"only whitespace", " \r\n\t\b ", {}},
      {"empty", "", {}},
  };
  for (const auto& c : cases) {
    const CommandBytes result = CommandTextToBytes(c.text);
    EXPECT_TRUE(result.Ok()) << c.name;
    EXPECT_EQ(result.bytes, c.bytes) << c.name;
  }
}

// A pair that does not begin with a hex digit is reported whole in `badPair`, and `bytes` keeps
// only what was parsed before it. In "0a x", the pair is "x" and the bytes are {0Ah}.
TEST(CommandTextTest, APairThatDoesNotBeginWithADigitIsReportedWithWhatCameBefore) {
  const struct {
    std::string text;
    std::string badPair;
    std::vector<uint8_t> before;
  } cases[] = {{"1b 40 zz 0a", "zz", {0x1B, 0x40}}, {"g0", "g0", {}}, {"1b -1", "-1", {0x1B}}, {"0a x", "x", {0x0A}}};
  for (const auto& c : cases) {
    const CommandBytes result = CommandTextToBytes(c.text);
    EXPECT_EQ(result.badPair, c.badPair) << c.text;
    EXPECT_EQ(result.bytes, c.before) << c.text;
  }
}

// Each byte is written as two lower-case digits followed by a space, so reading the text back
// gives the same bytes. No bytes give an empty string.
TEST(CommandTextTest, BytesBecomeLowerCasePairsEachFollowedByASpaceAndConvertBack) {
  const std::vector<uint8_t> bytes = {0x1B, 0x40, 0x00, 0xAF};
  EXPECT_EQ(BytesToCommandText(bytes), "1b 40 00 af ");
  EXPECT_EQ(CommandTextToBytes(BytesToCommandText(bytes)).bytes, bytes);
  EXPECT_EQ(BytesToCommandText({}), "");
}

}  // namespace
