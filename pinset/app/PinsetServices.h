// Pinset's real services behind the main window's and the status dialog's hooks.
#pragma once

#include "pinset/app/MainDialogServices.h"
#include "pinset/app/StatusDialogServices.h"

namespace pinset {

class PinsetServices : public MainDialogServices, public StatusDialogServices {
 public:
  // "Run Manager": the status dialog over the open link, run modally.
  bool RunManager(ui::DialogHost& owner, printerlink::PrinterLink& link, printerlink::LinkKind kind) override;
};

}  // namespace pinset
