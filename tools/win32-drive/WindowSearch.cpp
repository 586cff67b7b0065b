// Finding the top-level windows of other programs by caption, with waiting up to a deadline.
#include "tools/win32-drive/WindowSearch.h"

#include <cstdlib>

namespace drive {
namespace {

// The id the static control holding a message box's text has; Matches requires it, so a plain
// dialog with the same caption is not taken for a message box.
constexpr int kMessageTextId = 0xFFFF;
// WaitTopLevel sleeps this long between searches, so a 30 s deadline gives at most about 300
// searches.
constexpr DWORD kPollMs = 100;

// The state EnumWindows hands to Visit through its LPARAM: what to look for and, in found, the
// first match, which must start as nullptr so that no match leaves it null.
struct Search {
  std::string caption;
  ControlRef control;
  bool messageBox;
  HWND found;
};

// The caption must be equal exactly, case and spaces included. A message box must also be a #32770
// dialog with a Static child of id 0xFFFF; otherwise id -1 accepts any visible window with that
// caption, and any other id requires FindControlIn to find the control.
bool Matches(HWND window, const Search& search) {
  if (!IsWindowVisible(window) || WindowCaption(window) != search.caption) return false;
  if (search.messageBox) {
    if (WindowClass(window) != "#32770") return false;
    HWND text = GetDlgItem(window, kMessageTextId);
    return text != nullptr && WindowClass(text) == "Static";
  }
  return search.control.id == -1 || FindControlIn(window, search.control) != nullptr;
}

struct Descendant {
  HWND top;
  ControlRef control;
  HWND found;
};

// EnumChildWindows visits every descendant, not only direct children; with pagesOnly a direct
// child of the top window is passed over, so only a control nested inside a page counts. Returning
// FALSE stops the walk at the first match.
BOOL CALLBACK VisitDescendant(HWND window, LPARAM context) {
  Descendant& search = *reinterpret_cast<Descendant*>(context);
  if (GetDlgCtrlID(window) != search.control.id || !IsWindowVisible(window)) return TRUE;
  if (search.control.pagesOnly && GetParent(window) == search.top) return TRUE;
  search.found = window;
  return FALSE;
}

BOOL CALLBACK Visit(HWND window, LPARAM context) {
  Search& search = *reinterpret_cast<Search*>(context);
  if (!Matches(window, search)) return TRUE;
  search.found = window;
  return FALSE;
}

// Taken by value, so the copy's found field carries the result; when several windows match, the
// first one EnumWindows visits is returned.
HWND Find(Search search) {
  EnumWindows(&Visit, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

// The seconds are truncated to milliseconds: 2.5 gives 2500; 0.0001 gives 0, so Passed is true at
// once.
Deadline::Deadline(double seconds)
    : start_(GetTickCount()), length_(static_cast<DWORD>(seconds * 1000)) {}

// Unsigned difference: a start of 0xFFFFFF00 and a count now of 0x100 give 0x200, 512 ms, across
// the wrap.
bool Deadline::Passed() const { return GetTickCount() - start_ >= length_; }

// A caption longer than 511 characters is cut; a failed or empty read gives "".
std::string WindowCaption(HWND window) {
  char text[512];
  const int length = GetWindowTextA(window, text, sizeof text);
  return std::string(text, length > 0 ? static_cast<size_t>(length) : 0);
}

std::string WindowClass(HWND window) {
  char name[256];
  const int length = GetClassNameA(window, name, sizeof name);
  return std::string(name, length > 0 ? static_cast<size_t>(length) : 0);
}

// strtol with base 0 takes decimal, 0x hexadecimal and a leading 0 as octal ("010" is 8); "page:"
// alone, trailing characters, negatives and values above 0xFFFF are refused.
bool ParseControlRef(const std::string& text, ControlRef& control) {
  static const std::string kPagePrefix = "page:";
  const bool pagesOnly = text.compare(0, kPagePrefix.size(), kPagePrefix) == 0;
  const std::string number = pagesOnly ? text.substr(kPagePrefix.size()) : text;
  if (number.empty()) return false;
  char* end = nullptr;
  const long value = std::strtol(number.c_str(), &end, 0);
  if (*end != '\0' || value < 0 || value > 0xFFFF) return false;
  control = ControlRef{static_cast<int>(value), pagesOnly};
  return true;
}

std::string ControlName(const ControlRef& control) {
  return (control.pagesOnly ? "page:" : "") + std::to_string(control.id);
}

// Without pagesOnly a direct child found by GetDlgItem is returned even when hidden; only the
// search of descendants asks for visibility.
HWND FindControlIn(HWND window, const ControlRef& control) {
  if (!control.pagesOnly) {
    if (HWND child = GetDlgItem(window, control.id)) return child;
  }
  Descendant search{window, control, nullptr};
  EnumChildWindows(window, &VisitDescendant, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindTopLevel(const std::string& caption, const ControlRef& control) {
  return Find(Search{caption, control, false, nullptr});
}

// The search runs before the deadline is looked at, so an already passed deadline still gives one
// try.
HWND WaitTopLevel(const std::string& caption, const ControlRef& control, const Deadline& deadline) {
  for (;;) {
    if (HWND window = FindTopLevel(caption, control)) return window;
    if (deadline.Passed()) return nullptr;
    Sleep(kPollMs);
  }
}

// ControlRef{} has id -1, but Matches takes the message box branch and never looks at the control.
HWND FindMessageBox(const std::string& caption) {
  return Find(Search{caption, ControlRef{}, true, nullptr});
}

}  // namespace drive
