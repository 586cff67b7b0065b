// Check boxes and radio buttons: their check mark.
#pragma once

#include "ui/controls/ControlKind.h"

namespace ui {

class ButtonControl : public ControlKind {
 public:
  virtual void SetCheck(bool /*checked*/) {}
  virtual bool IsChecked() const { return false; }
};

}  // namespace ui
