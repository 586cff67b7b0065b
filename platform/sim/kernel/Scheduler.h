// The scheduler of the simulated machine: simulated threads take turns, one at a time, and the
// virtual clock moves only when every one of them waits, and then to the earliest deadline.
//
// Each simulated thread is a real thread that runs only while it holds the machine's turn. It
// gives the turn away only by waiting (Block), by ending, or by being stopped, so what the threads
// do, and when on the virtual clock, is the same on every run. Threads made ready at the same time
// run in the order they became ready.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace sim::kernel {

// Thrown inside a simulated thread that has been stopped (TerminateThread, or a machine replaced
// while the thread still ran); caught where the thread started, so the thread ends there.
struct ThreadStopped {};

struct ThreadRecord {
  enum class State { kReady, kRunning, kBlocked, kEnded };
  int id = 0;
  State state = State::kReady;
  std::optional<uint64_t> deadline;  // while blocked
  uint64_t readySeq = 0;             // order among threads made ready together
  std::condition_variable turn;      // signalled when the thread is given the turn
  uint32_t lastError = 0;
  int priority = 0;
  bool stopRequested = false;
  bool stopped = false;  // ended by a stop rather than by returning
  std::function<void()> onEnd;  // run under the lock when the thread ends (sets its handle's state)
  std::thread os;
};

class Scheduler {
 public:
  // The thread that makes the scheduler becomes its first simulated thread, and holds the turn.
  explicit Scheduler(std::mutex& lock);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  uint64_t NowLocked() const { return nowMs_; }
  // Back to time 0; only while no other thread lives.
  void ResetClockLocked() { nowMs_ = 0; }
  // The calling thread's record, or null for a thread the machine does not know.
  ThreadRecord* CurrentLocked() const;
  // As CurrentLocked, but a thread the machine does not know is reported and the program stopped.
  ThreadRecord& RequireCurrentLocked(const char* what) const;

  // Blocks the calling simulated thread until `ready()` holds (true) or the clock reaches
  // `deadline` (false). `ready` runs under the lock and must not call back into the machine.
  bool Block(std::unique_lock<std::mutex>& lock, std::optional<uint64_t> deadline,
             const std::function<bool()>& ready);
  // Every blocked thread tests its condition again when its turn comes.
  void WakeAllLocked();
  // Lets the threads that are ready run before the caller goes on (the caller runs again after
  // them, at the same virtual time).
  void YieldLocked(std::unique_lock<std::mutex>& lock);

  // Work the machine does outside any thread (device operations in progress): `advance` moves it on
  // at the current time whenever the turn passes; `nextWake` says when time alone would move it on.
  struct Driver {
    std::function<void(uint64_t nowMs)> advance;
    std::function<std::optional<uint64_t>(uint64_t nowMs)> nextWake;
  };
  void SetDriver(Driver driver) { driver_ = std::move(driver); }

  // Starts `body` as a new simulated thread, ready to run after the caller next waits.
  ThreadRecord& SpawnLocked(std::function<void()> body, std::function<void()> onEnd);
  // Stops `thread` at its next wait (at once when it is the caller) and returns once it has ended.
  void StopLocked(std::unique_lock<std::mutex>& lock, ThreadRecord& thread);
  // Stops every thread but the caller and joins them all; used when the machine is replaced.
  void StopAllOthers(std::unique_lock<std::mutex>& lock);

  // Counts reads of the clock by a thread that never waits: a thread that polls the clock without
  // waiting would loop for ever on a clock that cannot move.
  void NoteClockReadLocked();
  // Threads the machine runs, the caller included; for the watchdog.
  size_t LiveThreadsLocked() const;
  // Changes every time the turn passes; for the watchdog.
  uint64_t TurnsLocked() const { return turns_; }
  int RunningThreadIdLocked() const { return running_ ? running_->id : -1; }

 private:
  void GiveTurnAwayLocked(std::unique_lock<std::mutex>& lock, ThreadRecord& self);
  void RunNextLocked();
  void MakeReadyLocked(ThreadRecord& thread);
  void ThreadMain(ThreadRecord& self, const std::function<void()>& body);

  std::mutex& lock_;
  Driver driver_;
  uint64_t nowMs_ = 0;
  uint64_t nextSeq_ = 0;
  uint64_t turns_ = 0;
  uint64_t clockReadsWithoutWait_ = 0;
  int nextId_ = 0;
  ThreadRecord* running_ = nullptr;
  std::deque<ThreadRecord*> ready_;
  std::vector<ThreadRecord*> blocked_;
  std::vector<std::unique_ptr<ThreadRecord>> threads_;
};

}  // namespace sim::kernel
