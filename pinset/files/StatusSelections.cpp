// The four list positions a status file keeps, and their memory-switch pins.
#include "pinset/files/StatusSelections.h"

#include <initializer_list>

#include "pinset/protocol/PinValue.h"

namespace pinset {
namespace {

// The row of the table of each memory switch the positions use.
constexpr size_t kSwitch1 = 0, kSwitch2 = 1, kSwitch3 = 2, kSwitch4 = 3, kSwitch12 = 7;

bool IsOn(const SwitchTable& t, size_t row, int pin) { return t.rows[row][pin] == On; }
bool IsOff(const SwitchTable& t, size_t row, int pin) { return t.rows[row][pin] == Off; }

// Sets the pins listed to the bits of `bits`, lowest bit to the first pin; no bits: to Keep.
void SetPins(SwitchTable& t, size_t row, std::initializer_list<int> pins, int bits, bool known) {
  int bit = 0;
  for (int pin : pins) t.rows[row][pin] = !known ? Keep : ((bits >> bit++) & 1) ? On : Off;
}

// The code page pins in the order of their bits: 2.4 carries bit 0 ... 2.8 bit 4, 2.3 bit 5.
constexpr int kCodePagePins[] = {4, 5, 6, 7, 8, 3};

}  // namespace

void DeriveSelections(const SwitchTable& t, StatusRecord& r) {
  // Print speed from 1.1, 1.2 and 1.3.
  const int speed = IsOn(t, kSwitch1, 1) + 2 * IsOn(t, kSwitch1, 2) + 4 * IsOn(t, kSwitch1, 3);
  if (IsOff(t, kSwitch1, 1) && IsOff(t, kSwitch1, 2) && IsOff(t, kSwitch1, 3)) {
    r.printSpeedPosition = 1;
  } else if (speed != 0) {
    r.printSpeedPosition = speed + 1;
  }
  // Single-byte font from 4.3 and 4.4.
  const int32_t a = t.rows[kSwitch4][3], b = t.rows[kSwitch4][4];
  r.singleByteFontPosition = (a == Off && b == Off) ? 1 : (a == On && b == Off) ? 2 : (a == Off && b == On) ? 3 : 0;
  // Code page: "No Change" under a double-byte font group, else the six pins when 2.2 is known.
  int group = 0;
  for (int pin = 1; pin <= 8; ++pin) group += IsOn(t, kSwitch12, pin) << (pin - 1);
  if (group >= 1 && group <= 3) {
    r.codePagePosition = 0;
  } else if (t.rows[kSwitch2][2] != Keep) {
    int v = 0;
    for (int bit = 0; bit < 6; ++bit) v |= IsOn(t, kSwitch2, kCodePagePins[bit]) << bit;
    r.codePagePosition = v + 1;
  }
  // Emulation from 3.1, 3.2 and 3.3.
  if (IsOff(t, kSwitch3, 1) && IsOff(t, kSwitch3, 2) && IsOff(t, kSwitch3, 3)) {
    r.emulationPosition = 1;
  } else if (IsOn(t, kSwitch3, 1)) {
    r.emulationPosition = IsOn(t, kSwitch3, 2) ? 4 : 2;
  } else {
    r.emulationPosition = IsOn(t, kSwitch3, 2) ? 3 : IsOn(t, kSwitch3, 3) ? 5 : 1;
  }
}

void ApplySelections(const StatusRecord& r, SwitchTable& t) {
  // Emulation 1 to 5 on 3.1, 3.2, 3.3; code page 1 to 37 carries its place in the list less one.
  static const int kEmulation[] = {0b000, 0b001, 0b010, 0b011, 0b100};
  const int32_t e = r.emulationPosition;
  SetPins(t, kSwitch3, {1, 2, 3}, e >= 1 && e <= 5 ? kEmulation[e - 1] : 0, e >= 1 && e <= 5);
  const int32_t c = r.codePagePosition;
  SetPins(t, kSwitch2, {4, 5, 6, 7, 8, 3}, c - 1, c >= 1 && c <= 37);
  // Single-byte font on 4.3, 4.4 and print speed on 1.1, 1.2: 1 both off, 2 the first on, 3 the second.
  static const int kTwoPins[] = {0b00, 0b01, 0b10};
  const int32_t f = r.singleByteFontPosition;
  SetPins(t, kSwitch4, {3, 4}, f >= 1 && f <= 3 ? kTwoPins[f - 1] : 0, f >= 1 && f <= 3);
  const int32_t p = r.printSpeedPosition;
  SetPins(t, kSwitch1, {1, 2}, p >= 1 && p <= 3 ? kTwoPins[p - 1] : 0, p >= 1 && p <= 3);
}

}  // namespace pinset
