// The watchdog of the simulated machine.
#include "platform/sim/kernel/Watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/sim/kernel/Scheduler.h"

namespace sim::kernel {
namespace {

// Each poll with no new turn adds this much to stalledMs, so the default limit is reached after
// 30000 / 100 = 300 stalled polls.
constexpr uint32_t kPollMs = 100;
constexpr uint32_t kDefaultLimitMs = 30000;

// P8_SIM_RUNAWAY_SECONDS sets the limit (for a debugger session, say).
uint32_t LimitFromEnvironment() {
  const char* text = std::getenv("P8_SIM_RUNAWAY_SECONDS");
  if (text == nullptr) return kDefaultLimitMs;
  // strtol gives 0 for text without a number, which falls back to the default. The limit stays
  // below one day so that seconds * 1000 fits in uint32_t: 86399 gives 86399000. Example: "45"
  // gives 45000 ms.
  long seconds = std::strtol(text, nullptr, 10);
  return seconds > 0 && seconds < 86400 ? static_cast<uint32_t>(seconds * 1000) : kDefaultLimitMs;
}

}  // namespace

// thread_ is declared last, so it starts only after limitMs_ and the other members it reads are
// initialised.
Watchdog::Watchdog(std::mutex& lock, const Scheduler& scheduler)
    : lock_(lock), scheduler_(scheduler), limitMs_(LimitFromEnvironment()), thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
  {
    // stopping_ is set under lock_ so Watch cannot miss it between checking the predicate and
    // starting to sleep.
    std::lock_guard<std::mutex> guard(lock_);
    stopping_ = true;
  }
  stop_.notify_all();
  // Joining before the members go away matters because the watching thread uses lock_, stop_ and
  // scheduler_.
  thread_.join();
}

void Watchdog::Watch() {
  std::unique_lock<std::mutex> lock(lock_);
  uint64_t lastTurns = scheduler_.TurnsLocked();
  uint32_t stalledMs = 0;
  // wait_for releases lock_ while it sleeps so the machine can run. Its predicate ends the loop as
  // soon as stopping_ is set, even after a spurious wakeup.
  while (!stop_.wait_for(lock, std::chrono::milliseconds(kPollMs), [this] { return stopping_; })) {
    const uint64_t turns = scheduler_.TurnsLocked();
    // With fewer than two live threads, none can be waiting on the running one, so the stall count
    // restarts.
    if (turns != lastTurns || scheduler_.LiveThreadsLocked() < 2) {
      lastTurns = turns;
      stalledMs = 0;
      continue;
    }
    stalledMs += kPollMs;
    if (stalledMs >= limitMs_) {
      std::fprintf(stderr,
                   "simulated machine: thread %d has run for %u s without waiting while %zu other "
                   "simulated threads wait for it\n",
                   scheduler_.RunningThreadIdLocked(), limitMs_ / 1000,
                   scheduler_.LiveThreadsLocked() - 1);
      std::fflush(stderr);
      std::abort();
    }
  }
}

}  // namespace sim::kernel
