// The tab controls of the headless host: each tab's page is a window of the desktop, shown while
// its tab is selected.
#include "ui/headless/HeadlessDialog.h"
#include "ui/headless/HeadlessKinds.h"

namespace ui {

int HeadlessTab::AddPage(const std::string& title, Dialog& page) {
  HeadlessDialog& window = window_.OpenOwned(page, WindowRole::Page);
  state_.tabs.push_back(title);
  state_.pages.push_back(&window);
  const int index = Count() - 1;
  window.SetShown(state_.currentItem < 0);
  if (state_.currentItem < 0) state_.currentItem = index;
  return index;
}

void HeadlessTab::Select(int index) {
  if (index < 0 || index >= Count()) return;
  state_.currentItem = index;
  for (int i = 0; i < Count(); ++i) state_.pages[i]->SetShown(i == index);
}

bool HeadlessTab::Choose(int index) {
  if (index < 0 || index >= Count()) return false;
  Select(index);
  const int id = state_.entry.id;
  window_.Deliver([this, id, index] { window_.Runs().Dispatch(id, Event::SelectionChanged, index); });
  return true;
}

}  // namespace ui
