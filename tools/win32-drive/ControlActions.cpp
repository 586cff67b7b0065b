// What dialog-drive does to one control of another program's window: read or set its text, press it.
#include "tools/win32-drive/ControlActions.h"

#include <commctrl.h>

#include <cstdio>
#include <vector>

#include "tools/win32-drive/WindowSearch.h"

namespace drive {
namespace {

constexpr UINT kAnswerMs = 5000;

bool Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam, DWORD_PTR& result) {
  return SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kAnswerMs, &result) != 0;
}

BOOL CALLBACK FirstButton(HWND child, LPARAM context) {
  if (WindowClass(child) != "Button" || !IsWindowVisible(child)) return TRUE;
  *reinterpret_cast<HWND*>(context) = child;
  return FALSE;
}

bool Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR ignored = 0;
  return Send(window, message, wParam, lParam, ignored);
}

// Memory in another process for a message whose parameter points to a structure: the structure is
// copied there, since a pointer into this process means nothing to the list's program.
class RemoteCopy {
 public:
  RemoteCopy(HWND window, const void* data, SIZE_T size) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
    if (process_ == nullptr) return;
    address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT, PAGE_READWRITE);
    if (address_ != nullptr && !WriteProcessMemory(process_, address_, data, size, nullptr)) {
      VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
      address_ = nullptr;
    }
  }
  ~RemoteCopy() {
    if (address_ != nullptr) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_ != nullptr) CloseHandle(process_);
  }
  RemoteCopy(const RemoteCopy&) = delete;
  RemoteCopy& operator=(const RemoteCopy&) = delete;
  LPARAM Address() const { return reinterpret_cast<LPARAM>(address_); }

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
};

bool SelectListViewRow(HWND list, int row) {
  DWORD_PTR count = 0;
  if (!Send(list, LVM_GETITEMCOUNT, 0, 0, count) || row >= static_cast<int>(count)) return false;
  // Clear the selection of every row (index -1), then select and focus this one.
  LVITEMA state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  RemoteCopy none(list, &state, sizeof state);
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  RemoteCopy chosen(list, &state, sizeof state);
  if (none.Address() == 0 || chosen.Address() == 0) return false;
  if (!Send(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), none.Address()) ||
      !Send(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), chosen.Address())) {
    return false;
  }
  DWORD_PTR selected = 0;
  return Send(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), MAKELPARAM(LVNI_SELECTED, 0), selected) &&
         static_cast<int>(selected) == row;
}

bool SelectListBoxRow(HWND list, int row) {
  DWORD_PTR result = 0;
  if (!Send(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0, result) || static_cast<int>(result) != row) return false;
  const int id = GetDlgCtrlID(list);
  return Send(GetParent(list), WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// A drop-down list does not notify a choice made by message either: its parent is sent the
// CBN_SELCHANGE that choosing the entry with the mouse gives.
bool SelectComboBoxEntry(HWND combo, int row) {
  DWORD_PTR result = 0;
  if (!Send(combo, CB_SETCURSEL, static_cast<WPARAM>(row), 0, result) || static_cast<int>(result) != row) return false;
  const int id = GetDlgCtrlID(combo);
  return Send(GetParent(combo), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

bool IsComboBox(HWND control) { return WindowClass(control) == "ComboBox"; }

}  // namespace

bool SelectListRow(HWND list, int row) {
  if (row < 0) return false;
  const std::string cls = WindowClass(list);
  if (cls == "SysListView32") return SelectListViewRow(list, row);
  if (cls == "ListBox") return SelectListBoxRow(list, row);
  if (cls == "ComboBox") return SelectComboBoxEntry(list, row);
  return false;
}

bool ReadControlText(HWND control, std::string& text) {
  DWORD_PTR length = 0;
  if (!Send(control, WM_GETTEXTLENGTH, 0, 0, length)) return false;
  std::vector<char> buffer(length + 1, '\0');
  DWORD_PTR got = 0;
  if (!Send(control, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()), got)) return false;
  text.assign(buffer.data(), got < buffer.size() ? got : buffer.size() - 1);
  return true;
}

bool SetControlText(HWND control, const std::string& text) {
  DWORD_PTR result = 0;
  if (WindowClass(control) == WC_IPADDRESSA) {
    // An IP address field keeps its four numbers in fields of its own: they are set as a whole.
    unsigned a = 0, b = 0, c = 0, d = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail) != 4 || a > 255 || b > 255 || c > 255 ||
        d > 255) {
      return false;
    }
    return Send(control, IPM_SETADDRESS, 0, static_cast<LPARAM>(MAKEIPADDRESS(a, b, c, d)));
  }
  return Send(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), result) && result != 0;
}

bool SelectTab(HWND tab, int index) {
  DWORD_PTR count = 0, selected = 0;
  if (index < 0 || !Send(tab, TCM_GETITEMCOUNT, 0, 0, count) || index >= static_cast<int>(count)) return false;
  return Send(tab, TCM_SETCURFOCUS, static_cast<WPARAM>(index), 0) && Send(tab, TCM_GETCURSEL, 0, 0, selected) &&
         static_cast<int>(selected) == index;
}

// A click at a point of a control's client area: the button goes down, then up.
bool ClickAt(HWND control, int x, int y) {
  const LPARAM at = MAKELPARAM(x, y);
  return PostMessageA(control, WM_LBUTTONDOWN, MK_LBUTTON, at) != 0 && PostMessageA(control, WM_LBUTTONUP, 0, at) != 0;
}

bool ClickListEntryBox(HWND list, int index) {
  DWORD_PTR count = 0, top = 0, height = 0;
  if (index < 0 || !Send(list, LB_GETCOUNT, 0, 0, count) || index >= static_cast<int>(count) ||
      !Send(list, LB_GETTOPINDEX, 0, 0, top) || !Send(list, LB_GETITEMHEIGHT, 0, 0, height)) {
    return false;
  }
  const int row = index - static_cast<int>(top);
  const int side = static_cast<int>(height);
  return ClickAt(list, side / 2, row * side + side / 2);
}

bool ListEntryData(HWND list, int index, DWORD_PTR& data) {
  DWORD_PTR count = 0;
  if (index < 0 || !Send(list, LB_GETCOUNT, 0, 0, count) || index >= static_cast<int>(count)) return false;
  return Send(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0, data);
}

bool ListEntryTexts(HWND list, std::vector<std::string>& texts) {
  texts.clear();
  // A drop-down list answers the same questions under its own message numbers.
  const bool combo = IsComboBox(list);
  const UINT getCount = combo ? CB_GETCOUNT : LB_GETCOUNT;
  const UINT getLength = combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN;
  const UINT getText = combo ? CB_GETLBTEXT : LB_GETTEXT;
  DWORD_PTR count = 0;
  if (!Send(list, getCount, 0, 0, count) || count == static_cast<DWORD_PTR>(LB_ERR)) return false;
  for (DWORD_PTR i = 0; i < count; ++i) {
    // Asked in UTF-16, which is what another program's list gives whatever its own character set.
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(list, getLength, i, 0, SMTO_ABORTIFHUNG, kAnswerMs, &length) ||
        length == static_cast<DWORD_PTR>(LB_ERR)) {
      return false;
    }
    std::vector<wchar_t> text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(list, getText, i, reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                             kAnswerMs, &copied)) {
      return false;
    }
    char ansi[512] = {};
    WideCharToMultiByte(CP_ACP, 0, text.data(), -1, ansi, sizeof ansi - 1, nullptr, nullptr);
    texts.emplace_back(ansi);
  }
  return true;
}

bool ClickArrow(HWND upDown, bool up) {
  RECT r{};
  if (!GetClientRect(upDown, &r)) return false;
  const int x = (r.right - r.left) / 2;
  return ClickAt(upDown, x, up ? r.bottom / 4 : r.bottom * 3 / 4);
}

bool PressButton(HWND button) { return PostMessageA(button, BM_CLICK, 0, 0) != 0; }

HWND MessageBoxButton(HWND box) {
  HWND ok = GetDlgItem(box, IDOK);
  if (ok != nullptr && WindowClass(ok) == "Button") return ok;
  HWND first = nullptr;
  EnumChildWindows(box, &FirstButton, reinterpret_cast<LPARAM>(&first));
  return first;
}

}  // namespace drive
