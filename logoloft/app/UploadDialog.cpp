// The upload dialog: its controls show the download session, and timer 1 paces the items.
#include "logoloft/app/UploadDialog.h"

#include <utility>

#include "logoloft/app/LogoloftIds.h"
#include "logoloft/app/LogoloftTemplates.h"

namespace logoloft {
namespace {

// The one timer the dialog runs; OnTimer ignores every other id.
constexpr int kItemTimer = 1;

}  // namespace

// session_ is given messages_, which is declared before it in the class and so is constructed
// first.
UploadDialog::UploadDialog(const std::vector<DownloadItem>& items, int modelType,
                           PrinterTarget target, std::string modelName)
    : ui::Dialog(UploadTemplate()),
      session_(items, modelType, std::move(target), messages_),
      modelName_(std::move(modelName)) {
  On(kIdcDownloadStart, ui::Event::Clicked, &UploadDialog::OnDownloadStart);
  On(kIdcSaveFile, ui::Event::Clicked, &UploadDialog::OnSaveFile);
}

bool UploadDialog::OnInitDialog() {
  Host().SetCaption(modelName_ + " " + Template().caption);
  // The bar's range is set once from the session; ShowSession only moves its position.
  Host().Progress(kIdcUploadProgress).SetRange(0, session_.ProgressMax());
  ShowSession();
  return true;
}

void UploadDialog::OnDownloadStart() {
  session_.Start();
  ShowSession();
}

void UploadDialog::OnTimer(int timerId) {
  if (timerId != kItemTimer) return;
  // The timer is killed before each tick, so a tick repeats only when ShowSession sets the timer
  // again for the session's next delay.
  Host().KillTimer(kItemTimer);
  session_.Tick();
  ShowSession();
}

void UploadDialog::ShowSession() {
  Host().Item(kIdcUploadStatus).SetText(session_.StatusText());
  Host().Progress(kIdcUploadProgress).SetPos(session_.ProgressPosition());
  const bool enabled = session_.ButtonsEnabled();
  // Start, Save File and Cancel are enabled or disabled together, as the session reports.
  for (int id : {kIdcDownloadStart, kIdcSaveFile, kIdcUploadCancel}) Host().Item(id).Enable(enabled);
  if (const std::optional<uint32_t> due = session_.NextTimerMs()) Host().SetTimer(kItemTimer, *due);
}

void UploadDialog::OnSaveFile() {
  ui::FileDialogRequest request;
  request.save = true;
  request.filter = "Print Files(*.prn)|*.prn||";
  request.defaultExtension = "*.prn";
  const std::vector<std::string> chosen = Host().ChooseFiles(request);
  // When no file is chosen, nothing is saved.
  if (chosen.empty()) return;
  session_.SaveFile(chosen.front());
}

void UploadDialog::OnDestroy() {
  // The timer is killed before the session stops, so no further Tick follows.
  Host().KillTimer(kItemTimer);
  session_.Stop();
}

}  // namespace logoloft
