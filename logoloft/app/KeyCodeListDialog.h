// The key-code list dialog (dialog 132) of the key-code models: lists the key codes stored in the
// printer, removes one or all, prints one, all or a typed key code.
#pragma once

#include "logoloft/app/WindowMessages.h"
#include "logoloft/keycode/KeyCodeManager.h"
#include "ui/Dialog.h"

namespace logoloft {

class KeyCodeListDialog : public ui::Dialog {
 public:
  explicit KeyCodeListDialog(NvTarget target);
  bool OnInitDialog() override;

 private:
  void OnGetAddressList();
  void OnRemove();
  void OnRemoveAll();
  void OnPrint();
  void OnPrintAll();
  void OnCustomPrint();
  // "Remove", "Remove All" and "Print".
  void EnableListButtons(bool enable);

  std::string modelName_;
  WindowMessages messages_{*this};
  KeyCodeManager manager_;
};

}  // namespace logoloft
