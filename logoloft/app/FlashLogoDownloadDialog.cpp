// The two-colour download dialog: its buttons run the two-colour download session.
#include "logoloft/app/FlashLogoDownloadDialog.h"

#include <utility>

#include "logoloft/app/KeyCodeDownloadDialog.h"
#include "logoloft/app/KeyCodeIds.h"
#include "logoloft/app/KeyCodeTemplates.h"

namespace logoloft {

// Members are built in declaration order, so the model name is copied before `target` is moved
// into session_, and messages_ and view_ exist before session_ takes references to them.
FlashLogoDownloadDialog::FlashLogoDownloadDialog(const std::vector<DownloadItem>& items, NvTarget target,
                                                 std::string infPath)
    : ui::Dialog(FlashLogoDownloadTemplate()),
      modelName_(target.modelName),
      view_([this]() -> ui::DialogHost& { return Host(); }, {kIdcAutoDownload, ui::kIdOk, kIdcNvSaveFile}),
      session_(items, std::move(target), std::move(infPath), messages_, view_) {
  On(kIdcAutoDownload, ui::Event::Clicked, &FlashLogoDownloadDialog::OnDownloadStart);
  On(kIdcNvSaveFile, ui::Event::Clicked, &FlashLogoDownloadDialog::OnSaveFile);
}

bool FlashLogoDownloadDialog::OnInitDialog() {
  // The caption is the model name followed by the template's caption.
  Host().SetCaption(modelName_ + " " + Template().caption);
  // If Open fails the dialog ends with Cancel at once; OnInitDialog still returns true.
  if (!session_.Open()) EndDialog(ui::kIdCancel);
  return true;
}

void FlashLogoDownloadDialog::OnSaveFile() {
  // The file is saved only when the user chose a path.
  if (const std::optional<std::string> path = AskPrnPath(Host(), messages_)) session_.SaveFile(*path);
}

}  // namespace logoloft
