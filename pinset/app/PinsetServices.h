// Pinset's hooks of the main window, implemented: the parts built apart from the window.
#pragma once

#include "pinset/app/MainDialogServices.h"

namespace pinset {

class PinsetServices : public MainDialogServices {
 public:
  void RunCommandTestEditor(ui::DialogHost& owner, printerlink::PrinterLink& link,
                            printerlink::LinkKind kind) override;
};

}  // namespace pinset
