// The settings Pinset edits: the eight memory switches of eight pins each, and the selections the
// setting page remembers; the printer's identity texts shown beside them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace pinset {

// Eight rows of nine 32-bit values, one row per memory switch; element 0 of a row is not used and
// stays 0, elements 1 to 8 are pins 1 to 8 as PinValue.
struct SwitchTable {
  std::array<std::array<int32_t, 9>, 8> rows{};
};

// The memory switch number of each row of the table.
constexpr std::array<uint8_t, 8> kSwitchNumbers = {1, 2, 3, 4, 5, 6, 11, 12};

struct StatusRecord {
  SwitchTable switches;
  int32_t doubleByteFontCode = 0;
  int32_t emulationPosition = 0;
  int32_t codePagePosition = 0;
  int32_t singleByteFontPosition = 0;
  uint8_t powerSaveEnabled = 0;
  int32_t entranceTime = 0;
  int32_t printSpeedPosition = 0;
};

// The power-save setting as the printer reports it and as it is written back.
struct PowerSave {
  bool enabled = false;
  uint8_t entranceSeconds = 0;
};

// The printer's identity texts, read once per status dialog.
struct PrinterTexts {
  std::string firmwareVersion;
  std::string printerModel;
  std::string fontLanguage;
};

}  // namespace pinset
