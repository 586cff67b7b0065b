// Progress bars of the Windows host.
#include "ui/win32/Win32Kinds.h"

namespace ui {
namespace {

class Win32Progress : public Win32Kind<ProgressControl> {
 public:
  using Win32Kind::Win32Kind;
  // The 32-bit message takes the full int range for both ends.
  void SetRange(int minimum, int maximum) override { Send(PBM_SETRANGE32, static_cast<WPARAM>(minimum), maximum); }
  void SetPos(int pos) override { Send(PBM_SETPOS, static_cast<WPARAM>(pos)); }
  // Reads the bar's current position.
  int Pos() const override { return static_cast<int>(Send(PBM_GETPOS)); }
  void SetStep(int step) override { Send(PBM_SETSTEP, static_cast<WPARAM>(step)); }
  // Moves the bar on by the amount last given to SetStep, wrapping back to the minimum once it
  // passes the maximum.
  void StepIt() override { Send(PBM_STEPIT); }
};

}  // namespace

std::unique_ptr<Win32Control> MakeWin32Progress(Win32Dialog& dialog, const ControlEntry& entry) {
  return std::make_unique<Win32Progress>(dialog, entry);
}

}  // namespace ui
