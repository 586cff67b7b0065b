// What tests can learn of the simulated machine's threads, by their handles.
#pragma once

#include <optional>

#include "platform/os/Handles.h"

namespace sim {

struct ThreadFacts {
  bool ended = false;
  bool terminated = false;  // stopped by TerminateThread instead of returning
  int priority = 0;
};

// Nothing for a handle that is not an open thread handle.
std::optional<ThreadFacts> ThreadFactsOf(os::Handle thread);

}  // namespace sim
