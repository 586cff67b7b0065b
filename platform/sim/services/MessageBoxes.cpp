// Message boxes in the simulation: recorded with the virtual time, answered from the test's script.
#include "platform/sim/SimMessageBoxes.h"

#include "platform/os/MessageBox.h"
#include "platform/sim/kernel/Machine.h"

namespace sim {
namespace {

MessageBoxState& State() { return kernel::MachineLocked().boxes; }

constexpr uint32_t kButtonMask = 0xFu;
constexpr uint32_t kMbYesNoCancel = 0x3u;

// Without a scripted answer, a box whose button bits (the low four bits of type) ask yes/no or
// yes/no/cancel gets Yes, and every other box gets OK; type 0x23 keeps 0x3 and so answers Yes.
int UnscriptedAnswer(uint32_t type) {
  uint32_t buttons = type & kButtonMask;
  return (buttons == os::kMbYesNo || buttons == kMbYesNoCancel) ? os::kIdYes : os::kIdOk;
}

}  // namespace

std::vector<MessageBoxRecord> MessageBoxes() {
  kernel::MachineGuard guard;
  return State().shown;
}

void AnswerNextMessageBoxes(const std::vector<int>& answers) {
  kernel::MachineGuard guard;
  // Replaces any answers still unused rather than appending to them.
  State().answers.assign(answers.begin(), answers.end());
}

void ResetMessageBoxes() {
  kernel::MachineGuard guard;
  State().shown.clear();
  State().answers.clear();
}

}  // namespace sim

namespace os {

int MessageBoxA(void* owner, const char* text, const char* caption, uint32_t type) {
  sim::kernel::MachineGuard guard;
  uint32_t atMs = static_cast<uint32_t>(guard.machine().scheduler.NowLocked());
  sim::MessageBoxState& state = sim::State();
  // Every box is recorded before it is answered, scripted or not, and a null text or caption is
  // kept as empty. Answers are used front first, one per box.
  state.shown.push_back({text ? text : "", caption ? caption : "", type, owner != nullptr, atMs});
  if (state.answers.empty()) return sim::UnscriptedAnswer(type);
  int answer = state.answers.front();
  state.answers.pop_front();
  return answer;
}

}  // namespace os
