// A progress bar: its range and position, and a step it moves by (which wraps to the start at the end).
#pragma once

#include "ui/controls/ControlKind.h"

namespace ui {

class ProgressControl : public ControlKind {
 public:
  virtual void SetRange(int /*minimum*/, int /*maximum*/) {}
  virtual void SetPos(int /*pos*/) {}
  virtual int Pos() const { return 0; }
  virtual void SetStep(int /*step*/) {}
  virtual void StepIt() {}
};

}  // namespace ui
