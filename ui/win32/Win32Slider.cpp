// Sliders of the Windows host: the thumb let go (or moved with the keyboard) is an event.
#include "ui/win32/Win32Kinds.h"

namespace ui {
namespace {

class Win32Slider : public Win32Kind<SliderControl> {
 public:
  using Win32Kind::Win32Kind;
  void Scroll(int code) override {
    if (code == TB_ENDTRACK) dialog_.Dispatch(entry_.id, Event::SliderReleased);
  }
  void SetRange(int minimum, int maximum) override {
    Send(TBM_SETRANGEMIN, FALSE, minimum);
    Send(TBM_SETRANGEMAX, TRUE, maximum);
  }
  void SetSteps(int tickFrequency, int pageSize) override {
    Send(TBM_SETTICFREQ, static_cast<WPARAM>(tickFrequency));
    Send(TBM_SETPAGESIZE, 0, pageSize);
  }
  void SetPos(int pos) override { Send(TBM_SETPOS, TRUE, pos); }
  int Pos() const override { return static_cast<int>(Send(TBM_GETPOS)); }
};

}  // namespace

std::unique_ptr<Win32Control> MakeWin32Slider(Win32Dialog& dialog, const ControlEntry& entry) {
  return std::make_unique<Win32Slider>(dialog, entry);
}

}  // namespace ui
