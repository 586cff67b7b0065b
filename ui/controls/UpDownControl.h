// Up-down arrows beside the control before them (their buddy), which shows the position as a
// number. Every step the user asks for is first put to Dialog::OnSpin, which may refuse it.
#pragma once

#include "ui/controls/ControlKind.h"

namespace ui {

class UpDownControl : public ControlKind {
 public:
  virtual void SetRange(int /*minimum*/, int /*maximum*/) {}
  virtual void SetPos(int /*pos*/) {}
  virtual int Pos() const { return 0; }
};

}  // namespace ui
