// The labels, option lists and locks of the memory switch page's pins.
#include "pinset/app/SwitchPinTable.h"

namespace pinset {
namespace {

// As on every pin list, position 0 keeps the pin; here position 1, "Double byte Country", is the
// pin's on.
const std::vector<std::string> kDestinationList = {"No Change", "Double byte Country", "Single byte Country"};
const std::vector<std::string> kSwapFontList = {"No Change", "Font B(9x24)", "Font B(9x17)"};
const std::vector<std::string> kBuzzerCountList = {"No Change", "1 time", "3 times"};
// Switch 11, pins 6 to 8: here "Disable" is the pin's On.
const std::vector<std::string> kReversedList = {"No Change", "Disable", "Enable"};

// A run of pins firstPin to lastPin, both inclusive, on one switch. The run shares a label, an
// option list and whether the page may change it.
struct PinRange {
  int switchNumber;
  int firstPin;
  int lastPin;
  const char* label;  // null: the reserved label of the pin
  const std::vector<std::string>* list;
  bool editable;
};

// The first matching range wins. No two ranges here overlap, and gaps fall through to the reserved
// default. For example, switch 2 pin 2 gives "[PIN 2] Reserved" with the standard list, editable.
// Switch 1 pins 1 and 2 both show the print speed label, locked.
const PinRange kPinTable[] = {
    {1, 1, 2, "Print Speed (Set in Printer Setting Tab)", &kStandardPinList, false},
    {2, 1, 1, "[PIN 1] Specification for Destination", &kDestinationList, false},
    {2, 3, 8, "Codepage(Set in Printer Setting Tab)", &kStandardPinList, false},
    {3, 1, 3, "Select Emulation (Set in Printer Setting Tab)", &kStandardPinList, false},
    {4, 1, 1, "Swap font B and C", &kSwapFontList, true},
    {4, 3, 4, "Single byte Font election(Set in Printer Setting Tab)", &kStandardPinList, false},
    {5, 3, 3, "[PIN 3] Two-Color Support", &kStandardPinList, true},
    {6, 1, 1, "[PIN 1] Auto generate pulse to internal Buzzer", &kStandardPinList, true},
    {6, 2, 2, "[PIN 2] Auto Internal buzzer control", &kBuzzerCountList, true},
    {6, 4, 4, "[PIN 4] Auto external buzzer after cutting", &kStandardPinList, true},
    {11, 6, 8, nullptr, &kReversedList, true},
};

// The same text the memory switch page template starts each label with.
std::string ReservedLabel(int pin) { return "[PIN " + std::to_string(pin) + "] Reserved"; }

}  // namespace

// Only its address is stored in kPinTable, so defining it after the table is fine.
const std::vector<std::string> kStandardPinList = {"No Change", "Enable", "Disable"};

PinPresentation PresentationOf(int switchNumber, int pin) {
  for (const PinRange& range : kPinTable) {
    if (range.switchNumber == switchNumber && pin >= range.firstPin && pin <= range.lastPin) {
      return {range.label ? range.label : ReservedLabel(pin), range.list, range.editable};
    }
  }
  // For example, switch 11 pin 7 matches the last range and keeps its reversed list, while switch
  // 12 pin 7 falls to here.
  return {ReservedLabel(pin), &kStandardPinList, true};
}

}  // namespace pinset
