// What every control of the Windows host offers, and the choice of a control's kind by its class.
#include "ui/win32/Win32Kinds.h"

#include <algorithm>

namespace ui {

// Reads the length first, then the text into a buffer one longer for the NUL, then trims to what
// was actually copied, which can be shorter. A null window gives empty text.
std::string WindowText(HWND window) {
  if (!window) return {};
  const int length = GetWindowTextLengthA(window);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const int got = GetWindowTextA(window, &text[0], length + 1);
  text.resize(static_cast<size_t>(std::max(got, 0)));
  return text;
}

void Win32Control::SetText(const std::string& text) {
  // Quiet stops the control's own change notification, so text the dialog sets itself raises no
  // TextChanged.
  Win32Dialog::Quiet quiet(dialog_);
  if (HWND c = Handle()) SetWindowTextA(c, text.c_str());
}
std::string Win32Control::Text() const { return WindowText(Handle()); }
void Win32Control::Enable(bool enable) {
  if (HWND c = Handle()) EnableWindow(c, enable ? TRUE : FALSE);
}
bool Win32Control::IsEnabled() const {
  HWND c = Handle();
  return c && IsWindowEnabled(c);
}
void Win32Control::Show(bool show) {
  if (HWND c = Handle()) ShowWindow(c, show ? SW_SHOW : SW_HIDE);
}
bool Win32Control::IsVisible() const {
  HWND c = Handle();
  // Checks the control's own visible style, not whether a hidden parent keeps it off screen.
  return c && (GetWindowLongA(c, GWL_STYLE) & WS_VISIBLE) != 0;
}
void Win32Control::Focus() {
  // The dialog's own way of moving the focus, so the default button follows it.
  if (HWND c = Handle()) SendMessageA(dialog_.Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(c), TRUE);
}

// Groups, labels and any class not listed get the plain control object, which offers only text,
// enabling, showing and focus.
std::unique_ptr<Win32Control> MakeWin32Control(Win32Dialog& dialog, const ControlEntry& entry) {
  switch (entry.cls) {
    case ControlClass::PushButton:
    case ControlClass::DefaultButton:
    case ControlClass::RadioButton:
    // All four button styles share one object, because clicks and check marks use the same
    // messages.
    case ControlClass::CheckBox: return MakeWin32Button(dialog, entry);
    case ControlClass::Edit: return MakeWin32Edit(dialog, entry);
    case ControlClass::ListView: return MakeWin32ListView(dialog, entry);
    case ControlClass::ListBox:
    // List boxes and combo boxes share one object.
    case ControlClass::ComboBox: return MakeWin32ListBox(dialog, entry);
    case ControlClass::OwnerDrawList: return MakeWin32OwnerDrawList(dialog, entry);
    case ControlClass::CheckList: return MakeWin32CheckList(dialog, entry);
    case ControlClass::Slider: return MakeWin32Slider(dialog, entry);
    case ControlClass::Progress: return MakeWin32Progress(dialog, entry);
    case ControlClass::UpDown: return MakeWin32UpDown(dialog, entry);
    case ControlClass::Tab: return MakeWin32Tab(dialog, entry);
    case ControlClass::IpAddress: return MakeWin32IpAddress(dialog, entry);
    case ControlClass::Swatch: return MakeWin32Swatch(dialog, entry);
    case ControlClass::Frame: return MakeWin32Frame(dialog, entry);
    case ControlClass::BitmapStatic:
    case ControlClass::IconStatic: return MakeWin32Picture(dialog, entry);
    case ControlClass::GroupBox:
    case ControlClass::Label: break;
  }
  return std::make_unique<Win32Control>(dialog, entry);
}

}  // namespace ui
