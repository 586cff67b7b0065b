// The user setting commands' bytes and the pin characters they carry.
#include <gtest/gtest.h>

#include "pinset/protocol/PinValue.h"
#include "pinset/protocol/UserSettingCommands.h"

using namespace pinset;

namespace {

// Puts the listed values at indexes 1 to 8 in order and leaves index 0 at zero, so row[n] is pin
// n, as the commands read it.
std::array<int32_t, 9> Row(std::initializer_list<int32_t> pins1To8) {
  std::array<int32_t, 9> row{};
  int pin = 1;
  for (int32_t value : pins1To8) row[pin++] = value;
  return row;
}

// Each case is a switch number and a row, and the command must carry the row's pins as characters
// d1 to d8, with d1 taken from pin 8.
TEST(SettingCommands, SetMemorySwitchCarriesPinEightFirst) {
  struct Case {
    uint8_t number;
    std::array<int32_t, 9> row;
    std::string characters;  // d1 .. d8
  };
  const std::vector<Case> cases = {
      {4, Row({On, Off, Off, Off, Off, Off, Off, Off}), "00000001"},
      {12, Row({Off, Off, Off, Off, Off, Off, Off, On}), "10000000"},
      {1, Row({Keep, Keep, Keep, Keep, Keep, Keep, Keep, Keep}), "22222222"},
      {11, Row({On, Keep, Off, On, Keep, Off, On, Keep}), "21021021"},
  };
  for (const Case& c : cases) {
    // The length bytes 0Ah 00h count the ten bytes after them: the function 03h, the switch number
    // and the eight characters.
    Bytes expected = {0x1D, 0x28, 0x45, 0x0A, 0x00, 0x03, c.number};
    expected.insert(expected.end(), c.characters.begin(), c.characters.end());
    // Tracing the last case from pin 8 down to pin 1: Keep, On, Off, Keep, On, Off, Keep, On gives
    // "21021021".
    EXPECT_EQ(SetMemorySwitch(c.number, c.row), expected) << c.characters;
  }
}

TEST(SettingCommands, QueriesAndPowerSave) {
  // Length 2 covers the function 04h and the switch number, here 11 as 0Bh.
  EXPECT_EQ(TransmitMemorySwitch(11), (Bytes{0x1D, 0x28, 0x45, 0x02, 0x00, 0x04, 0x0B}));
  // The fifth byte is 01h or 00h from the enabled flag, and the last byte is the seconds
  // unchanged, here 30 and 255.
  EXPECT_EQ(WritePowerSave({true, 30}), (Bytes{0x08, 0x5E, 0x50, 0x30, 0x01, 30}));
  EXPECT_EQ(WritePowerSave({false, 255}), (Bytes{0x08, 0x5E, 0x50, 0x30, 0x00, 255}));
}

TEST(PinValues, CharactersBothWays) {
  EXPECT_EQ(PinFromCharacter('1'), On);
  EXPECT_EQ(PinFromCharacter('0'), Off);
  // Any byte other than '1' or '0' reads as Keep, including 00h and FFh.
  for (uint8_t other : {uint8_t{'2'}, uint8_t{'x'}, uint8_t{0x00}, uint8_t{0xFF}}) {
    EXPECT_EQ(PinFromCharacter(other), Keep) << int(other);
  }
  EXPECT_EQ(PinCharacter(On), '1');
  EXPECT_EQ(PinCharacter(Off), '0');
  EXPECT_EQ(PinCharacter(Keep), '2');
  EXPECT_EQ(PinCharacter(7), '2');  // a value no list offers is not sent as a change
}

}  // namespace
