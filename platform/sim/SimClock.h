// The virtual clock and the threads of the simulated machine. Time moves only when every simulated
// thread waits (a sleep, a wait with a time-out, a test advancing the clock), and then to the
// earliest deadline. Simulated threads take turns: one runs at a time, until it waits.
//
// The thread that runs the test is the first simulated thread. Further ones are started with
// StartThread (or the seam's CreateThread). A simulated thread blocks only through the seam's waits,
// WaitUntil, WaitFor or SimThread::Join; whoever changes state that a waiting thread's `ready` test
// reads calls Notify afterwards. `ready` tests run under the machine's lock: they must not call
// back into the simulation.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace sim {
namespace kernel {
class ThreadObject;
}

// Current virtual time in milliseconds since Reset.
uint32_t NowMs();

// Lets `ms` pass for the calling thread, as a wait: other threads run meanwhile, each at its own
// deadlines (a test's own passing of time; not recorded as a sleep).
void AdvanceMs(uint32_t ms);

// One os::Sleep call: when it started and how long it asked for.
struct SleepRecord {
  uint32_t atMs;
  uint32_t durationMs;
};
// Every sleep since Reset, in order.
std::vector<SleepRecord> Sleeps();

// Blocks the calling simulated thread until `ready()` holds (returns true) or the clock reaches
// `deadlineMs` (returns false). Without a `ready` test it simply waits for the deadline.
bool WaitUntil(uint32_t deadlineMs, const std::function<bool()>& ready = nullptr);

// Blocks the calling simulated thread until `ready()` holds, with no deadline.
void WaitFor(const std::function<bool()>& ready);

// Wakes every waiting simulated thread so that it tests its condition again.
void Notify();

// A second simulated thread; joined (as a simulated wait) by Join or when the handle goes.
class SimThread {
 public:
  SimThread() = default;
  SimThread(SimThread&&) noexcept = default;
  SimThread& operator=(SimThread&& other) noexcept;
  ~SimThread();
  SimThread(const SimThread&) = delete;
  SimThread& operator=(const SimThread&) = delete;

  bool Joinable() const { return thread_ != nullptr; }
  // Waits, on the virtual clock, until the thread has finished.
  void Join();

 private:
  friend SimThread StartThread(std::function<void()> body);
  std::shared_ptr<kernel::ThreadObject> thread_;
};

// Starts `body` as a new simulated thread; it first runs when the calling thread next waits.
SimThread StartThread(std::function<void()> body);

// Back to time 0 with no sleeps recorded; only with no other simulated thread running.
void ResetClock();

}  // namespace sim
