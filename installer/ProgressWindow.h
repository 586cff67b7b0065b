// The installer's progress window: shows the driver's version, and does the whole of the program's
// work inside the first tick of a 1 ms timer; the program ends when the work is done. The user
// cannot close it.
#pragma once

#include "ui/Dialog.h"

namespace installer {

class ProgressWindow : public ui::Dialog {
 public:
  ProgressWindow();
  bool OnInitDialog() override;
  void OnTimer(int timerId) override;
  // The close box and the Escape key do nothing: the work ends the window.
  void OnCancel() override {}

 private:
  // Runs "Select Port Type": the port code, or -1 when it was left another way.
  int AskPort();
};

}  // namespace installer
