// Check lists of the Windows host: a sorted owner-drawn list box that draws a check box before
// every entry and keeps its check in the entry's item data (1 ticked, 0 clear). A click on the box,
// or the space bar, ticks or clears it; the list box's own window procedure is wrapped to see them.
#include "ui/win32/Win32ListBox.h"

namespace ui {
namespace {

class Win32CheckList : public Win32Entries<CheckListControl> {
 public:
  using Win32Entries::Win32Entries;
  // Puts back the list box's own window procedure before removing the property, so later messages
  // no longer reach ListProcedure with a pointer to this object.
  ~Win32CheckList() override {
    HWND list = Handle();
    if (!list || !listProcedure_) return;
    SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(listProcedure_));
    RemovePropA(list, kSelf);
  }
  // The property is stored before the procedure is swapped, so ListProcedure can find this object
  // from its first message; the old procedure is kept to forward every message to.
  void Init() override {
    HWND list = Handle();
    if (!list) return;
    SetPropA(list, kSelf, this);
    listProcedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32CheckList::ListProcedure)));
  }
  bool DrawItem(const DRAWITEMSTRUCT& item) override {
    if (item.CtlType != ODT_LISTBOX) return false;
    // A focus change only toggles the focus frame: drawing it over the same rectangle again erases
    // it, so nothing else is repainted.
    if (item.itemAction == ODA_FOCUS) {
      DrawFocusRect(item.hDC, &item.rcItem);
      return true;
    }
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    HBRUSH brush = GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    FillRect(item.hDC, &item.rcItem, brush);
    // An empty list still gets a background fill (itemID -1), but no box or text.
    if (static_cast<int>(item.itemID) < 0) return true;
    // The check box is a square as tall as the row, inset by one pixel: a 16-pixel row gives a box
    // from left+1 to left+15, and the text starts at left+18.
    const int side = item.rcItem.bottom - item.rcItem.top;
    RECT box{item.rcItem.left + 1, item.rcItem.top + 1, item.rcItem.left + side - 1, item.rcItem.bottom - 1};
    DrawFrameControl(item.hDC, &box, DFC_BUTTON, DFCS_BUTTONCHECK | (item.itemData ? DFCS_CHECKED : 0));
    RECT text = item.rcItem;
    text.left += side + 2;
    const std::string name = ItemText(static_cast<int>(item.itemID));
    // Disabled wins over selected for the text colour; the old colour and background mode are
    // restored after the text is drawn.
    const COLORREF oldColour =
        SetTextColor(item.hDC, GetSysColor((item.itemState & ODS_DISABLED) ? COLOR_GRAYTEXT
                                           : selected                       ? COLOR_HIGHLIGHTTEXT
                                                                            : COLOR_WINDOWTEXT));
    const int oldMode = SetBkMode(item.hDC, TRANSPARENT);
    DrawTextA(item.hDC, name.c_str(), static_cast<int>(name.size()), &text, DT_SINGLELINE | DT_VCENTER);
    SetBkMode(item.hDC, oldMode);
    SetTextColor(item.hDC, oldColour);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
    return true;
  }
  void SetChecked(int index, bool checked) override {
    Send(LB_SETITEMDATA, static_cast<WPARAM>(index), checked ? 1 : 0);
    Redraw(index);
  }
  bool IsChecked(int index) const override {
    return index >= 0 && index < Count() && Send(LB_GETITEMDATA, static_cast<WPARAM>(index)) != 0;
  }

 private:
  static constexpr const char* kSelf = "P8CheckList";

  static LRESULT CALLBACK ListProcedure(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<Win32CheckList*>(GetPropA(list, kSelf));
    if (!self) return DefWindowProcA(list, message, wParam, lParam);
    // The list box handles the message first, so a click has already moved the current entry
    // before the toggle is checked.
    const LRESULT result = CallWindowProcA(self->listProcedure_, list, message, wParam, lParam);
    if (message == WM_LBUTTONDOWN) {
      const LRESULT hit = SendMessageA(list, LB_ITEMFROMPOINT, 0, lParam);
      const int side = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
      // A high word of zero means the point is on an entry; only a click left of the item height,
      // inside the square box, toggles it.
      if (HIWORD(hit) == 0 && static_cast<short>(LOWORD(lParam)) < side) self->Toggle(LOWORD(hit));
    } else if (message == WM_KEYDOWN && wParam == VK_SPACE) {
      self->Toggle(self->Current());
    }
    return result;
  }
  void Toggle(int index) {
    // Ignored for no entry (-1) or a disabled list; otherwise flips the item data, redraws the
    // entry and tells the dialog which entry changed.
    if (index < 0 || index >= Count() || !IsEnabled()) return;
    SetChecked(index, !IsChecked(index));
    dialog_.Dispatch(entry_.id, Event::CheckChanged, index);
  }
  void Redraw(int index) {
    RECT r{};
    // Only the changed entry's rectangle is invalidated; an index with no rectangle is skipped.
    if (Send(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)) != LB_ERR) {
      InvalidateRect(Handle(), &r, TRUE);
    }
  }

  WNDPROC listProcedure_ = nullptr;
};

}  // namespace

std::unique_ptr<Win32Control> MakeWin32CheckList(Win32Dialog& dialog, const ControlEntry& entry) {
  return std::make_unique<Win32CheckList>(dialog, entry);
}

}  // namespace ui
