// What dialog-drive does to one control of another program's window: read or set its text, press it.
#pragma once

#include <windows.h>

#include <string>

namespace drive {

// The control's text through WM_GETTEXT; false when the window does not answer within 5 s.
bool ReadControlText(HWND control, std::string& text);

// Sets the control's text through WM_SETTEXT (an edit control then tells its dialog EN_CHANGE).
bool SetControlText(HWND control, const std::string& text);

// Posts BM_CLICK, so the button acts as if clicked by the mouse, and returns at once: a click
// that opens a modal dialog then does not hold the caller up.
bool PressButton(HWND button);

// Makes `row` the one selected row of a list (a list view or a list box) as a click on it would, so
// the list's window is told of the change: a list view sends its own LVN_ITEMCHANGED; a list box
// does not notify a change made by message, so its parent is sent the LBN_SELCHANGE a click gives.
// False when the list did not answer, has no such row, or does not show the row selected afterwards.
bool SelectListRow(HWND list, int row);

// The button a message box's OK is: the child with id IDOK, else its first button.
HWND MessageBoxButton(HWND box);

}  // namespace drive
