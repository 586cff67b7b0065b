// Owner-drawn lists of the Windows host: the dialog answers the entries' height once the window is
// made and draws each entry on WM_DRAWITEM; every entry keeps a number as its item data.
#include "ui/win32/Win32ListBox.h"
#include "ui/win32/Win32Painting.h"

namespace ui {
namespace {

DrawAction ActionOf(UINT itemAction) {
  if (itemAction & ODA_DRAWENTIRE) return DrawAction::Entire;
  if (itemAction & ODA_SELECT) return DrawAction::Selection;
  return DrawAction::Focus;
}

class Win32OwnerDrawList : public Win32Entries<OwnerDrawListControl> {
 public:
  using Win32Entries::Win32Entries;
  void Init() override {
    const int current = static_cast<int>(Send(LB_GETITEMHEIGHT));
    Send(LB_SETITEMHEIGHT, 0, MAKELPARAM(dialog_.Runs().ItemHeight(entry_.id, 0, current), 0));
  }
  bool DrawItem(const DRAWITEMSTRUCT& item) override {
    if (item.CtlType != ODT_LISTBOX) return false;
    GdiCanvas canvas(item.hDC, item.rcItem);
    ItemDrawing drawing;
    drawing.index = static_cast<int>(item.itemID);
    if (drawing.index >= 0) {
      drawing.text = ItemText(drawing.index);
      drawing.data = static_cast<uint32_t>(item.itemData);
    }
    drawing.action = ActionOf(item.itemAction);
    drawing.selected = (item.itemState & ODS_SELECTED) != 0;
    drawing.focused = (item.itemState & ODS_FOCUS) != 0;
    drawing.disabled = (item.itemState & ODS_DISABLED) != 0;
    drawing.canvas = &canvas;
    return dialog_.Runs().DrawItem(entry_.id, drawing);
  }
  void SetItemData(int index, uint32_t data) override { Send(LB_SETITEMDATA, static_cast<WPARAM>(index), data); }
  uint32_t ItemData(int index) const override {
    if (index < 0 || index >= Count()) return 0;
    return static_cast<uint32_t>(Send(LB_GETITEMDATA, static_cast<WPARAM>(index)));
  }
};

}  // namespace

std::unique_ptr<Win32Control> MakeWin32OwnerDrawList(Win32Dialog& dialog, const ControlEntry& entry) {
  return std::make_unique<Win32OwnerDrawList>(dialog, entry);
}

}  // namespace ui
