// Buttons, check boxes and radio buttons of the Windows host: clicks and check marks.
#include "ui/win32/Win32Kinds.h"

namespace ui {
namespace {

class Win32Button : public Win32Kind<ButtonControl> {
 public:
  using Win32Kind::Win32Kind;
  void Command(int code) override {
    if (code == BN_CLICKED) dialog_.Dispatch(entry_.id, Event::Clicked);
  }
  void SetCheck(bool checked) override {
    Win32Dialog::Quiet quiet(dialog_);
    Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
  }
  bool IsChecked() const override { return Send(BM_GETCHECK) == BST_CHECKED; }
};

}  // namespace

std::unique_ptr<Win32Control> MakeWin32Button(Win32Dialog& dialog, const ControlEntry& entry) {
  return std::make_unique<Win32Button>(dialog, entry);
}

}  // namespace ui
