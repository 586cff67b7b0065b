// What the key-code and two-colour download dialogs show while they work: the progress bar and
// text, the free memory, the used key codes and whether their buttons may be pressed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "logoloft/download/DownloadItems.h"
#include "logoloft/keycode/NvChannel.h"

namespace logoloft {

class NvDownloadView : public ProgressSteps {
 public:
  virtual void SetProgressRange(int maximum) = 0;
  virtual void SetProgressPos(int pos) = 0;
  virtual void ShowProgressText(const std::string& text) = 0;
  // The buttons that are disabled while a download runs.
  virtual void EnableControls(bool enable) = 0;
  // Key-code dialog only: the free memory and the used key codes.
  virtual void ShowFreeMemory(int32_t /*bytes*/) {}
  virtual void ShowUsedCodes(const std::vector<std::string>& /*codes*/) {}
};

// "Downloding... NAME ( i / n ) " for the entry at `index` (from 0) of `count`.
std::string DownloadProgressText(const std::string& name, size_t index, size_t count);

// "Save File.." of the download dialogs: the .prn contents of `modelType` written to `path`, then
// "Print files Save finished", or the reason nothing was written.
bool SaveNvPrnFile(const std::string& path, int modelType, const std::vector<DownloadItem>& items,
                   TransferMessages& messages);

// The messages the download dialogs share.
constexpr const char* kImageWriteErrorText = "Error to write image data!";
constexpr const char* kDownloadFinishedText = "Image download finished!";

}  // namespace logoloft
