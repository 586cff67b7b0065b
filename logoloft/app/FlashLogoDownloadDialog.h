// The two-colour download dialog (dialog 140, "Two Color Image download..."): checks the firmware
// when it opens, downloads every logo behind the download header and saves the blocks to a file.
#pragma once

#include <string>
#include <vector>

#include "logoloft/app/DialogDownloadView.h"
#include "logoloft/app/WindowMessages.h"
#include "logoloft/keycode/FlashLogoDownloadSession.h"
#include "ui/Dialog.h"

namespace logoloft {

class FlashLogoDownloadDialog : public ui::Dialog {
 public:
  // `items` belong to the main window and must outlive the dialog.
  FlashLogoDownloadDialog(const std::vector<DownloadItem>& items, NvTarget target, std::string infPath);
  // Ends the dialog at once when the firmware fails the two-colour check.
  bool OnInitDialog() override;

 private:
  void OnDownloadStart() { session_.Start(); }
  void OnSaveFile();

  std::string modelName_;
  WindowMessages messages_{*this};
  DialogDownloadView view_;
  FlashLogoDownloadSession session_;
};

}  // namespace logoloft
