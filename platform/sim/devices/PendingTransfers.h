// The device driver's side of overlapped transfers: they move on by themselves as time passes and
// printers answer, and their events are set when they finish, whether or not anyone asks.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/sim/kernel/HandleTable.h"
#include "platform/sim/kernel/Scheduler.h"

namespace sim::devices {

// Moves every overlapped transfer in progress on at `nowMs`; sets the events of those that finish.
void AdvancePending(const kernel::HandleTable& handles, kernel::Scheduler& scheduler, uint64_t nowMs);
// When time alone would next move one of them on.
std::optional<uint64_t> PendingWake(const kernel::HandleTable& handles, uint64_t nowMs);

}  // namespace sim::devices
