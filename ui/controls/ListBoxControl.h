// List boxes and drop-down combo boxes: their entries and the current one (-1 for none).
#pragma once

#include <string>

#include "ui/controls/ControlKind.h"

namespace ui {

class ListBoxControl : public ControlKind {
 public:
  virtual void Clear() {}
  // Adds an entry; returns its index (-1 when it could not be added).
  virtual int Add(const std::string& /*text*/) { return -1; }
  virtual int Count() const { return 0; }
  virtual std::string ItemText(int /*index*/) const { return {}; }
  virtual int Current() const { return -1; }
  virtual void SetCurrent(int /*index*/) {}
};

}  // namespace ui
