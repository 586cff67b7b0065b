// The key-code download dialog: its buttons run the key-code download session.
#include "logoloft/app/KeyCodeDownloadDialog.h"

#include <utility>

#include "logoloft/app/KeyCodeEntryDialog.h"
#include "logoloft/app/KeyCodeIds.h"
#include "logoloft/app/KeyCodeTemplates.h"
#include "platform/os/MessageBox.h"

namespace logoloft {

// Opens the file dialog in save mode, limited to .prn files, and returns the first chosen path.
std::optional<std::string> AskPrnPath(ui::DialogHost& host, TransferMessages& messages) {
  ui::FileDialogRequest request;
  request.save = true;
  request.filter = "Print Files(*.prn)|*.prn||";
  request.defaultExtension = "*.prn";
  const std::vector<std::string> chosen = host.ChooseFiles(request);
  // The list is empty when the user cancels the file dialog.
  if (chosen.empty()) {
    messages.Show("Cancel to save file!", os::kMbOk);
    return std::nullopt;
  }
  return chosen.front();
}

// Members are built in declaration order: modelName_, messages_, view_, session_. The session
// therefore gets a messages object and a view that already exist. The view reaches the host
// through the lambda, so it is looked up only when needed, and it is given the ids of the six
// buttons.
KeyCodeDownloadDialog::KeyCodeDownloadDialog(const std::vector<DownloadItem>& items, NvTarget target)
    : ui::Dialog(KeyCodeDownloadTemplate()),
      modelName_(target.modelName),
      view_([this]() -> ui::DialogHost& { return Host(); }, {kIdcAutoDownload, kIdcUserDefinedDownload, ui::kIdOk, kIdcGetAddress, kIdcDeleteAddress,
                     kIdcNvSaveFile}),
      session_(items, std::move(target), messages_, view_) {
  On(kIdcGetAddress, ui::Event::Clicked, &KeyCodeDownloadDialog::OnGetAddress);
  On(kIdcDeleteAddress, ui::Event::Clicked, &KeyCodeDownloadDialog::OnDeleteAddress);
  On(kIdcAutoDownload, ui::Event::Clicked, &KeyCodeDownloadDialog::OnAutoDownload);
  On(kIdcUserDefinedDownload, ui::Event::Clicked, &KeyCodeDownloadDialog::OnUserDefinedDownload);
  On(kIdcNvSaveFile, ui::Event::Clicked, &KeyCodeDownloadDialog::OnSaveFile);
}

bool KeyCodeDownloadDialog::OnInitDialog() {
  // The session is opened first, and then the caption becomes the model name, a space and the
  // template caption "NV Download Manager".
  session_.Open();
  Host().SetCaption(modelName_ + " " + Template().caption);
  return true;
}

void KeyCodeDownloadDialog::OnUserDefinedDownload() {
  // The session calls this once for each logo needing a key code. It runs the entry dialog with
  // the codes already used, gives nothing when the dialog ends without OK, and otherwise gives the
  // first two typed characters. The size_t argument is ignored.
  session_.UserDefinedDownload([this](size_t, const std::vector<std::string>& used) -> std::optional<std::string> {
    KeyCodeEntryDialog entry(used);
    if (Host().RunModal(entry) != ui::kIdOk) return std::nullopt;
    return entry.KeyCode();
  });
}

void KeyCodeDownloadDialog::OnSaveFile() {
  // The session saves only when a path was chosen. A cancel has already been reported by
  // AskPrnPath.
  if (const std::optional<std::string> path = AskPrnPath(Host(), messages_)) session_.SaveFile(*path);
}

}  // namespace logoloft
