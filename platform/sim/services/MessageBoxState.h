// Message boxes in the simulation: those shown, and the answers the test has scripted.
#pragma once

#include <deque>
#include <vector>

#include "platform/sim/SimMessageBoxes.h"

namespace sim {

struct MessageBoxState {
  std::vector<MessageBoxRecord> shown;
  std::deque<int> answers;
};

}  // namespace sim
