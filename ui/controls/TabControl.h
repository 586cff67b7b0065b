// A tab control whose tabs each show a page: a window of its own (a dialog class with its own
// controls and handlers, described as WindowKind::ChildPage) placed over the tab's display area.
// Only the page of the selected tab is shown. The user's choice of a tab shows its page, then
// reports Event::SelectionChanged with the tab's index to the dialog that holds the tab control.
#pragma once

#include <string>

#include "ui/controls/ControlKind.h"

namespace ui {

class Dialog;

class TabControl : public ControlKind {
 public:
  // Adds a tab and makes `page` its page; the page lives as long as the window. Returns the tab's
  // index (-1 when the page could not be made). The first page added is shown.
  virtual int AddPage(const std::string& /*title*/, Dialog& /*page*/) { return -1; }
  virtual int Count() const { return 0; }
  virtual int Current() const { return -1; }
  // Selects a tab and shows its page, without reporting it.
  virtual void Select(int /*index*/) {}
};

}  // namespace ui
