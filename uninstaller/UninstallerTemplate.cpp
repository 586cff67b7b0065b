// The uninstaller's window: the driver's printers with a check box each, the status, the progress
// bar, "Uninstall" and "Cancel".
#include "uninstaller/UninstallerTemplate.h"

#include "uninstaller/UninstallerIds.h"

namespace uninstaller {

using ui::ControlClass;

const ui::DialogTemplate& UninstallerTemplate() {
  // The template is built once, on the first call, and kept for the rest of the program.
  static const ui::DialogTemplate t = [] {
    ui::DialogTemplate d;
    d.id = kIddUninstaller;
    d.symbol = "IDD_DRIVECLEAR";
    d.caption = "Quillon P-8 uninstaller";
    d.width = 230;
    d.height = 140;
    d.minimiseBox = true;
    d.icon = kIconProgram;
    // Uninstall starts disabled; the window enables it once a printer is ticked.
    d.controls = {
        {kIdcPrinters, ControlClass::CheckList, "", 7, 7, 216, 72, ui::kTabStop},
        {ui::kNoId, ControlClass::Label, "Progress Status :", 7, 86, 64, 8, 0},
        {kIdcStatus, ControlClass::Label, "", 72, 86, 151, 8, 0},
        {kIdcProgress, ControlClass::Progress, "", 7, 98, 216, 10, 0},
        {kIdcUninstall, ControlClass::DefaultButton, "Uninstall", 113, 117, 52, 14, ui::kDisabled | ui::kTabStop},
        {ui::kIdCancel, ControlClass::PushButton, "Cancel", 171, 117, 52, 14, ui::kTabStop},
    };
    return d;
  }();
  return t;
}

// The uninstaller has only this one dialog.
std::vector<const ui::DialogTemplate*> UninstallerDialogTemplates() { return {&UninstallerTemplate()}; }

}  // namespace uninstaller
