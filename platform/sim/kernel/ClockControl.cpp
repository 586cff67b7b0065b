// The clock and thread controls of the simulated machine (SimClock.h).
#include "platform/sim/SimClock.h"

#include "platform/sim/kernel/Machine.h"
#include "platform/sim/kernel/ThreadStart.h"

namespace sim {

uint32_t NowMs() {
  kernel::MachineGuard guard;
  // Cut to 32 bits, so the reading wraps as a millisecond tick count does.
  return static_cast<uint32_t>(guard.machine().scheduler.NowLocked());
}

void AdvanceMs(uint32_t ms) {
  kernel::MachineGuard guard;
  kernel::Scheduler& scheduler = guard.machine().scheduler;
  // With no ready condition, Block returns only at the deadline. Meanwhile the other threads and
  // the device driver run, and the clock moves on.
  scheduler.Block(guard.lock(), scheduler.NowLocked() + ms, nullptr);
  // The test's time has passed once every thread due at its end has had its turn.
  scheduler.YieldLocked(guard.lock());
}

std::vector<SleepRecord> Sleeps() {
  kernel::MachineGuard guard;
  // A copy is returned, taken under the lock.
  return guard.machine().sleeps;
}

bool WaitUntil(uint32_t deadlineMs, const std::function<bool()>& ready) {
  kernel::MachineGuard guard;
  // The deadline is an absolute clock reading. The result is true when ready() held and false when
  // the deadline came first.
  return guard.machine().scheduler.Block(guard.lock(), deadlineMs, ready);
}

void WaitFor(const std::function<bool()>& ready) {
  kernel::MachineGuard guard;
  guard.machine().scheduler.Block(guard.lock(), std::nullopt, ready);
}

void Notify() {
  kernel::MachineGuard guard;
  // Blocked threads test their conditions again once the turn passes to them.
  guard.machine().scheduler.WakeAllLocked();
}

SimThread& SimThread::operator=(SimThread&& other) noexcept {
  if (this != &other) {
    // The thread this handle already holds is joined before the new one is taken.
    Join();
    thread_ = std::move(other.thread_);
  }
  return *this;
}

SimThread::~SimThread() { Join(); }

void SimThread::Join() {
  if (!thread_) return;
  // Moving thread_ out first makes a second Join, or the destructor after one, return at once.
  std::shared_ptr<kernel::ThreadObject> thread = std::move(thread_);
  WaitFor([&] { return thread->ended; });
}

SimThread StartThread(std::function<void()> body) {
  kernel::MachineGuard guard;
  SimThread handle;
  // The new thread is ready but runs only once the caller waits. Its exit code is 0.
  handle.thread_ = kernel::StartThreadLocked(guard.machine(), [body = std::move(body)] {
    body();
    return 0u;
  });
  return handle;
}

void ResetClock() {
  kernel::MachineGuard guard;
  guard.machine().scheduler.ResetClockLocked();
  // The recorded sleeps are cleared along with the clock.
  guard.machine().sleeps.clear();
}

}  // namespace sim
