// Drawing for the Windows host: pictures inside frames, and the canvas an owner-drawn entry is
// drawn on.
#pragma once

#include <windows.h>

#include "platform/bitmap/Bitmap.h"
#include "ui/controls/OwnerDrawListControl.h"

namespace ui {

// The control's rectangle in its dialog's client coordinates.
RECT ClientRectOf(HWND dialog, HWND control);

// Draws `image` at the top-left of the frame rectangle `frame` (client coordinates of `dialog`),
// inside its border and below its label: on the paint in progress, else at once on the window.
void DrawInFrame(HWND dialog, HDC paintDc, const RECT& frame, const Bitmap& image);

// An owner-drawn entry's canvas over WM_DRAWITEM's device context and rectangle.
class GdiCanvas : public ItemCanvas {
 public:
  GdiCanvas(HDC dc, const RECT& rect) : dc_(dc), rect_(rect) {}
  void Fill(ColourRef colour) override;
  void FocusFrame() override;
  // The text colour and background mode are put back afterwards.
  void Text(const std::string& text, ColourRef colour) override;
  ColourRef System(SystemColour which) const override;

 private:
  HDC dc_;
  RECT rect_;
};

}  // namespace ui
