// What the simulated machine's handles refer to: events, mutexes, threads, device files and
// sockets, each a kernel object; the waitable ones say when a waiting thread may go on.
#pragma once

#include <cstdint>

namespace sim::kernel {

struct ThreadRecord;

class KernelObject {
 public:
  enum class Kind { kEvent, kMutex, kThread, kDeviceFile, kSocket };
  explicit KernelObject(Kind kind) : kind_(kind) {}
  virtual ~KernelObject() = default;
  Kind kind() const { return kind_; }

  // Whether a wait by `waiter` on the object ends now. Objects that are not waitable never end one.
  virtual bool IsSignalledFor(const ThreadRecord& /*waiter*/) const { return false; }
  // What a wait that ends takes from the object (an auto-reset event resets, a mutex is owned).
  // Returns true when the object was a mutex abandoned by a thread that ended holding it.
  virtual bool Acquire(ThreadRecord& /*waiter*/) { return false; }
  // The last handle to the object is being closed (a device file closes its device).
  virtual void Closing(uint64_t /*nowMs*/) {}

 private:
  Kind kind_;
};

}  // namespace sim::kernel
