// The descriptions of the command test editor and its small dialogs: the one source of their
// resource script and of the headless dialogs.
#pragma once

#include <vector>

#include "ui/DialogTemplate.h"

namespace pinset {

const ui::DialogTemplate& CommandTestEditorTemplate();
const ui::DialogTemplate& SelectRangeTemplate();
const ui::DialogTemplate& SelectCodepageTemplate();
const ui::DialogTemplate& SelectAddressTemplate();

// The four of them, in the order their resource script lists them.
std::vector<const ui::DialogTemplate*> CommandEditorDialogTemplates();

}  // namespace pinset
