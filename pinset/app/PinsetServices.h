// Pinset's hooks of the main window, implemented: what the program hands the window in place of
// the do-nothing base.
#pragma once

#include <string>
#include <vector>

#include "pinset/app/MainDialogServices.h"

namespace pinset {

class PinsetServices : public MainDialogServices {
 public:
  // USB discovery: the maker's printers plugged in now, each as a model token and its device path.
  std::vector<std::string> UsbPrinters() override;
};

}  // namespace pinset
