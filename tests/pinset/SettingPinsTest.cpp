// The named settings and their memory-switch pins, both ways: the pins each list position writes,
// the position each pin pattern reads as (with the patterns that leave a list where it was or
// past its end), and the double-byte font entries with their effect on switch 2.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "pinset/protocol/PinValue.h"
#include "pinset/protocol/SettingLists.h"
#include "pinset/protocol/SettingPins.h"

using namespace pinset;

namespace {

// The pins `pins` of switch `number` as a string of K (keep), 1 (on) and 0 (off).
std::string Pins(const SwitchTable& table, int number, std::vector<int> pins) {
  std::string text;
  for (int pin : pins) text += PinOf(table, number, pin) == On ? '1' : PinOf(table, number, pin) == Off ? '0' : 'K';
  return text;
}

void SetPins(SwitchTable& table, int number, std::vector<int> pins, const std::string& values) {
  for (size_t i = 0; i < pins.size(); ++i) {
    PinOf(table, number, pins[i]) = values[i] == '1' ? On : values[i] == '0' ? Off : Keep;
  }
}

// A test name made of the letters and digits of `text`.
std::string CaseName(std::string text) {
  for (char& ch : text) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return text;
}

struct WriteCase {
  const char* setting;
  void (*write)(SwitchTable&, int);
  int switchNumber;
  std::vector<int> pins;
  int position;
  const char* written;
};

class ListPositionWritesItsPins : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ListPositionWritesItsPins, AndTouchesNoOtherPin) {
  const WriteCase& c = GetParam();
  SwitchTable table;
  for (auto& row : table.rows) row.fill(Keep);
  c.write(table, c.position);
  EXPECT_EQ(Pins(table, c.switchNumber, c.pins), c.written) << c.setting << " position " << c.position;
  int changed = 0;
  for (const auto& row : table.rows) {
    for (int pin = 1; pin <= 8; ++pin) changed += row[pin] != Keep ? 1 : 0;
  }
  int expectedChanged = 0;
  for (const char* p = c.written; *p; ++p) expectedChanged += *p != 'K' ? 1 : 0;
  EXPECT_EQ(changed, expectedChanged) << c.setting << ": pins besides its own were written";
}

const std::vector<int> kCodePagePins = {3, 4, 5, 6, 7, 8};

INSTANTIATE_TEST_SUITE_P(
    Settings, ListPositionWritesItsPins,
    ::testing::Values(
        WriteCase{"code page", WriteCodePage, 2, kCodePagePins, 0, "KKKKKK"},
        WriteCase{"code page", WriteCodePage, 2, kCodePagePins, 1, "000000"},   // PC437, v = 0
        WriteCase{"code page", WriteCodePage, 2, kCodePagePins, 2, "010000"},   // v = 1 on pin 2.4
        WriteCase{"code page", WriteCodePage, 2, kCodePagePins, 17, "000001"},  // v = 16 on pin 2.8
        WriteCase{"code page", WriteCodePage, 2, kCodePagePins, 33, "100000"},  // v = 32 on pin 2.3
        WriteCase{"code page", WriteCodePage, 2, kCodePagePins, 37, "100100"},  // WPC1250, v = 36
        WriteCase{"code page", WriteCodePage, 2, kCodePagePins, 38, "KKKKKK"},  // past the list
        WriteCase{"print speed", WritePrintSpeed, 1, {1, 2, 3}, 0, "KKK"},
        WriteCase{"print speed", WritePrintSpeed, 1, {1, 2, 3}, 1, "00K"},
        WriteCase{"print speed", WritePrintSpeed, 1, {1, 2, 3}, 2, "10K"},
        WriteCase{"print speed", WritePrintSpeed, 1, {1, 2, 3}, 3, "01K"},
        WriteCase{"emulation", WriteEmulation, 3, {1, 2, 3}, 0, "KKK"},
        WriteCase{"emulation", WriteEmulation, 3, {1, 2, 3}, 1, "000"},
        WriteCase{"emulation", WriteEmulation, 3, {1, 2, 3}, 2, "100"},
        WriteCase{"emulation", WriteEmulation, 3, {1, 2, 3}, 3, "010"},
        WriteCase{"emulation", WriteEmulation, 3, {1, 2, 3}, 4, "110"},
        WriteCase{"emulation", WriteEmulation, 3, {1, 2, 3}, 5, "001"},
        WriteCase{"single-byte font", WriteSingleByteFont, 4, {3, 4}, 0, "KK"},
        WriteCase{"single-byte font", WriteSingleByteFont, 4, {3, 4}, 1, "00"},
        WriteCase{"single-byte font", WriteSingleByteFont, 4, {3, 4}, 2, "10"},
        WriteCase{"single-byte font", WriteSingleByteFont, 4, {3, 4}, 3, "01"}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return CaseName(info.param.setting) + "_" + std::to_string(info.param.position); });

// Every entry but "No Change", chosen and read back, is the same entry again.
TEST(SettingPinsTest, EveryEntryReadsBackAsItself) {
  for (int position = 1; position < static_cast<int>(kCodePageList.size()); ++position) {
    SwitchTable table;
    PinOf(table, 2, 2) = Off;  // a table the printer sent: pin 2.2 is never Keep
    WriteCodePage(table, position);
    EXPECT_EQ(ReadCodePage(table), position) << kCodePageList[position];
  }
  for (int position = 1; position < static_cast<int>(kPrintSpeedList.size()); ++position) {
    SwitchTable table;
    PinOf(table, 1, 3) = Off;
    WritePrintSpeed(table, position);
    EXPECT_EQ(ReadPrintSpeed(table), position) << kPrintSpeedList[position];
  }
  for (int position = 1; position < static_cast<int>(kEmulationList.size()); ++position) {
    SwitchTable table;
    WriteEmulation(table, position);
    EXPECT_EQ(ReadEmulation(table), position) << kEmulationList[position];
  }
  for (int position = 1; position < static_cast<int>(kSingleByteFontList.size()); ++position) {
    SwitchTable table;
    WriteSingleByteFont(table, position);
    EXPECT_EQ(ReadSingleByteFont(table), position) << kSingleByteFontList[position];
  }
}

struct ReadCase {
  const char* name;
  int switchNumber;
  std::vector<int> pins;
  const char* values;
  std::optional<int> (*read)(const SwitchTable&);
  std::optional<int> position;  // nothing: the list stays where it was
};

std::optional<int> Emulation(const SwitchTable& t) { return ReadEmulation(t); }
std::optional<int> SingleByteFont(const SwitchTable& t) { return ReadSingleByteFont(t); }

class PinsReadAsPosition : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PinsReadAsPosition, AsThePageShowsThem) {
  const ReadCase& c = GetParam();
  SwitchTable table;
  SetPins(table, c.switchNumber, c.pins, c.values);
  EXPECT_EQ(c.read(table), c.position) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, PinsReadAsPosition,
    ::testing::Values(
        // Pin 1.3 alone gives position 5, past the four entries.
        ReadCase{"speed pin 1.3 on", 1, {1, 2, 3}, "001", ReadPrintSpeed, 5},
        ReadCase{"speed all on", 1, {1, 2, 3}, "111", ReadPrintSpeed, 8},
        ReadCase{"speed unknown pins", 1, {1, 2, 3}, "K0K", ReadPrintSpeed, std::nullopt},
        ReadCase{"code page pin 2.2 keep", 2, {2, 3, 4}, "K11", ReadCodePage, std::nullopt},
        ReadCase{"code page all on", 2, {2, 3, 4, 5, 6, 7, 8}, "0111111", ReadCodePage, 64},
        ReadCase{"emulation 3.1 and 3.3", 3, {1, 2, 3}, "101", Emulation, 2},
        ReadCase{"emulation keep", 3, {1, 2, 3}, "KKK", Emulation, 1},
        ReadCase{"emulation 3.2 and 3.3", 3, {1, 2, 3}, "011", Emulation, 3},
        ReadCase{"font both keep", 4, {3, 4}, "KK", SingleByteFont, 0},
        ReadCase{"font both on", 4, {3, 4}, "11", SingleByteFont, 0},
        ReadCase{"font off and keep", 4, {3, 4}, "0K", SingleByteFont, 0}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return CaseName(info.param.name); });

// A double-byte language on switch 12 reads the code page as "No Change", whatever switch 2 says.
TEST(SettingPinsTest, ADoubleByteGroupReadsTheCodePageAsNoChange) {
  for (const char* group12 : {"10", "01", "11"}) {
    SwitchTable table;
    SetPins(table, 2, {2, 3, 4, 5, 6, 7, 8}, "0100100");
    SetPins(table, 12, {1, 2}, group12);
    EXPECT_EQ(ReadCodePage(table), 0) << group12;
  }
  SwitchTable single;
  SetPins(single, 2, {2, 3, 4, 5, 6, 7, 8}, "0100100");
  SetPins(single, 12, {1, 2, 3}, "001");  // group 4: no language
  EXPECT_EQ(ReadFontGroup(single), 4);
  EXPECT_EQ(ReadCodePage(single), 37);
}

struct DoubleByteCase {
  int position;
  const char* switch12;  // pins 12.1 to 12.8
  char pin21;
  const char* codePagePins;  // 2.3 to 2.8 afterwards
  int group;
  int32_t code;
  bool locks;
};

class DoubleByteEntry : public ::testing::TestWithParam<DoubleByteCase> {};

TEST_P(DoubleByteEntry, WritesSwitch12AndTheCountryPin) {
  const DoubleByteCase& c = GetParam();
  SwitchTable table;
  SetPins(table, 2, {1, 3, 4, 5, 6, 7, 8}, "1100100");  // a code page chosen before
  SetPins(table, 12, {1, 2, 3, 4, 5, 6, 7, 8}, "11111111");
  PinRow loaded{};
  loaded.fill(Off);
  loaded[3] = On;  // switch 12 as last loaded: pin 3
  const DoubleByteChoice choice = WriteDoubleByteFont(table, c.position, loaded);
  EXPECT_EQ(Pins(table, 12, {1, 2, 3, 4, 5, 6, 7, 8}), c.switch12);
  EXPECT_EQ(Pins(table, 2, {1})[0], c.pin21);
  EXPECT_EQ(Pins(table, 2, kCodePagePins), c.codePagePins);
  EXPECT_EQ(choice.fontGroup, c.group);
  EXPECT_EQ(choice.doubleByteFontCode, c.code);
  EXPECT_EQ(choice.locksCodePage, c.locks);
  EXPECT_EQ(StartsFontDownload(c.position), c.position >= 2);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, DoubleByteEntry,
    ::testing::Values(
        // "No Change": switch 12 back as loaded, "Single byte Country", code page pins off.
        DoubleByteCase{0, "00100000", '0', "000000", kNoFontGroup, 0, false},
        DoubleByteCase{1, "00000000", 'K', "100100", 0, 1, false},
        DoubleByteCase{2, "10000000", '1', "100100", 1, 2, true},
        // GB2312 and BIG5 write the same pins and differ only in their code.
        DoubleByteCase{3, "01000000", '1', "100100", 2, 3, true},
        DoubleByteCase{4, "01000000", '1', "100100", 2, 4, true},
        DoubleByteCase{5, "11000000", '1', "100100", 3, 5, true}),
    [](const ::testing::TestParamInfo<DoubleByteCase>& info) { return "Position" + std::to_string(info.param.position); });

TEST(SettingPinsTest, AFontGroupNamesTheFirstEntryThatWritesIt) {
  EXPECT_EQ(DoubleBytePositionOfGroup(0), 1);
  EXPECT_EQ(DoubleBytePositionOfGroup(1), 2);
  EXPECT_EQ(DoubleBytePositionOfGroup(2), 3);
  EXPECT_EQ(DoubleBytePositionOfGroup(3), 5);
  EXPECT_EQ(DoubleBytePositionOfGroup(4), std::nullopt);
  EXPECT_EQ(DoubleBytePositionOfGroup(kNoFontGroup), std::nullopt);
}

}  // namespace
