// One control of a headless dialog, kept in memory: everything a user could see or set.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/bitmap/Bitmap.h"
#include "ui/DialogHost.h"
#include "ui/DialogTemplate.h"

namespace ui {

class HeadlessDialog;

// One call on an owner-drawn entry's canvas.
struct CanvasCall {
  enum class Kind { Fill, FocusFrame, Text } kind;
  ColourRef colour = 0;
  std::string text;
};

// One drawing of an owner-drawn entry, as the dialog made it.
struct DrawnItem {
  int index = -1;
  DrawAction action = DrawAction::Entire;
  bool selected = false;
  std::vector<CanvasCall> calls;
};

struct HeadlessControl {
  ControlEntry entry;
  std::string text;
  bool enabled = true;
  bool visible = true;
  bool checked = false;
  // List views.
  std::vector<ListColumn> columns;
  std::vector<std::vector<std::string>> rows;
  std::set<int> selectedRows;
  // List boxes of every kind and combo boxes: entries, the current one, item data, check marks.
  std::vector<std::string> items;
  int currentItem = -1;
  std::vector<uint32_t> itemData;
  std::vector<bool> itemChecked;
  int itemHeight = 0;             // owner-drawn lists: the height the dialog answered
  std::vector<DrawnItem> drawn;   // owner-drawn lists: the drawings since the last paint
  // Sliders, progress bars, up-down controls.
  int minimum = 0;
  int maximum = 100;
  int pos = 0;
  int tickFrequency = 1;
  int pageSize = 1;
  int step = 10;
  std::vector<int> positions;  // progress bars: every position set or stepped to, in order
  std::array<uint8_t, 4> ipAddress{};
  // Tab controls: the tab titles and their pages.
  std::vector<std::string> tabs;
  std::vector<HeadlessDialog*> pages;
  // Owner-drawn statics and frames; bitmap and icon statics.
  std::optional<ColourRef> fillColour;
  std::optional<Bitmap> image;  // the picture of the last paint
  int resource = 0;
};

}  // namespace ui
