// A list box whose entries the dialog draws: every entry has a text and a number of its own (its
// item data). The dialog answers the entries' height (Dialog::OnItemHeight) and draws each entry
// when asked (Dialog::OnDrawItem) on the canvas it is given.
#pragma once

#include <cstdint>
#include <string>

#include "platform/bitmap/Bitmap.h"
#include "ui/controls/ListBoxControl.h"

namespace ui {

class OwnerDrawListControl : public ListBoxControl {
 public:
  virtual void SetItemData(int /*index*/, uint32_t /*data*/) {}
  virtual uint32_t ItemData(int /*index*/) const { return 0; }
};

// The colours of the system that a drawing takes.
enum class SystemColour { Window, WindowText, Highlight, HighlightText, GrayText };

// Where an entry is drawn: the entry's own rectangle.
class ItemCanvas {
 public:
  virtual ~ItemCanvas() = default;
  virtual void Fill(ColourRef colour) = 0;
  // The dotted focus frame; drawing it again removes it.
  virtual void FocusFrame() = 0;
  // One line of text with a transparent background, centred from top to bottom, from the left.
  virtual void Text(const std::string& text, ColourRef colour) = 0;
  virtual ColourRef System(SystemColour which) const = 0;
};

// What a drawing of one entry is for.
enum class DrawAction { Entire, Selection, Focus };

struct ItemDrawing {
  int index = -1;  // -1: an empty list that only shows its focus
  std::string text;
  uint32_t data = 0;
  DrawAction action = DrawAction::Entire;
  bool selected = false;
  bool focused = false;
  bool disabled = false;
  ItemCanvas* canvas = nullptr;
};

}  // namespace ui
