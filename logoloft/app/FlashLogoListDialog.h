// The flash logo list dialog (dialog 139) of the two-colour flash models: the 78 logo numbers in an
// owner-drawn list, stored ones dark blue and the others grey, "Remove All" and printing by number.
#pragma once

#include <string>

#include "logoloft/app/WindowMessages.h"
#include "logoloft/keycode/FlashLogoManager.h"
#include "ui/Dialog.h"

namespace logoloft {

class FlashLogoListDialog : public ui::Dialog {
 public:
  FlashLogoListDialog(NvTarget target, std::string infPath);
  // Ends the dialog at once when the printer's firmware fails the two-colour check.
  bool OnInitDialog() override;

 private:
  void FillList();
  void OnRemoveAll();
  void OnPrint();
  void OnPrintAll();
  void OnNoHeader() { header_ = false; }
  void OnAddHeader() { header_ = true; }
  void OnDrawEntry(const ui::ItemDrawing& drawing);
  int OnEntryHeight(int index);

  std::string modelName_;
  WindowMessages messages_{*this};
  FlashLogoManager manager_;
  bool header_ = false;
};

}  // namespace logoloft
