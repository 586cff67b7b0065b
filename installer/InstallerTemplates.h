// The descriptions of the installer's windows, from which its resource script is written.
#pragma once

#include <vector>

#include "ui/DialogTemplate.h"

namespace installer {

const ui::DialogTemplate& ProgressTemplate();
const ui::DialogTemplate& SelectPortTemplate();
// Every dialog of the program, in the order its resource script lists them.
std::vector<const ui::DialogTemplate*> InstallerDialogTemplates();

}  // namespace installer
