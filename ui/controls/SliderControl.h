// A slider: its range, tick and page steps, and the thumb's position.
#pragma once

#include "ui/controls/ControlKind.h"

namespace ui {

class SliderControl : public ControlKind {
 public:
  virtual void SetRange(int /*minimum*/, int /*maximum*/) {}
  virtual void SetSteps(int /*tickFrequency*/, int /*pageSize*/) {}
  virtual void SetPos(int /*pos*/) {}
  virtual int Pos() const { return 0; }
};

}  // namespace ui
