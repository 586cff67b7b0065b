// How the memory switch page presents each pin: its label, its option list and whether the page
// lets it be changed. Pins the printer setting page owns are shown locked. A list's position is
// the pin's value (0 keep, 1 on, 2 off) whatever its texts say.
#pragma once

#include <string>
#include <vector>

namespace pinset {

// "No Change", "Enable", "Disable".
extern const std::vector<std::string> kStandardPinList;

struct PinPresentation {
  std::string label;
  const std::vector<std::string>* list;
  bool editable;
};

// Pin `pin` (1 to 8) of memory switch `switchNumber`; a pin the table does not name is
// "[PIN p] Reserved" with the standard list, editable.
PinPresentation PresentationOf(int switchNumber, int pin);

}  // namespace pinset
