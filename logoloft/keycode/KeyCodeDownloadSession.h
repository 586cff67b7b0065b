// The key-code download dialog's work: the used key codes and free memory, delete-all, downloads
// under automatic or typed key codes with the interface's pacing, and the .prn save. The dialog
// (or a host tool) shows what the session reports through its view.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "logoloft/download/DownloadItems.h"
#include "logoloft/encoders/RasterLogo.h"
#include "logoloft/keycode/NvChannel.h"
#include "logoloft/keycode/NvDownloadView.h"

namespace logoloft {

// The free memory when the printer cannot be asked, and at the start of every download.
constexpr int32_t kFullNvGraphicsMemory = 262144;

// Asks the user for the key code of entry `index` given the used codes; nothing when cancelled.
using KeyCodeAsker =
    std::function<std::optional<std::string>(size_t index, const std::vector<std::string>& used)>;

class KeyCodeDownloadSession {
 public:
  // The session works on its own copy of the items: the chosen key codes are written into them.
  KeyCodeDownloadSession(std::vector<DownloadItem> items, NvTarget target, TransferMessages& messages,
                         NvDownloadView& view);

  // Opening: the used key codes and the remaining capacity, unless the model tells nothing over USB.
  void Open();
  // "Get Address".
  void GetAddress();
  // "Delete Address": true when the delete-all command went out.
  bool DeleteAddress();
  // "Auto Address Download": deletes all, then sends every entry under "00", "01", ...
  bool AutoDownload();
  // "User Defined Address \r\nDownload": every entry under the code `ask` gives for it.
  bool UserDefinedDownload(const KeyCodeAsker& ask);
  // "Save File.." to `path`: the blocks with the automatic key codes, nothing else.
  bool SaveFile(const std::string& path);

  int32_t FreeMemory() const { return freeMemory_; }
  const std::vector<std::string>& UsedCodes() const { return usedCodes_; }
  const std::vector<DownloadItem>& Items() const { return items_; }

 private:
  void ReadUsedCodes();
  void SetFreeMemory(int32_t bytes);
  // Steps 3 and 4 of a download: progress, free memory, controls, channel.
  bool BeginDownload();
  // Sends every entry under the code `codeFor` gives; false when the download ended early.
  bool SendEntries(const std::function<std::optional<KeyCode>(size_t index)>& codeFor);
  void EndEarly(const char* text);
  void FinishDownload();

  std::vector<DownloadItem> items_;
  NvChannel channel_;
  NvDownloadView& view_;
  std::vector<std::string> usedCodes_;
  int32_t freeMemory_ = 0;
};

}  // namespace logoloft
