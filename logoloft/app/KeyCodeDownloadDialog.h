// The key-code download dialog (dialog 133, "NV Download Manager"): used key codes and free memory,
// "Get Address", "Delete Address", automatic and user-defined downloads, and "Save File..".
#pragma once

#include <string>
#include <vector>

#include "logoloft/app/DialogDownloadView.h"
#include "logoloft/app/WindowMessages.h"
#include "logoloft/keycode/KeyCodeDownloadSession.h"
#include "ui/Dialog.h"

namespace logoloft {

class KeyCodeDownloadDialog : public ui::Dialog {
 public:
  KeyCodeDownloadDialog(const std::vector<DownloadItem>& items, NvTarget target);
  bool OnInitDialog() override;

 private:
  void OnGetAddress() { session_.GetAddress(); }
  void OnDeleteAddress() { session_.DeleteAddress(); }
  void OnAutoDownload() { session_.AutoDownload(); }
  void OnUserDefinedDownload();
  void OnSaveFile();

  std::string modelName_;
  WindowMessages messages_{*this};
  DialogDownloadView view_;
  KeyCodeDownloadSession session_;
};

// "Save File.." of both download dialogs: the chosen .prn path, or nothing (after "Cancel to save
// file!") when the user cancels.
std::optional<std::string> AskPrnPath(ui::DialogHost& host, TransferMessages& messages);

}  // namespace logoloft
