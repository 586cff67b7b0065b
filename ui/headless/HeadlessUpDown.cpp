// The up-down controls of the headless host: each step the user asks for is put to the dialog
// first; an allowed one moves the position and shows it in the buddy, which reports its new text.
#include <algorithm>
#include <string>

#include "ui/headless/HeadlessDialog.h"
#include "ui/headless/HeadlessKinds.h"

namespace ui {

void HeadlessUpDown::SetRange(int minimum, int maximum) {
  state_.minimum = minimum;
  state_.maximum = maximum;
  state_.pos = std::clamp(state_.pos, minimum, maximum);
}

void HeadlessUpDown::SetPos(int pos) {
  state_.pos = std::clamp(pos, state_.minimum, state_.maximum);
  ShowInBuddy(false);
}

bool HeadlessUpDown::Spin(int delta) {
  const int id = state_.entry.id;
  bool allowed = false;
  window_.Deliver([&] { allowed = window_.Runs().AllowSpin(id, state_.pos, delta); });
  if (!allowed) return false;
  const int next = std::clamp(state_.pos + delta, state_.minimum, state_.maximum);
  if (next == state_.pos) return false;
  state_.pos = next;
  ShowInBuddy(true);
  return true;
}

void HeadlessUpDown::ShowInBuddy(bool tell) {
  const std::vector<ControlEntry>& controls = window_.Runs().Template().controls;
  auto self = std::find_if(controls.begin(), controls.end(), [&](const ControlEntry& c) { return c.id == state_.entry.id; });
  if (self == controls.begin() || self == controls.end()) return;
  const int buddy = std::prev(self)->id;
  HeadlessControl* edit = window_.Find(buddy);
  if (!edit) return;
  edit->text = std::to_string(state_.pos);
  if (tell) window_.Deliver([this, buddy] { window_.Runs().Dispatch(buddy, Event::TextChanged); });
}

}  // namespace ui
