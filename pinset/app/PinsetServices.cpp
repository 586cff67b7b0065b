// Pinset's real services behind the main window's and the status dialog's hooks.
#include "pinset/app/PinsetServices.h"

#include "pinset/app/PrinterStatusDialog.h"

namespace pinset {

bool PinsetServices::RunManager(ui::DialogHost& owner, printerlink::PrinterLink& link, printerlink::LinkKind kind) {
  PrinterStatusDialog dialog(link, kind, *this);
  return owner.RunModal(dialog) == ui::kIdOk;
}

}  // namespace pinset
