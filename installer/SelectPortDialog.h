// "Select Port Type": one radio group of the seven ports, LPT1 chosen at first; "&Next" confirms.
#pragma once

#include "ui/Dialog.h"

namespace installer {

class SelectPortDialog : public ui::Dialog {
 public:
  SelectPortDialog();
  bool OnInitDialog() override;
  void OnOK() override;
  // The chosen port's code (1000 + its place in the group), set when "&Next" was pressed.
  int PortCode() const { return portCode_; }

 private:
  int portCode_ = -1;
};

}  // namespace installer
