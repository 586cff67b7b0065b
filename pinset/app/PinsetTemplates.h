// The descriptions of Pinset's own dialogs: the one source of the resource script and of the
// headless dialogs.
#pragma once

#include <vector>

#include "ui/DialogTemplate.h"

namespace pinset {

const ui::DialogTemplate& MainDialogTemplate();
const ui::DialogTemplate& AboutTemplate();
// The status dialog, its two setting pages and its waiting window.
const ui::DialogTemplate& StatusDialogTemplate();
const ui::DialogTemplate& MemorySwitchPageTemplate();
const ui::DialogTemplate& PrinterSettingPageTemplate();
const ui::DialogTemplate& WaitWindowTemplate();

// Every one of them, in the order the resource script lists them.
std::vector<const ui::DialogTemplate*> PinsetDialogTemplates();

}  // namespace pinset
