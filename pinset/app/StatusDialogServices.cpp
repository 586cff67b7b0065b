// The status dialog's hooks as they are until the status files and the font download are built.
#include "pinset/app/StatusDialogServices.h"

#include "platform/os/MessageBox.h"

namespace pinset {

std::unique_ptr<FontDownload> StatusDialogServices::StartFontDownload(FontDownloadOwner& owner, int /*position*/) {
  os::MessageBoxA(owner.Window().Owner(), "The font download is not built in this version of Pinset.",
                  kProgramTitle, os::kMbOk | os::kMbIconInformation);
  return nullptr;
}

}  // namespace pinset
