// A sorted list box with a check box before every entry. Ticking or clearing an entry's box (a click
// on it, or the space bar) reports Event::CheckChanged with the entry's index.
#pragma once

#include <string>

#include "ui/controls/ListBoxControl.h"

namespace ui {

class CheckListControl : public ListBoxControl {
 public:
  virtual void SetChecked(int /*index*/, bool /*checked*/) {}
  virtual bool IsChecked(int /*index*/) const { return false; }
};

}  // namespace ui
