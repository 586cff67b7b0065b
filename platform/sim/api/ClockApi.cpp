// The seam's clock on the simulated machine.
#include "platform/os/Clock.h"

#include "platform/sim/kernel/Machine.h"

namespace os {

// Sleep records its start time and length in machine.sleeps, then blocks the caller on the virtual
// clock until it reaches now + ms.
void Sleep(uint32_t ms) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& machine = guard.machine();
  const uint64_t now = machine.scheduler.NowLocked();
  machine.sleeps.push_back({static_cast<uint32_t>(now), ms});
  machine.scheduler.Block(guard.lock(), now + ms, nullptr);
}

uint32_t GetTickCount() {
  sim::kernel::MachineGuard guard;
  guard.machine().scheduler.NoteClockReadLocked();
  // The virtual time is cut to 32 bits, so the tick count wraps: 2^32 + 5 ms reads as 5.
  return static_cast<uint32_t>(guard.machine().scheduler.NowLocked());
}

}  // namespace os
