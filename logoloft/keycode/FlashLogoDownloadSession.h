// The two-colour download dialog's work: the firmware check at opening, the download of every logo
// as one numbered set behind the download header, the stored count in NV.inf, and the .prn save.
#pragma once

#include <string>
#include <vector>

#include "logoloft/download/DownloadItems.h"
#include "logoloft/keycode/NvChannel.h"
#include "logoloft/keycode/NvDownloadView.h"

namespace logoloft {

class FlashLogoDownloadSession {
 public:
  // `items` belong to the main window and must outlive the session.
  FlashLogoDownloadSession(const std::vector<DownloadItem>& items, NvTarget target, std::string infPath,
                           TransferMessages& messages, NvDownloadView& view);

  // The firmware check of the opening (paced); false when the dialog is to end at once.
  bool Open();
  // "Download Start".
  bool Start();
  // "Save File.." to `path`: the blocks unchanged, without a header.
  bool SaveFile(const std::string& path);

 private:
  void EndEarly(const char* text);

  const std::vector<DownloadItem>& items_;
  NvChannel channel_;
  std::string infPath_;
  NvDownloadView& view_;
};

}  // namespace logoloft
