// The key-code entry dialog: "OK" takes the typed key code unless it is one already in use.
#include "logoloft/app/KeyCodeEntryDialog.h"

#include <algorithm>
#include <utility>

#include "logoloft/app/KeyCodeIds.h"
#include "logoloft/app/KeyCodeTemplates.h"
#include "logoloft/transfer/TransferMessages.h"
#include "platform/os/MessageBox.h"

namespace logoloft {

KeyCodeEntryDialog::KeyCodeEntryDialog(std::vector<std::string> used)
    : ui::Dialog(KeyCodeEntryTemplate()), used_(std::move(used)) {}

bool KeyCodeEntryDialog::OnInitDialog() {
  Host().Item(kIdcKeyCodeEdit).SetText("00");
  return true;
}

void KeyCodeEntryDialog::OnOK() {
  const std::string typed = Host().Item(kIdcKeyCodeEdit).Text();
  if (std::find(used_.begin(), used_.end(), typed) != used_.end()) {
    MessageBox("ERROR: Exists address!", kLogoloftCaption, os::kMbOk);
    return;
  }
  keyCode_ = typed.substr(0, 2);
  EndDialog(ui::kIdOk);
}

}  // namespace logoloft
