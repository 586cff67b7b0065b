// The named printer settings as groups of memory-switch pins: choosing a list position writes its
// pins into the switch table, and the list positions are derived back from the same pins. The
// setting page and pinset-cli both use these, so a printer's settings read the same way in each.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "pinset/protocol/StatusRecord.h"

namespace pinset {

using PinRow = std::array<int32_t, 9>;

// Pin `pin` (1 to 8) of memory switch `switchNumber` (1 to 6, 11 or 12).
int32_t& PinOf(SwitchTable& table, int switchNumber, int pin);
int32_t PinOf(const SwitchTable& table, int switchNumber, int pin);
PinRow& RowOf(SwitchTable& table, int switchNumber);
const PinRow& RowOf(const SwitchTable& table, int switchNumber);

// Choosing an entry. Position 0 ("No Change") writes Keep into the setting's pins; a position
// outside the list writes nothing.
void WriteCodePage(SwitchTable& table, int position);        // pins 2.3 to 2.8
void WritePrintSpeed(SwitchTable& table, int position);      // pins 1.1, 1.2
void WriteEmulation(SwitchTable& table, int position);       // pins 3.1 to 3.3
void WriteSingleByteFont(SwitchTable& table, int position);  // pins 4.3, 4.4

// The font group of switch 12 (pins 12.1 and 12.2 as bits 0 and 1): 0 single byte, 1 KS5601,
// 2 GB2312 and BIG5, 3 SHIFT-JIS.
constexpr int kNoFontGroup = -1;

// What choosing a double-byte font entry did besides its pins.
struct DoubleByteChoice {
  int fontGroup = kNoFontGroup;
  int32_t doubleByteFontCode = 0;
  // A double-byte language: the code page list shows "No Change" and is locked.
  bool locksCodePage = false;
};

// Choosing double-byte entry `position` (0 to 5): writes switch 12 (from `loadedSwitch12`, the
// switch as last loaded, for "No Change"), pin 2.1 and, for "No Change", pins 2.3 to 2.8.
DoubleByteChoice WriteDoubleByteFont(SwitchTable& table, int position, const PinRow& loadedSwitch12);

// Deriving positions. Nothing means the pins leave the list where it was; a position past the
// end of the list means the list shows no entry.
std::optional<int> ReadPrintSpeed(const SwitchTable& table);
int ReadSingleByteFont(const SwitchTable& table);
// The sum of 2^(p-1) over the pins 12.p that are On.
int ReadFontGroup(const SwitchTable& table);
std::optional<int> ReadCodePage(const SwitchTable& table);
int ReadEmulation(const SwitchTable& table);
// The first double-byte entry that writes `fontGroup` ("GB2312(Simplified Chinese)" for group 2,
// which BIG5 shares); nothing for a group no entry writes.
std::optional<int> DoubleBytePositionOfGroup(int fontGroup);

// The double-byte positions whose choice is followed by a font download (2 to 5).
bool StartsFontDownload(int doubleBytePosition);

}  // namespace pinset
