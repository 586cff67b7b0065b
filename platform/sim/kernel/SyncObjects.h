// The simulated machine's waitable objects: events, mutexes and the objects of threads.
#pragma once

#include <cstdint>

#include "platform/os/Threads.h"
#include "platform/sim/kernel/KernelObject.h"

namespace sim::kernel {

class Event : public KernelObject {
 public:
  static constexpr Kind kKind = Kind::kEvent;
  Event(bool manualReset, bool signalled) : KernelObject(kKind), manualReset_(manualReset), signalled_(signalled) {}
  void Set() { signalled_ = true; }
  void Reset() { signalled_ = false; }
  bool IsSignalledFor(const ThreadRecord&) const override { return signalled_; }
  bool Acquire(ThreadRecord&) override {
    if (!manualReset_) signalled_ = false;
    return false;
  }

 private:
  bool manualReset_;
  bool signalled_;
};

class Mutex : public KernelObject {
 public:
  static constexpr Kind kKind = Kind::kMutex;
  Mutex() : KernelObject(kKind) {}
  bool IsSignalledFor(const ThreadRecord& waiter) const override {
    return owner_ == nullptr || owner_ == &waiter;
  }
  bool Acquire(ThreadRecord& waiter) override;
  // False when `thread` does not own the mutex.
  bool Release(const ThreadRecord& thread);
  // The owner ended: the mutex is free, and the next wait on it learns it was abandoned.
  void AbandonIfOwnedBy(const ThreadRecord& thread);

 private:
  const ThreadRecord* owner_ = nullptr;
  uint32_t recursion_ = 0;
  bool abandoned_ = false;
};

// The object behind a thread handle: signalled once the thread has ended.
class ThreadObject : public KernelObject {
 public:
  static constexpr Kind kKind = Kind::kThread;
  ThreadObject() : KernelObject(kKind) {}
  bool IsSignalledFor(const ThreadRecord&) const override { return ended; }

  ThreadRecord* record = nullptr;  // owned by the scheduler
  bool ended = false;
  bool terminated = false;  // stopped by TerminateThread rather than returning
  uint32_t exitCode = os::kStillActive;
};

}  // namespace sim::kernel
