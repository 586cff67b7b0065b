// The scheduler of the simulated machine: turns, waits, the virtual clock, thread start and stop.
#include "platform/sim/kernel/Scheduler.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace sim::kernel {
namespace {

// The scheduler each real thread belongs to, and its record. A thread left from an older machine
// is unknown to a new one.
thread_local const Scheduler* tScheduler = nullptr;
thread_local ThreadRecord* tCurrent = nullptr;

// Reads of the clock one thread may make without waiting before it is taken to be spinning.
constexpr uint64_t kClockReadsWithoutWaitLimit = 50'000'000;

// An id of -1 marks a thread the machine does not know.
[[noreturn]] void Fail(const char* message, int threadId) {
  std::fprintf(stderr, "simulated machine: %s (thread %d)\n", message, threadId);
  std::fflush(stderr);
  std::abort();
}

}  // namespace

Scheduler::Scheduler(std::mutex& lock) : lock_(lock) {
  // The constructing thread becomes the first simulated thread and holds the turn.
  auto first = std::make_unique<ThreadRecord>();
  first->id = nextId_++;
  first->state = ThreadRecord::State::kRunning;
  running_ = first.get();
  tScheduler = this;
  tCurrent = first.get();
  threads_.push_back(std::move(first));
}

Scheduler::~Scheduler() {
  for (auto& thread : threads_) {
    if (thread->os.joinable()) thread->os.join();
  }
  // The thread-locals are cleared only if they still point at this scheduler, not at a newer one.
  if (tScheduler == this) {
    tScheduler = nullptr;
    tCurrent = nullptr;
  }
}

ThreadRecord* Scheduler::CurrentLocked() const { return tScheduler == this ? tCurrent : nullptr; }

ThreadRecord& Scheduler::RequireCurrentLocked(const char* what) const {
  ThreadRecord* self = CurrentLocked();
  if (self == nullptr) Fail(what, -1);
  return *self;
}

void Scheduler::MakeReadyLocked(ThreadRecord& thread) {
  thread.state = ThreadRecord::State::kReady;
  thread.deadline.reset();
  // readySeq only grows, and ready_ is served front first, so threads run in the order they became
  // ready.
  thread.readySeq = nextSeq_++;
  ready_.push_back(&thread);
}

void Scheduler::WakeAllLocked() {
  std::vector<ThreadRecord*> woken;
  // The swap empties blocked_ before anyone runs, and the woken threads become ready in the order
  // they blocked.
  woken.swap(blocked_);
  for (ThreadRecord* thread : woken) MakeReadyLocked(*thread);
}

void Scheduler::RunNextLocked() {
  // The driver moves first, so a transfer that finishes now sets its event before the next thread
  // tests its condition.
  if (driver_.advance) driver_.advance(nowMs_);
  while (ready_.empty()) {
    // Every thread waits: time moves to the earliest deadline (a thread's, or the driver's), and
    // the threads whose deadline it is become ready, earliest first.
    std::optional<uint64_t> earliest;
    for (const ThreadRecord* thread : blocked_) {
      if (thread->deadline && (!earliest || *thread->deadline < *earliest)) earliest = thread->deadline;
    }
    const std::optional<uint64_t> driverWake = driver_.nextWake ? driver_.nextWake(nowMs_) : std::nullopt;
    // A driver wake strictly before every thread deadline moves the clock there, and the loop then
    // checks whether anyone became ready. Example: a thread waits until 500 and a read times out
    // at 300, so the clock goes to 300 first. The test against nowMs_ keeps the loop from spinning
    // at the same time.
    if (driverWake && *driverWake > nowMs_ && (!earliest || *driverWake < *earliest)) {
      nowMs_ = std::max(nowMs_, *driverWake);
      driver_.advance(nowMs_);
      continue;
    }
    if (!earliest) {
      // Nothing is ready or blocked: the turn is left with no one.
      if (blocked_.empty()) return;  // the last thread ended
      Fail("every simulated thread waits with no deadline (deadlock)", blocked_.front()->id);
    }
    nowMs_ = std::max(nowMs_, *earliest);
    if (driver_.advance) driver_.advance(nowMs_);
    std::vector<ThreadRecord*> due;
    for (ThreadRecord* thread : blocked_) {
      if (thread->deadline && *thread->deadline <= nowMs_) due.push_back(thread);
    }
    // Equal deadlines keep the order in which the threads blocked.
    std::stable_sort(due.begin(), due.end(), [](const ThreadRecord* a, const ThreadRecord* b) {
      return *a->deadline < *b->deadline;
    });
    for (ThreadRecord* thread : due) {
      blocked_.erase(std::find(blocked_.begin(), blocked_.end(), thread));
      MakeReadyLocked(*thread);
    }
  }
  ThreadRecord* next = ready_.front();
  ready_.pop_front();
  next->state = ThreadRecord::State::kRunning;
  running_ = next;
  ++turns_;
  // Each turn restarts the count of clock reads without a wait.
  clockReadsWithoutWait_ = 0;
  next->turn.notify_one();
}

void Scheduler::GiveTurnAwayLocked(std::unique_lock<std::mutex>& lock, ThreadRecord& self) {
  running_ = nullptr;
  RunNextLocked();
  // The predicate keeps spurious wakeups from giving back the turn.
  self.turn.wait(lock, [&] { return running_ == &self; });
}

void Scheduler::YieldLocked(std::unique_lock<std::mutex>& lock) {
  ThreadRecord& self = RequireCurrentLocked("a thread the machine does not know yields");
  // With no one ready, the caller keeps the turn and goes on at once.
  if (ready_.empty()) return;
  MakeReadyLocked(self);
  GiveTurnAwayLocked(lock, self);
  if (self.stopRequested) throw ThreadStopped{};
}

bool Scheduler::Block(std::unique_lock<std::mutex>& lock, std::optional<uint64_t> deadline,
                      const std::function<bool()>& ready) {
  ThreadRecord& self = RequireCurrentLocked("a thread the machine does not know waits");
  // Each time the turn comes back, the stop request is checked first, then ready(), then the
  // deadline. So a condition that holds at the deadline still returns true.
  for (;;) {
    if (self.stopRequested) throw ThreadStopped{};
    if (ready && ready()) return true;
    if (deadline && nowMs_ >= *deadline) return false;
    self.state = ThreadRecord::State::kBlocked;
    self.deadline = deadline;
    blocked_.push_back(&self);
    GiveTurnAwayLocked(lock, self);
  }
}

ThreadRecord& Scheduler::SpawnLocked(std::function<void()> body, std::function<void()> onEnd) {
  auto record = std::make_unique<ThreadRecord>();
  ThreadRecord& thread = *record;
  thread.id = nextId_++;
  thread.onEnd = std::move(onEnd);
  threads_.push_back(std::move(record));
  MakeReadyLocked(thread);
  // The record lives in threads_ behind a unique_ptr, so the reference captured here stays valid.
  thread.os = std::thread([this, &thread, body = std::move(body)] { ThreadMain(thread, body); });
  return thread;
}

void Scheduler::ThreadMain(ThreadRecord& self, const std::function<void()>& body) {
  {
    std::unique_lock<std::mutex> lock(lock_);
    tScheduler = this;
    tCurrent = &self;
    // The body starts only once the thread is first given the turn.
    self.turn.wait(lock, [&] { return running_ == &self; });
  }
  bool stopped = false;
  if (!self.stopRequested) {
    try {
      body();
    } catch (const ThreadStopped&) {
      stopped = true;
    }
  } else {
    // A thread stopped before its first turn never runs its body.
    stopped = true;
  }
  std::unique_lock<std::mutex> lock(lock_);
  self.stopped = stopped;
  self.state = ThreadRecord::State::kEnded;
  // onEnd runs before the wake, so waiters see the handle's new state when they test again.
  if (self.onEnd) self.onEnd();
  WakeAllLocked();
  running_ = nullptr;
  // The ending thread hands the turn on and returns, so its real thread can be joined.
  RunNextLocked();
}

void Scheduler::StopLocked(std::unique_lock<std::mutex>& lock, ThreadRecord& thread) {
  if (thread.state == ThreadRecord::State::kEnded) return;
  thread.stopRequested = true;
  // A thread stopping itself unwinds at once through ThreadMain's catch.
  if (&thread == CurrentLocked()) throw ThreadStopped{};
  // The target is woken so it leaves its Block and sees stopRequested.
  WakeAllLocked();
  Block(lock, std::nullopt, [&] { return thread.state == ThreadRecord::State::kEnded; });
}

void Scheduler::StopAllOthers(std::unique_lock<std::mutex>& lock) {
  ThreadRecord* self = CurrentLocked();
  for (auto& thread : threads_) {
    if (thread.get() != self && thread->state != ThreadRecord::State::kEnded) {
      thread->stopRequested = true;
    }
  }
  WakeAllLocked();
  if (self != nullptr) {
    // Without a known caller there is no turn to give up, so nothing waits here.
    Block(lock, std::nullopt, [&] { return LiveThreadsLocked() == 1; });
  }
  // The lock is released while joining, because each ending thread takes it in ThreadMain.
  lock.unlock();
  for (auto& thread : threads_) {
    if (thread->os.joinable()) thread->os.join();
  }
  lock.lock();
}

void Scheduler::NoteClockReadLocked() {
  // The limit of 50,000,000 counts reads since the last turn passed.
  if (++clockReadsWithoutWait_ > kClockReadsWithoutWaitLimit) {
    Fail("a thread reads the clock again and again without ever waiting (it would spin for ever)",
         RunningThreadIdLocked());
  }
}

size_t Scheduler::LiveThreadsLocked() const {
  return static_cast<size_t>(std::count_if(threads_.begin(), threads_.end(), [](const auto& t) {
    return t->state != ThreadRecord::State::kEnded;
  }));
}

}  // namespace sim::kernel
