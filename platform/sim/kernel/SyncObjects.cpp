// Mutex ownership rules of the simulated machine.
#include "platform/sim/kernel/SyncObjects.h"

namespace sim::kernel {

// Takes the mutex for the waiter without checking ownership, adding one to the recursion count. It
// returns the abandoned flag and clears it, so only the first acquirer after an abandonment sees
// true.
bool Mutex::Acquire(ThreadRecord& waiter) {
  owner_ = &waiter;
  ++recursion_;
  bool wasAbandoned = abandoned_;
  abandoned_ = false;
  return wasAbandoned;
}

bool Mutex::Release(const ThreadRecord& thread) {
  if (owner_ != &thread || recursion_ == 0) return false;
  // A thread that acquired twice must release twice before the mutex is free again.
  if (--recursion_ == 0) owner_ = nullptr;
  return true;
}

void Mutex::AbandonIfOwnedBy(const ThreadRecord& thread) {
  if (owner_ != &thread) return;
  owner_ = nullptr;
  recursion_ = 0;
  abandoned_ = true;
}

}  // namespace sim::kernel
