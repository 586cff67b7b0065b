// The descriptions of Logoloft's key-code and two-colour dialogs.
#pragma once

#include "ui/DialogTemplate.h"

namespace logoloft {

const ui::DialogTemplate& KeyCodeListTemplate();
const ui::DialogTemplate& KeyCodeDownloadTemplate();
const ui::DialogTemplate& KeyCodeEntryTemplate();
const ui::DialogTemplate& FlashLogoListTemplate();
const ui::DialogTemplate& FlashLogoDownloadTemplate();

}  // namespace logoloft
