// Tab controls of the Windows host: each tab's page is a child window made from its own dialog
// resource, placed over the tab's display area; the page of the selected tab is shown.
#include <vector>

#include "ui/win32/Win32Kinds.h"
#include "ui/win32/Win32Painting.h"

namespace ui {
namespace {

class Win32Tab : public Win32Kind<TabControl> {
 public:
  using Win32Kind::Win32Kind;
  bool Notify(const NMHDR& header, LRESULT&) override {
    if (header.code != TCN_SELCHANGE) return false;
    const int index = Current();
    ShowPage(index);
    dialog_.Dispatch(entry_.id, Event::SelectionChanged, index);
    return true;
  }

  int AddPage(const std::string& title, Dialog& page) override {
    HWND tab = Handle();
    if (!tab) return -1;
    auto window = std::make_unique<Win32Dialog>(page, dialog_.Window());
    if (!window->Create()) return -1;
    std::string text = title;
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = &text[0];
    const int index = static_cast<int>(Send(TCM_INSERTITEMA, static_cast<WPARAM>(Count()), reinterpret_cast<LPARAM>(&item)));
    if (index < 0) return -1;
    // Over the tab's display area, above the tab control.
    RECT area = ClientRectOf(dialog_.Window(), tab);
    TabCtrl_AdjustRect(tab, FALSE, &area);
    SetWindowPos(window->Window(), HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 SWP_NOACTIVATE);
    pages_.push_back(std::move(window));
    ShowPage(Current());
    return index;
  }
  int Count() const override { return static_cast<int>(Send(TCM_GETITEMCOUNT)); }
  int Current() const override { return Handle() ? static_cast<int>(Send(TCM_GETCURSEL)) : -1; }
  void Select(int index) override {
    if (index < 0 || index >= Count()) return;
    Send(TCM_SETCURSEL, static_cast<WPARAM>(index));
    ShowPage(index);
  }

 private:
  void ShowPage(int index) {
    for (size_t i = 0; i < pages_.size(); ++i) {
      ShowWindow(pages_[i]->Window(), static_cast<int>(i) == index ? SW_SHOW : SW_HIDE);
    }
  }
  std::vector<std::unique_ptr<Win32Dialog>> pages_;
};

}  // namespace

std::unique_ptr<Win32Control> MakeWin32Tab(Win32Dialog& dialog, const ControlEntry& entry) {
  return std::make_unique<Win32Tab>(dialog, entry);
}

}  // namespace ui
