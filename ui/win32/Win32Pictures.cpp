// The picture controls of the Windows host: swatches (owner-drawn statics filled with one colour),
// frames the window draws a picture in, and statics showing a bitmap or icon resource.
#include <algorithm>
#include <optional>

#include "ui/FrameInset.h"
#include "ui/win32/Win32Kinds.h"
#include "ui/win32/Win32Painting.h"

namespace ui {
namespace {

class Win32Swatch : public Win32Kind<SwatchControl> {
 public:
  using Win32Kind::Win32Kind;
  bool DrawItem(const DRAWITEMSTRUCT& item) override {
    if (item.CtlType != ODT_STATIC) return false;
    // Until SetFill is called, the swatch is painted in the button-face colour.
    HBRUSH brush = CreateSolidBrush(fill_ ? static_cast<COLORREF>(*fill_) : GetSysColor(COLOR_BTNFACE));
    FillRect(item.hDC, &item.rcItem, brush);
    DeleteObject(brush);
    // Every static draw is reported as handled.
    return true;
  }
  void SetFill(ColourRef colour) override {
    fill_ = colour;
    // Invalidating with erase makes the control repaint in the new colour.
    if (HWND c = Handle()) InvalidateRect(c, nullptr, TRUE);
  }

 private:
  std::optional<ColourRef> fill_;
};

class Win32Frame : public Win32Kind<FrameControl> {
 public:
  using Win32Kind::Win32Kind;
  // The width inside the frame's insets, never below 0.
  int Width() const override {
    const RECT r = ClientRectOf(dialog_.Window(), Handle());
    return std::max(0, static_cast<int>(r.right - r.left) - kFrameInsetLeft - kFrameInsetRight);
  }
  void Draw(const Bitmap& image) override {
    // Nothing is drawn when the frame has no window.
    if (HWND frame = Handle()) DrawInFrame(dialog_.Window(), dialog_.PaintDc(), ClientRectOf(dialog_.Window(), frame), image);
  }
};

class Win32Picture : public Win32Kind<PictureControl> {
 public:
  using Win32Kind::Win32Kind;
  void Init() override {
    // A resource number of 0 means no image at start.
    if (entry_.resource != 0) Show(entry_.resource);
  }
  void Show(int resourceId) override {
    const bool icon = entry_.cls == ControlClass::IconStatic;
    // The system's icons come from no module; the program's own from its file.
    HINSTANCE module = icon && resourceId >= kSystemIconFirst ? nullptr : GetModuleHandleA(nullptr);
    HANDLE image = LoadImageA(module, MAKEINTRESOURCEA(resourceId), icon ? IMAGE_ICON : IMAGE_BITMAP, 0, 0,
                              LR_DEFAULTSIZE | (module ? 0 : LR_SHARED));
    // If loading fails, the current image and Shown() stay as they were.
    if (!image) return;
    HANDLE old = reinterpret_cast<HANDLE>(
        Send(STM_SETIMAGE, icon ? IMAGE_ICON : IMAGE_BITMAP, reinterpret_cast<LPARAM>(image)));
    // A bitmap that is replaced is deleted.
    if (old && !icon) DeleteObject(old);
    // Only a successful load changes this, so Shown() is 0 until the first one.
    shown_ = resourceId;
  }
  int Shown() const override { return shown_; }

 private:
  int shown_ = 0;
};

}  // namespace

std::unique_ptr<Win32Control> MakeWin32Swatch(Win32Dialog& dialog, const ControlEntry& entry) {
  return std::make_unique<Win32Swatch>(dialog, entry);
}
std::unique_ptr<Win32Control> MakeWin32Frame(Win32Dialog& dialog, const ControlEntry& entry) {
  return std::make_unique<Win32Frame>(dialog, entry);
}
std::unique_ptr<Win32Control> MakeWin32Picture(Win32Dialog& dialog, const ControlEntry& entry) {
  return std::make_unique<Win32Picture>(dialog, entry);
}

}  // namespace ui
