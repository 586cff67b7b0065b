// The memory switch page: pages, labels, option lists and locks, and the choices written into
// the switch table.
#include "pinset/app/MemorySwitchPage.h"

#include <string>

#include "pinset/app/PinsetTemplates.h"
#include "pinset/app/StatusDialogIds.h"
#include "pinset/app/SwitchPinTable.h"
#include "pinset/protocol/SettingPins.h"

namespace pinset {
namespace {

// Clears first so each refill replaces the entries.
void Fill(ui::ListBoxControl& list, const std::vector<std::string>& entries) {
  list.Clear();
  for (const std::string& entry : entries) list.Add(entry);
}

}  // namespace

// One instantiation per list gives each handler its pin number without reading the control id;
// pins count from 1.
template <int Pin>
void MemorySwitchPage::OnPinChosen() {
  StorePin(Pin);
}

MemorySwitchPage::MemorySwitchPage(SwitchTable& switches)
    : ui::Dialog(MemorySwitchPageTemplate()), switches_(switches) {
  On(kIdcBack, ui::Event::Clicked, &MemorySwitchPage::OnBack);
  On(kIdcNext, ui::Event::Clicked, &MemorySwitchPage::OnNext);
  // List i of kIdcPinLists is pin i + 1.
  On(kIdcPinLists[0], ui::Event::SelectionChanged, &MemorySwitchPage::OnPinChosen<1>);
  On(kIdcPinLists[1], ui::Event::SelectionChanged, &MemorySwitchPage::OnPinChosen<2>);
  On(kIdcPinLists[2], ui::Event::SelectionChanged, &MemorySwitchPage::OnPinChosen<3>);
  On(kIdcPinLists[3], ui::Event::SelectionChanged, &MemorySwitchPage::OnPinChosen<4>);
  On(kIdcPinLists[4], ui::Event::SelectionChanged, &MemorySwitchPage::OnPinChosen<5>);
  On(kIdcPinLists[5], ui::Event::SelectionChanged, &MemorySwitchPage::OnPinChosen<6>);
  On(kIdcPinLists[6], ui::Event::SelectionChanged, &MemorySwitchPage::OnPinChosen<7>);
  On(kIdcPinLists[7], ui::Event::SelectionChanged, &MemorySwitchPage::OnPinChosen<8>);
}

int MemorySwitchPage::SwitchOfPage(int page) { return page == kLastPage ? 11 : page; }

// Both modes first reset every label to Reserved and every list to the standard entries. Only an
// unlocked page goes on to the switch's own labels and lists.
void MemorySwitchPage::Show(int page, bool enable) {
  if (!active_) return;
  page_ = page;
  for (int pin = 1; pin <= 8; ++pin) {
    Host().Item(kIdcPinLabels[pin - 1]).SetText("[PIN " + std::to_string(pin) + "] Reserved");
  }
  Host().Item(kIdcBack).Enable(enable);
  Host().Item(kIdcNext).Enable(enable);
  // Locked, the page shows switch 1 whatever page it is on.
  const PinRow& first = RowOf(switches_, 1);
  for (int pin = 1; pin <= 8; ++pin) {
    ui::ListBoxControl& list = Host().Combo(kIdcPinLists[pin - 1]);
    Fill(list, kStandardPinList);
    list.SetCurrent(first[pin]);
    Host().Item(kIdcPinLists[pin - 1]).Enable(enable);
  }
  if (!enable) return;

  const int switchNumber = SwitchOfPage(page_);
  const PinRow& row = RowOf(switches_, switchNumber);
  for (int pin = 1; pin <= 8; ++pin) {
    const PinPresentation shown = PresentationOf(switchNumber, pin);
    Host().Item(kIdcPinLabels[pin - 1]).SetText(shown.label);
    // Refilling clears the selection set above, which is why the row's values are selected again
    // below.
    Fill(Host().Combo(kIdcPinLists[pin - 1]), *shown.list);
    // A fixed pin still shows its value but cannot be changed.
    if (!shown.editable) Host().Item(kIdcPinLists[pin - 1]).Enable(false);
  }
  // Page 1 has no Back and page 7 no Next, which also keeps OnBack and OnNext within range.
  if (page_ == kFirstPage) Host().Item(kIdcBack).Enable(false);
  if (page_ == kLastPage) Host().Item(kIdcNext).Enable(false);
  for (int pin = 1; pin <= 8; ++pin) Host().Combo(kIdcPinLists[pin - 1]).SetCurrent(row[pin]);
  Host().Item(kIdcSwitchNumber).SetText(std::to_string(switchNumber));
}

void MemorySwitchPage::EnableNext(bool enable) { Host().Item(kIdcNext).Enable(enable); }

void MemorySwitchPage::OnBack() {
  if (page_ > kFirstPage) Show(page_ - 1, true);
}

void MemorySwitchPage::OnNext() {
  if (page_ < kLastPage) Show(page_ + 1, true);
}

// A list with no selection gives a negative position and changes nothing. For example, pin 3 set
// to position 2 on page 7 stores 2 at RowOf(switches_, 11)[3].
void MemorySwitchPage::StorePin(int pin) {
  const int position = Host().Combo(kIdcPinLists[pin - 1]).Current();
  if (position < 0) return;
  RowOf(switches_, SwitchOfPage(page_))[pin] = position;
}

}  // namespace pinset
