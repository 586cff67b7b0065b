// The two-colour download dialog's work.
#include "logoloft/keycode/FlashLogoDownloadSession.h"

#include <utility>

#include "logoloft/catalogue/CommonKeys.h"
#include "logoloft/download/ModelTypes.h"
#include "logoloft/keycode/NvCommands.h"
#include "logoloft/keycode/NvQueries.h"
#include "platform/os/Clock.h"
#include "platform/os/MessageBox.h"

namespace logoloft {

namespace {

// After a TCP download the session waits this long per logo before reporting, e.g. 3 logos wait
// 3000 ms.
constexpr uint32_t kTcpSettlePerLogoMs = 1000;
// Progress position once the header is sent, halfway to the first item's 10.
constexpr int kHeaderSentPos = 5;

}  // namespace

FlashLogoDownloadSession::FlashLogoDownloadSession(const std::vector<DownloadItem>& items, NvTarget target,
                                                   std::string infPath, TransferMessages& messages,
                                                   NvDownloadView& view)
    : items_(items), channel_(std::move(target), messages), infPath_(std::move(infPath)), view_(view) {}

bool FlashLogoDownloadSession::Open() {
  if (!CheckFirmware(channel_, true)) return false;
  view_.ShowProgressText("Ready downloading.");
  return true;
}

// Closes the channel, shows text if given, and gives the controls back; nullptr shows no message.
void FlashLogoDownloadSession::EndEarly(const char* text) {
  channel_.Close();
  if (text != nullptr) channel_.Messages().Show(text, os::kMbOk);
  view_.EnableControls(true);
}

bool FlashLogoDownloadSession::Start() {
  const FlashTotals totals = SumFlashItems(items_);
  // Ten progress units per item: 4 items give a range of 40, and item i ends at 10 · (i + 1).
  view_.SetProgressRange(10 * static_cast<int>(totals.count));
  view_.SetProgressPos(0);
  view_.EnableControls(false);
  if (!channel_.Open(true)) {
    EndEarly(nullptr);
    return false;
  }
  // The header carries the item count and the sum of the block lengths taken from SumFlashItems.
  const EncodedBytes header = FlashDownloadHeader(totals.count, totals.sum);
  if (!header || !channel_.WritePaced(*header, &view_)) {
    EndEarly("ERROR: Failed to write image data!");
    return false;
  }
  view_.SetProgressPos(kHeaderSentPos);
  for (size_t i = 0; i < items_.size(); ++i) {
    // On USB the channel is closed and reopened before each block.
    if (channel_.UsesUsb()) {
      channel_.Close();
      if (!channel_.Open(true)) {
        EndEarly(nullptr);
        return false;
      }
    }
    // An empty block stops the download with the image list error.
    if (items_[i].data.empty()) {
      EndEarly(kImageListErrorText);
      return false;
    }
    if (!channel_.WritePaced(items_[i].data, &view_)) {
      EndEarly(kImageWriteErrorText);
      return false;
    }
    view_.ShowProgressText(DownloadProgressText(items_[i].name, i, items_.size()));
    view_.SetProgressPos(10 * static_cast<int>(i + 1));
  }
  channel_.Close();
  if (channel_.UsesTcp()) os::Sleep(static_cast<uint32_t>(items_.size()) * kTcpSettlePerLogoMs);
  // The image count is written to the .inf file only after every block has been sent.
  WriteImageCount(infPath_, static_cast<int>(items_.size()));
  channel_.Messages().Show(kDownloadFinishedText, os::kMbOk | os::kMbIconExclamation);
  view_.EnableControls(true);
  return true;
}

bool FlashLogoDownloadSession::SaveFile(const std::string& path) {
  return SaveNvPrnFile(path, kModelTypeFlashLogo, items_, channel_.Messages());
}

}  // namespace logoloft
