// The key-code entry dialog (dialog 138, "Set NV Image Address"): asks for the key code of one logo
// of a user-defined download and refuses one already in use.
#pragma once

#include <string>
#include <vector>

#include "ui/Dialog.h"

namespace logoloft {

class KeyCodeEntryDialog : public ui::Dialog {
 public:
  explicit KeyCodeEntryDialog(std::vector<std::string> used);
  bool OnInitDialog() override;
  void OnOK() override;
  // The key code entered (its first two characters), once the dialog ended with OK.
  const std::string& KeyCode() const { return keyCode_; }

 private:
  std::vector<std::string> used_;
  std::string keyCode_;
};

}  // namespace logoloft
