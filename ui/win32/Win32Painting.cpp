// Drawing for the Windows host: pictures inside frames and the owner-drawn entries' canvas.
#include "ui/win32/Win32Painting.h"

#include <algorithm>
#include <vector>

#include "ui/FrameInset.h"

namespace ui {
namespace {

// A colour reference as a 32-bit DIB pixel (blue in the lowest byte).
DWORD DibPixel(ColourRef c) { return static_cast<DWORD>(BlueOf(c) | (GreenOf(c) << 8) | (RedOf(c) << 16)); }

}  // namespace

// A null control gives an all-zero rectangle. Otherwise both screen corners are mapped into the
// dialog's client coordinates.
RECT ClientRectOf(HWND dialog, HWND control) {
  RECT r{};
  if (!control) return r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void DrawInFrame(HWND dialog, HDC paintDc, const RECT& r, const Bitmap& image) {
  // An empty image draws nothing and takes no device context.
  if (image.width <= 0 || image.height <= 0) return;
  // Without a paint in progress, the window's device context is taken here and released at the
  // end.
  HDC dc = paintDc ? paintDc : GetDC(dialog);
  // Each pixel is rewritten into the DIB's byte order.
  std::vector<DWORD> pixels(image.pixels.size());
  std::transform(image.pixels.begin(), image.pixels.end(), pixels.begin(), DibPixel);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = image.width;
  info.bmiHeader.biHeight = -image.height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // Saving the state keeps the clip from outlasting the call on the caller's paint DC.
  const int saved = SaveDC(dc);
  // The picture stays inside the frame.
  IntersectClipRect(dc, r.left + kFrameInsetLeft, r.top + kFrameInsetTop, r.right - kFrameInsetRight, r.bottom - 2);
  // The source and destination sizes match, so the picture is copied pixel for pixel, not
  // stretched.
  StretchDIBits(dc, r.left + kFrameInsetLeft, r.top + kFrameInsetTop, image.width, image.height, 0, 0, image.width,
                image.height, pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
  RestoreDC(dc, saved);
  if (!paintDc) ReleaseDC(dialog, dc);
}

void GdiCanvas::Fill(ColourRef colour) {
  // A brush is made for each fill and deleted straight after.
  HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(colour));
  FillRect(dc_, &rect_, brush);
  DeleteObject(brush);
}

// The focus rectangle is drawn by inverting, so drawing it twice removes it.
void GdiCanvas::FocusFrame() { DrawFocusRect(dc_, &rect_); }

void GdiCanvas::Text(const std::string& text, ColourRef colour) {
  const COLORREF oldColour = SetTextColor(dc_, static_cast<COLORREF>(colour));
  // The background stays transparent, so an earlier Fill shows behind the text.
  const int oldMode = SetBkMode(dc_, TRANSPARENT);
  RECT r = rect_;
  // The text is on one line, centred vertically and starting at the left of the entry's rectangle.
  DrawTextA(dc_, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS);
  SetBkMode(dc_, oldMode);
  SetTextColor(dc_, oldColour);
}

ColourRef GdiCanvas::System(SystemColour which) const {
  switch (which) {
    case SystemColour::Window: return GetSysColor(COLOR_WINDOW);
    case SystemColour::WindowText: return GetSysColor(COLOR_WINDOWTEXT);
    case SystemColour::Highlight: return GetSysColor(COLOR_HIGHLIGHT);
    case SystemColour::HighlightText: return GetSysColor(COLOR_HIGHLIGHTTEXT);
    case SystemColour::GrayText: return GetSysColor(COLOR_GRAYTEXT);
  }
  // Any value outside the listed cases falls back to the window text colour.
  return GetSysColor(COLOR_WINDOWTEXT);
}

}  // namespace ui
