// What every control of a dialog offers, whatever its kind: text, enabled, shown, focus.
#pragma once

#include <string>

namespace ui {

class DialogItem {
 public:
  virtual ~DialogItem() = default;
  virtual void SetText(const std::string& /*text*/) {}
  virtual std::string Text() const { return {}; }
  virtual void Enable(bool /*enable*/) {}
  virtual bool IsEnabled() const { return false; }
  virtual void Show(bool /*show*/) {}
  virtual bool IsVisible() const { return false; }
  // Moves the keyboard focus to the control.
  virtual void Focus() {}
  // An edit: puts the caret after the last character and scrolls it into view.
  virtual void ScrollToEnd() {}
};

}  // namespace ui
