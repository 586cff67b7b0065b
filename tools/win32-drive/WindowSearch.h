// Finding the top-level windows of other programs by caption, with waiting up to a deadline.
#pragma once

#include <windows.h>

#include <string>

namespace drive {

// A deadline some seconds from now, on the GetTickCount milliseconds (the oldest systems the
// programs run on have no 64-bit tick count). The elapsed time is taken as an unsigned difference,
// so the count wrapping after 49.7 days does not end the wait early or late.
class Deadline {
 public:
  explicit Deadline(double seconds);
  bool Passed() const;

 private:
  DWORD start_;
  DWORD length_;
};

// The window's title bar text (or a control's text, read without sending it a message).
std::string WindowCaption(HWND window);

// The window's class name, e.g. "#32770" for dialogs, "Button", "Static".
std::string WindowClass(HWND window);

// A control as a command names it: "ID", or "page:ID" for a control of the window's pages only,
// where the window itself has a control with the same id (a tab control and the "&Next >" button
// of the page it shows, for one).
struct ControlRef {
  int id = -1;  // -1: no control asked for
  bool pagesOnly = false;
};

// "1010", "0x3F2" or "page:1010"; false when it names no control id.
bool ParseControlRef(const std::string& text, ControlRef& control);

// The control's name as the commands take it, for messages.
std::string ControlName(const ControlRef& control);

// The control of `window`: a child, or else a visible control of a page inside it (a child window
// that holds controls of its own); with pagesOnly, only the latter. nullptr when there is none.
HWND FindControlIn(HWND window, const ControlRef& control);

// A visible top-level window whose caption is exactly `caption`; when a control is asked for, only
// one that has that control (FindControlIn). nullptr when there is none.
HWND FindTopLevel(const std::string& caption, const ControlRef& control = {});

// FindTopLevel, asked again every 100 ms until the deadline.
HWND WaitTopLevel(const std::string& caption, const ControlRef& control, const Deadline& deadline);

// A message box: a visible top-level dialog (class #32770) with that caption whose text sits in a
// static control with id 0xFFFF. nullptr when there is none.
HWND FindMessageBox(const std::string& caption);

}  // namespace drive
