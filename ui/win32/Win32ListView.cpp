// List views of the Windows host: report style with grid lines and full-row selection.
#include <algorithm>

#include "ui/win32/Win32Kinds.h"

namespace ui {
namespace {

class Win32ListView : public Win32Kind<ListViewControl> {
 public:
  using Win32Kind::Win32Kind;
  void Init() override {
    // The grid and full-row extended styles are set only when the window exists.
    if (HWND c = Handle()) ListView_SetExtendedListViewStyle(c, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  }
  // Returns false every time, even after dispatching, and leaves the answer unset.
  bool Notify(const NMHDR& header, LRESULT&) override {
    if (header.code != LVN_ITEMCHANGED) return false;
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    // Only an item that goes from unselected to selected counts. Deselection and changes of focus
    // alone send no event.
    const bool nowSelected = (change.uChanged & LVIF_STATE) && (change.uNewState & LVIS_SELECTED) &&
                             !(change.uOldState & LVIS_SELECTED);
    if (nowSelected && change.iItem >= 0) dialog_.Dispatch(entry_.id, Event::SelectionChanged, change.iItem);
    return false;
  }

  void AddColumn(const ListColumn& column) override {
    HWND c = Handle();
    if (!c) return;
    // Each new column goes after the existing ones, and its sub-item number equals its position.
    // With two columns present, the next one gets index 2.
    const int index = Header_GetItemCount(ListView_GetHeader(c));
    // The column struct needs a writable pointer, so the title is copied first.
    std::string title = column.title;
    LVCOLUMNA col{};
    col.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    col.fmt = LVCFMT_CENTER;
    col.cx = ScaledColumnWidth(column.width);
    col.pszText = &title[0];
    col.iSubItem = index;
    Send(LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&col));
  }
  void ClearRows() override {
    Win32Dialog::Quiet quiet(dialog_);
    Send(LVM_DELETEALLITEMS);
  }
  void AddRow(const std::vector<std::string>& cells) override {
    Win32Dialog::Quiet quiet(dialog_);
    // The cells are copied to get writable text. An empty list still inserts a row, with empty
    // text.
    std::vector<std::string> texts = cells;
    if (texts.empty()) texts.emplace_back();
    LVITEMA row{};
    row.mask = LVIF_TEXT;
    // Rows are always appended at the end.
    row.iItem = RowCount();
    row.pszText = &texts[0][0];
    const int index = static_cast<int>(Send(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&row)));
    // If the row could not be inserted, no sub-item texts are set.
    if (index < 0) return;
    // The first cell is the item's own text, and each later cell i becomes sub-item i.
    for (size_t i = 1; i < texts.size(); ++i) {
      LVITEMA cell{};
      cell.iSubItem = static_cast<int>(i);
      cell.pszText = &texts[i][0];
      Send(LVM_SETITEMTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&cell));
    }
  }
  int RowCount() const override { return static_cast<int>(Send(LVM_GETITEMCOUNT)); }
  std::string Cell(int row, int column) const override {
    // A negative column or out-of-range row gives an empty string. Longer texts come back cut to
    // fit the 1024-byte buffer.
    if (row < 0 || row >= RowCount() || column < 0) return {};
    char buffer[1024] = {};
    LVITEMA cell{};
    cell.iSubItem = column;
    cell.pszText = buffer;
    cell.cchTextMax = sizeof buffer;
    Send(LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    return buffer;
  }
  std::vector<int> SelectedRows() const override {
    std::vector<int> rows;
    // Starting from -1 finds the first selected row. The loop ends when the search answers -1, and
    // rows come out in ascending order.
    for (int i = Next(-1); i >= 0; i = Next(i)) rows.push_back(i);
    return rows;
  }

 private:
  int Next(int after) const {
    const LRESULT next = Send(LVM_GETNEXTITEM, static_cast<WPARAM>(after), MAKELPARAM(LVNI_SELECTED, 0));
    // Without a window, Send answers 0, which would make SelectedRows loop, so -1 is returned
    // instead.
    return Handle() ? static_cast<int>(next) : -1;
  }
  // Widths are given for the classic dialog font at 96 dots per inch (6 pixels per 4 dialog units
  // across); the window's own font and resolution widen them in proportion, so a heading fits the
  // column the way it was laid out.
  int ScaledColumnWidth(int width) const {
    // Mapping 4 by 8 dialog units gives, in units.right, the pixels that 4 horizontal units take.
    // For a width of 60 with units.right of 8, MulDiv(60, 8, 6) gives 80. std::max keeps the width
    // at least as given when the font is smaller.
    RECT units{0, 0, 4, 8};
    MapDialogRect(dialog_.Window(), &units);
    constexpr int kClassicPixelsPer4Units = 6;
    return std::max(width, MulDiv(width, units.right, kClassicPixelsPer4Units));
  }
};

}  // namespace

std::unique_ptr<Win32Control> MakeWin32ListView(Win32Dialog& dialog, const ControlEntry& entry) {
  return std::make_unique<Win32ListView>(dialog, entry);
}

}  // namespace ui
