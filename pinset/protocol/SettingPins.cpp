// The named printer settings as groups of memory-switch pins.
#include "pinset/protocol/SettingPins.h"

#include <algorithm>
#include <iterator>

#include "pinset/protocol/PinValue.h"
#include "pinset/protocol/SettingLists.h"

namespace pinset {
namespace {

// The code page's list place v (position - 1) spread over its pins: bit 0 on pin 2.4 ... bit 4
// on pin 2.8, bit 5 on pin 2.3.
constexpr int kCodePageBitPins[6] = {4, 5, 6, 7, 8, 3};
// Emulation positions 1 to 5 as pins 3.1, 3.2, 3.3.
constexpr int32_t kEmulationPins[5][3] = {{Off, Off, Off}, {On, Off, Off}, {Off, On, Off}, {On, On, Off}, {Off, Off, On}};
// Print speed and single-byte font positions 1 to 3 as their two pins.
constexpr int32_t kTwoPinChoices[3][2] = {{Off, Off}, {On, Off}, {Off, On}};

// One entry per double-byte list position: the group written into switch 12 and the font code
// handed back in DoubleByteChoice.
struct DoubleByteEntry {
  int fontGroup;
  int32_t doubleByteFontCode;
};
// Group 2 appears at positions 3 and 4, so reading it back gives 3. Position 1, "[Single Byte
// Font]", writes group 0.
constexpr DoubleByteEntry kDoubleByteEntries[6] = {{kNoFontGroup, 0}, {0, 1}, {1, 2}, {2, 3}, {2, 4}, {3, 5}};

bool IsOn(const SwitchTable& table, int switchNumber, int pin) { return PinOf(table, switchNumber, pin) == On; }

size_t RowIndex(int switchNumber) {
  const auto found = std::find(kSwitchNumbers.begin(), kSwitchNumbers.end(), switchNumber);
  // A number missing from kSwitchNumbers makes find return end, whose distance equals the size.
  // The modulo turns that into row 0, so the index stays in range.
  return static_cast<size_t>(std::distance(kSwitchNumbers.begin(), found)) % kSwitchNumbers.size();
}

bool InList(int position, size_t listSize) { return position >= 0 && static_cast<size_t>(position) < listSize; }

void WriteTwoPins(SwitchTable& table, int switchNumber, int firstPin, int position) {
  // The fixed 4 is the size of both two-pin lists, print speed and single-byte font.
  if (!InList(position, 4)) return;
  for (int i = 0; i < 2; ++i) {
    PinOf(table, switchNumber, firstPin + i) = position == 0 ? Keep : kTwoPinChoices[position - 1][i];
  }
}

}  // namespace

PinRow& RowOf(SwitchTable& table, int switchNumber) { return table.rows[RowIndex(switchNumber)]; }
const PinRow& RowOf(const SwitchTable& table, int switchNumber) { return table.rows[RowIndex(switchNumber)]; }
int32_t& PinOf(SwitchTable& table, int switchNumber, int pin) { return RowOf(table, switchNumber)[pin]; }
int32_t PinOf(const SwitchTable& table, int switchNumber, int pin) { return RowOf(table, switchNumber)[pin]; }

void WriteCodePage(SwitchTable& table, int position) {
  if (!InList(position, kCodePageList.size())) return;
  // Example: position 3 gives v = 2, so pin 2.5 is On and pins 2.3, 2.4, 2.6, 2.7 and 2.8 are Off.
  // Position 0 sets all six to Keep, and its v of -1 goes unused.
  const int v = position - 1;
  for (int bit = 0; bit < 6; ++bit) {
    PinOf(table, 2, kCodePageBitPins[bit]) = position == 0 ? Keep : (((v >> bit) & 1) != 0 ? On : Off);
  }
}

void WritePrintSpeed(SwitchTable& table, int position) { WriteTwoPins(table, 1, 1, position); }

void WriteSingleByteFont(SwitchTable& table, int position) { WriteTwoPins(table, 4, 3, position); }

void WriteEmulation(SwitchTable& table, int position) {
  if (!InList(position, kEmulationList.size())) return;
  for (int i = 0; i < 3; ++i) PinOf(table, 3, 1 + i) = position == 0 ? Keep : kEmulationPins[position - 1][i];
}

DoubleByteChoice WriteDoubleByteFont(SwitchTable& table, int position, const PinRow& loadedSwitch12) {
  DoubleByteChoice choice;
  if (!InList(position, kDoubleByteFontList.size())) return choice;
  PinRow& row12 = RowOf(table, 12);
  // Switch 12 is cleared first so that only the group's bits end up On.
  for (int pin = 1; pin <= 8; ++pin) row12[pin] = Off;
  choice.fontGroup = kDoubleByteEntries[position].fontGroup;
  choice.doubleByteFontCode = kDoubleByteEntries[position].doubleByteFontCode;
  // "No Change" restores switch 12 as last loaded and forces pins 2.1 and 2.3 to 2.8 Off, not
  // Keep. Pin 2.2 is left as it was.
  if (choice.fontGroup == kNoFontGroup) {
    for (int pin = 1; pin <= 8; ++pin) row12[pin] = loadedSwitch12[pin];
    PinOf(table, 2, 1) = Off;  // "Single byte Country"
    for (int pin = 3; pin <= 8; ++pin) PinOf(table, 2, pin) = Off;
    return choice;
  }
  // Each set bit b of the group turns pin 12.(b+1) On. Group 3 turns on 12.1 and 12.2, and group 2
  // turns on 12.2 only.
  for (int bit = 0; bit < 8; ++bit) {
    if ((choice.fontGroup >> bit) & 1) row12[bit + 1] = On;
  }
  // Group 0 leaves pin 2.1 Keep. Groups 1 to 3 set it On and lock the code page.
  if (choice.fontGroup == 0) {
    PinOf(table, 2, 1) = Keep;
  } else {
    PinOf(table, 2, 1) = On;  // "Double byte Country"
    choice.locksCodePage = true;
  }
  return choice;
}

std::optional<int> ReadPrintSpeed(const SwitchTable& table) {
  // All three pins Off gives 1. Otherwise the On pins form v = 1.1 + 2 x 1.2 + 4 x 1.3 and the
  // result is v + 1, so 1.1 alone gives 2 and all three give 8, past the list. If no pin is On but
  // some is Keep, the result is nothing.
  if (PinOf(table, 1, 1) == Off && PinOf(table, 1, 2) == Off && PinOf(table, 1, 3) == Off) return 1;
  const int v = (IsOn(table, 1, 1) ? 1 : 0) + (IsOn(table, 1, 2) ? 2 : 0) + (IsOn(table, 1, 3) ? 4 : 0);
  if (v == 0) return std::nullopt;
  return v + 1;
}

int ReadSingleByteFont(const SwitchTable& table) {
  const int32_t p3 = PinOf(table, 4, 3);
  const int32_t p4 = PinOf(table, 4, 4);
  if (p3 == Off && p4 == Off) return 1;
  if (p3 == On && p4 == Off) return 2;
  if (p3 == Off && p4 == On) return 3;
  return 0;  // both Keep, and every other mix
}

int ReadFontGroup(const SwitchTable& table) {
  int group = 0;
  for (int pin = 1; pin <= 8; ++pin) {
    if (IsOn(table, 12, pin)) group += 1 << (pin - 1);
  }
  return group;
}

std::optional<int> ReadCodePage(const SwitchTable& table) {
  const int group = ReadFontGroup(table);
  // The double-byte groups 1 to 3 always give position 0. Otherwise a Keep pin 2.2 gives nothing,
  // and the six pins rebuild v as WriteCodePage spread it.
  if (group >= 1 && group <= 3) return 0;
  if (PinOf(table, 2, 2) == Keep) return std::nullopt;
  int v = 0;
  for (int bit = 0; bit < 6; ++bit) {
    if (IsOn(table, 2, kCodePageBitPins[bit])) v |= 1 << bit;
  }
  return v + 1;
}

int ReadEmulation(const SwitchTable& table) {
  // Mirrors kEmulationPins: 3.1 On gives 2, or 4 with 3.2; 3.2 alone gives 3; 3.3 alone gives 5.
  if (IsOn(table, 3, 1)) return IsOn(table, 3, 2) ? 4 : 2;
  if (IsOn(table, 3, 2)) return 3;
  if (IsOn(table, 3, 3)) return 5;
  return 1;  // all Off, and every pattern without an On pin
}

std::optional<int> DoubleBytePositionOfGroup(int fontGroup) {
  for (int position = 0; position < 6; ++position) {
    // kNoFontGroup never matches, so position 0 is never returned. Group 0 gives position 1.
    if (kDoubleByteEntries[position].fontGroup == fontGroup && fontGroup != kNoFontGroup) return position;
  }
  return std::nullopt;
}

// These are the four double-byte language entries, KS5601 through SHIFT-JIS.
bool StartsFontDownload(int doubleBytePosition) { return doubleBytePosition >= 2 && doubleBytePosition <= 5; }

}  // namespace pinset
