// The check lists of the headless host: sorted entries, each with a check box the user ticks.
#include <algorithm>
#include <cctype>

#include "ui/headless/HeadlessDialog.h"
#include "ui/headless/HeadlessKinds.h"

namespace ui {
namespace {

// The cast to unsigned char keeps std::tolower defined for bytes above 127; letters then compare
// without regard to case.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

int HeadlessCheckList::Add(const std::string& text) {
  // upper_bound puts a new entry after every entry that equals it ignoring case, so adding "b" to
  // ["B", "c"] gives index 1 and ["B", "b", "c"].
  const auto at = std::upper_bound(state_.items.begin(), state_.items.end(), text, LessIgnoringCase);
  return Insert(static_cast<int>(at - state_.items.begin()), text);
}

void HeadlessCheckList::SetChecked(int index, bool checked) {
  if (Has(index)) state_.itemChecked[index] = checked;
}

// Flips the mark, then reports it; an index outside the list changes nothing, reports nothing and
// gives false.
bool HeadlessCheckList::Tick(int index) {
  if (!Has(index)) return false;
  state_.itemChecked[index] = !state_.itemChecked[index];
  const int id = state_.entry.id;
  window_.Deliver([this, id, index] { window_.Runs().Dispatch(id, Event::CheckChanged, index); });
  return true;
}

}  // namespace ui
