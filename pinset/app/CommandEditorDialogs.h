// The command test editor's three small dialogs: a line spacing value ("Select Range(0~255)"),
// a code page ("Select Codepage") and an NV image address ("Select Address").
#pragma once

#include <string>

#include "ui/Dialog.h"

namespace pinset {

class SelectRangeDialog : public ui::Dialog {
 public:
  SelectRangeDialog();
  bool OnInitDialog() override;
  void OnOK() override;
  // After OK: "Default Line Spacing" ticked, and the number typed (which may pass 255).
  bool DefaultSpacing() const { return defaultSpacing_; }
  int Value() const { return value_; }

 private:
  void OnDefaultToggled();
  bool defaultSpacing_ = false;
  int value_ = 0;
};

class SelectCodepageDialog : public ui::Dialog {
 public:
  SelectCodepageDialog();
  bool OnInitDialog() override;
  void OnOK() override;
  // After OK: the ESC t value of the chosen code page.
  int Value() const { return value_; }

 private:
  int value_ = 0;
};

class SelectAddressDialog : public ui::Dialog {
 public:
  SelectAddressDialog();
  bool OnInitDialog() override;
  void OnOK() override;
  // After OK: the text of the list's field, chosen or typed.
  const std::string& Address() const { return address_; }

 private:
  std::string address_;
};

}  // namespace pinset
