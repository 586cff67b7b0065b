// Pinset's hooks of the main window.
#include "pinset/app/PinsetServices.h"

#include "pinset/app/CommandTestEditor.h"

namespace pinset {

void PinsetServices::RunCommandTestEditor(ui::DialogHost& owner, printerlink::PrinterLink& link,
                                          printerlink::LinkKind /*kind*/) {
  CommandTestEditor editor(link);
  owner.RunModal(editor);
}

}  // namespace pinset
