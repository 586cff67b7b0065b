// Starting a simulated thread with its kernel object: the object is signalled when the thread
// ends, keeps its exit code, and the mutexes the thread still holds are abandoned.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/sim/kernel/SyncObjects.h"

namespace sim::kernel {

struct Machine;

// The caller holds the machine's lock. The thread first runs when the caller next waits.
std::shared_ptr<ThreadObject> StartThreadLocked(Machine& machine, std::function<uint32_t()> body);

}  // namespace sim::kernel
