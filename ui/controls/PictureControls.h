// The controls that show pictures: a swatch filled with one colour, a frame the window draws a
// picture in, and statics that show a bitmap or icon resource of the program.
#pragma once

#include "platform/bitmap/Bitmap.h"
#include "ui/controls/ControlKind.h"

namespace ui {

class SwatchControl : public ControlKind {
 public:
  virtual void SetFill(ColourRef /*colour*/) {}
};

class FrameControl : public ControlKind {
 public:
  // The inner width in pixels.
  virtual int Width() const { return 0; }
  // Draws the picture at the frame's top-left, inside its border and below its label: from the
  // paint handler, or at once from another handler until the next paint.
  virtual void Draw(const Bitmap& /*image*/) {}
};

// Icon numbers from kSystemIconFirst on are the system's own icons (warning, information, ...).
constexpr int kSystemIconFirst = 32512;

class PictureControl : public ControlKind {
 public:
  // Shows resource `id` (a bitmap for a bitmap static, an icon for an icon static).
  virtual void Show(int /*resourceId*/) {}
  virtual int Shown() const { return 0; }
};

}  // namespace ui
