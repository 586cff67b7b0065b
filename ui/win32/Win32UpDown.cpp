// Up-down controls of the Windows host: UDN_DELTAPOS puts every step to the dialog, whose refusal
// is the notification's answer (non-zero keeps the position).
#include "ui/win32/Win32Kinds.h"

namespace ui {
namespace {

class Win32UpDown : public Win32Kind<UpDownControl> {
 public:
  using Win32Kind::Win32Kind;
  bool Notify(const NMHDR& header, LRESULT& answer) override {
    if (header.code != UDN_DELTAPOS) return false;
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    answer = dialog_.Runs().AllowSpin(entry_.id, change.iPos, change.iDelta) ? 0 : 1;
    return true;
  }
  void SetRange(int minimum, int maximum) override {
    Send(UDM_SETRANGE32, static_cast<WPARAM>(minimum), maximum);
  }
  void SetPos(int pos) override {
    Win32Dialog::Quiet quiet(dialog_);
    Send(UDM_SETPOS32, 0, pos);
  }
  int Pos() const override { return static_cast<int>(Send(UDM_GETPOS32)); }
};

}  // namespace

std::unique_ptr<Win32Control> MakeWin32UpDown(Win32Dialog& dialog, const ControlEntry& entry) {
  return std::make_unique<Win32UpDown>(dialog, entry);
}

}  // namespace ui
