// What dialog-drive does to one control of another program's window: read or set its text, press it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace drive {

// The control's text through WM_GETTEXT; false when the window does not answer within 5 s.
bool ReadControlText(HWND control, std::string& text);

// Sets the control's text through WM_SETTEXT (an edit control then tells its dialog EN_CHANGE); an
// IP address field takes a dotted address ("127.0.0.1") as its four numbers.
bool SetControlText(HWND control, const std::string& text);

// Posts BM_CLICK, so the button acts as if clicked by the mouse, and returns at once: a click
// that opens a modal dialog then does not hold the caller up.
bool PressButton(HWND button);

// Makes `row` the one selected row of a list (a list view, a list box or a drop-down list) as a
// click on it would, so the list's window is told of the change: a list view sends its own
// LVN_ITEMCHANGED; a list box or drop-down list does not notify a change made by message, so its
// parent is sent the LBN_SELCHANGE or CBN_SELCHANGE a click gives.
// False when the list did not answer, has no such row, or does not show the row selected afterwards.
bool SelectListRow(HWND list, int row);

// Chooses tab `index` of a tab control as the keyboard would (TCM_SETCURFOCUS), so its window is
// told of the change; false when the tab control does not show that tab selected afterwards.
bool SelectTab(HWND tab, int index);

// Clicks the check box of entry `index` of a check list (an owner-drawn list box that draws a check
// box at the left of every entry), with the mouse messages a click gives; false when the list has
// no such entry or did not take the messages.
bool ClickListEntryBox(HWND list, int index);

// The item data of entry `index` of a list box (a check list of the dialog framework keeps 1 there
// for a ticked entry); false when the list has no such entry.
bool ListEntryData(HWND list, int index, DWORD_PTR& data);

// The texts of every entry of a list box or a drop-down list, in order; false when the list did not
// answer.
bool ListEntryTexts(HWND list, std::vector<std::string>& texts);

// Clicks the upper (up) or lower (down) arrow of an up-down control.
bool ClickArrow(HWND upDown, bool up);

// The button a message box's OK is: the child with id IDOK, else its first button.
HWND MessageBoxButton(HWND box);

}  // namespace drive
