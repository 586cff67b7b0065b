// The headless desktop: the open windows, the modal stack and the one timer queue on the virtual clock.
#include "ui/headless/HeadlessDesktop.h"

#include <algorithm>

#include "platform/sim/SimClock.h"
#include "ui/headless/HeadlessDialog.h"

namespace ui {

HeadlessDesktop::~HeadlessDesktop() = default;

// Topmost windows come first, then the rest, each group newest first; pages are left out. Opening
// A, B (topmost), C gives B, C, A.
std::vector<HeadlessDialog*> HeadlessDesktop::OpenWindows() const {
  std::vector<HeadlessDialog*> front;
  for (bool topmost : {true, false}) {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
      if (it->role != WindowRole::Page && it->window->Runs().Template().topmost == topmost) {
        front.push_back(it->window);
      }
    }
  }
  return front;
}

HeadlessDialog* HeadlessDesktop::WindowOf(const Dialog& dialog) const {
  for (const Open& o : open_) {
    if (&o.window->Runs() == &dialog) return o.window;
  }
  return nullptr;
}

// In the order opened, so the last one is the innermost modal window.
std::vector<HeadlessDialog*> HeadlessDesktop::ModalStack() const {
  std::vector<HeadlessDialog*> stack;
  for (const Open& o : open_) {
    if (o.role == WindowRole::Modal) stack.push_back(o.window);
  }
  return stack;
}

void HeadlessDesktop::Opened(HeadlessDialog& window, WindowRole role) { open_.push_back({&window, role}); }

// Dropping the window's timers as well means none of them can fire for a closed window.
void HeadlessDesktop::Closed(HeadlessDialog& window) {
  open_.erase(std::remove_if(open_.begin(), open_.end(), [&](const Open& o) { return o.window == &window; }),
              open_.end());
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.window == &window; }),
                timers_.end());
}

// The returned reference stays valid as kept_ grows, since the vector moves only the pointers.
HeadlessDialog& HeadlessDesktop::Keep(std::unique_ptr<HeadlessDialog> window) {
  kept_.push_back(std::move(window));
  return *kept_.back();
}

void HeadlessDesktop::SetTimer(HeadlessDialog& window, int timerId, uint32_t periodMs) {
  // Setting an existing timer restarts its period instead of adding a second one.
  KillTimer(window, timerId);
  timers_.push_back({&window, timerId, periodMs, sim::NowMs() + periodMs, nextOrder_++});
}

void HeadlessDesktop::KillTimer(HeadlessDialog& window, int timerId) {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                               [&](const Timer& t) { return t.window == &window && t.id == timerId; }),
                timers_.end());
}

bool HeadlessDesktop::HasTimer(const HeadlessDialog& window, int timerId) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& t) { return t.window == &window && t.id == timerId; });
}

void HeadlessDesktop::AdvanceClock(uint32_t ms) {
  const uint32_t end = sim::NowMs() + ms;
  for (;;) {
    // Earliest due first; equal due times go by order, which grows with every setting and firing.
    auto next = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
      return a.dueMs != b.dueMs ? a.dueMs < b.dueMs : a.order < b.order;
    });
    if (next == timers_.end() || next->dueMs > end) break;
    // An overdue timer fires at the current time; the clock never goes back.
    if (next->dueMs > sim::NowMs()) sim::AdvanceMs(next->dueMs - sim::NowMs());
    // The next tick is due a period after this one, unless the handler sets the timer anew.
    next->dueMs = sim::NowMs() + next->periodMs;
    next->order = nextOrder_++;
    // Copied before firing, because the handler may kill or set timers and so invalidate next.
    HeadlessDialog* window = next->window;
    const int timerId = next->id;
    window->FireTimer(timerId);
  }
  if (end > sim::NowMs()) sim::AdvanceMs(end - sim::NowMs());
}

}  // namespace ui
