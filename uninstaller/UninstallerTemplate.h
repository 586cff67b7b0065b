// The description of the uninstaller's window, from which its resource script is written.
#pragma once

#include <vector>

#include "ui/DialogTemplate.h"

namespace uninstaller {

const ui::DialogTemplate& UninstallerTemplate();
// Every dialog of the program, in the order its resource script lists them.
std::vector<const ui::DialogTemplate*> UninstallerDialogTemplates();

}  // namespace uninstaller
