// Edits of the Windows host: a change of their text is an event.
#include "ui/win32/Win32Kinds.h"

namespace ui {
namespace {

class Win32Edit : public Win32Control {
 public:
  using Win32Control::Win32Control;
  void Init() override {
    if (entry_.maxChars > 0) Send(EM_LIMITTEXT, static_cast<WPARAM>(entry_.maxChars));
  }
  void Command(int code) override {
    if (code == EN_CHANGE) dialog_.Dispatch(entry_.id, Event::TextChanged);
  }
  void ScrollToEnd() override {
    const LRESULT length = Send(WM_GETTEXTLENGTH);
    Send(EM_SETSEL, static_cast<WPARAM>(length), static_cast<LPARAM>(length));
    Send(EM_SCROLLCARET);
  }
};

}  // namespace

std::unique_ptr<Win32Control> MakeWin32Edit(Win32Dialog& dialog, const ControlEntry& entry) {
  return std::make_unique<Win32Edit>(dialog, entry);
}

}  // namespace ui
