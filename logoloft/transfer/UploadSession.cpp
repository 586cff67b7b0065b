// The upload dialog's download: the header, then one item per timer tick with the interface's
// pacing, and the same bytes saved as a .prn file.
#include "logoloft/transfer/UploadSession.h"

#include <utility>

#include "logoloft/download/DownloadHeader.h"
#include "logoloft/download/ModelTypes.h"
#include "logoloft/download/PrnFile.h"
#include "logoloft/keycode/NvDownloadView.h"
#include "logoloft/transfer/ItemPacing.h"
#include "platform/os/Clock.h"
#include "platform/os/MessageBox.h"

namespace logoloft {

namespace {

// Only the one-colour model type waits this long, as a sleep inside Start after the header is
// written and before the first item's timer is set.
constexpr uint32_t kFsqSettleMs = 6000;
// The first item's timer is due this long after Start, counted after any settle wait.
constexpr uint32_t kFirstItemDelayMs = 1000;
// Each item after the first is due this long after the previous tick, on top of the time
// WritePaced takes for that item.
constexpr uint32_t kNextItemDelayMs = 100;

}  // namespace

UploadSession::UploadSession(const std::vector<DownloadItem>& items, int modelType,
                             PrinterTarget target, TransferMessages& messages)
    : items_(items), modelType_(modelType), target_(std::move(target)), messages_(messages) {}

void UploadSession::Show(const char* text, uint32_t type) { messages_.Show(text, type); }

// A Start during a download returns at once, so it cannot reset the count or the failure flag of
// the run in progress.
void UploadSession::Start() {
  if (sending_) return;
  // Completed() reads empty again until this run finishes, so the dialog cannot show the result of
  // an earlier run.
  completed_.reset();
  anyItemFailed_ = false;
  // An empty item list and a header that cannot be built both end at the image list error, before
  // any connection is opened.
  const EncodedBytes header = items_.empty() ? std::nullopt : DownloadHeader(modelType_, items_.size());
  if (!header) {
    Show(kImageListErrorText);
    return;
  }
  if (!connection_.Open(target_, kOpenPortFailedText, messages_)) return;
  const uint32_t length = static_cast<uint32_t>(header->size());
  // A partial header write counts as a failure: the connection is closed, and the next Start opens
  // it again.
  if (connection_.Write(header->data(), length) != static_cast<int>(length)) {
    connection_.Close();
    Show("ERROR: Failed to write data!");
    return;
  }
  // The count is reset only once the header has gone out, so a failed Start keeps the previous
  // progress position.
  sentCount_ = 0;
  sending_ = true;
  if (modelType_ == kModelTypeOneColour) os::Sleep(kFsqSettleMs);
  nextTimerMs_ = kFirstItemDelayMs;
}

void UploadSession::Tick() {
  // Clearing first means no timer is due unless the code below sets one; after Finish none is set,
  // so the timer stops.
  nextTimerMs_.reset();
  if (!sending_) return;
  // Finishing takes a tick of its own: with 3 items, ticks 1 to 3 send them and tick 4 finishes.
  if (sentCount_ == items_.size()) {
    Finish();
    return;
  }
  // A failed item does not stop the run; the later items still go out, and the run ends as
  // "Download Failed!".
  if (!SendItem(sentCount_)) anyItemFailed_ = true;
  ++sentCount_;
  nextTimerMs_ = kNextItemDelayMs;
}

bool UploadSession::SendItem(size_t index) {
  const DownloadItem& item = items_[index];
  // The status names the item before its bytes are written.
  statusText_ = DownloadProgressText(item.name, index, items_.size());
  // WritePaced splits the item's bytes by the interface's pacing and hands each piece to the
  // connection's Write.
  return WritePaced(item.data, PacingFor(target_.interfaceKind),
                    [this](const uint8_t* data, uint32_t count) {
                      return connection_.Write(data, count);
                    });
}

void UploadSession::Finish() {
  sending_ = false;
  completed_ = !anyItemFailed_;
  connection_.Close();
  Show(*completed_ ? "Download Completed!" : "Download Failed!");
}

// Stop shows no message and leaves Completed() unchanged.
void UploadSession::Stop() {
  nextTimerMs_.reset();
  sending_ = false;
  connection_.Close();
}

// Saving does not look at sending_ or the connection, so it works whether or not a download is
// running.
bool UploadSession::SaveFile(const std::string& path) {
  const PrnSaveResult saved = SavePrnFile(path, modelType_, items_);
  if (!saved.ok()) {
    Show(saved.refusal->reason.c_str());
    return false;
  }
  Show("Print files Save finished", os::kMbOk | os::kMbIconExclamation);
  return true;
}

}  // namespace logoloft
