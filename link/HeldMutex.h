// A mutex of the seam held for one scope: taken (waiting without limit) when made, released when gone.
#pragma once

#include "platform/os/Handles.h"
#include "platform/os/Synch.h"

namespace printerlink {

class HeldMutex {
 public:
  // A mutex abandoned by a thread that ended holding it is taken all the same, as Windows gives it.
  explicit HeldMutex(os::Handle mutex) : mutex_(mutex) { os::WaitForSingleObject(mutex_, os::kInfinite); }
  ~HeldMutex() { os::ReleaseMutex(mutex_); }
  HeldMutex(const HeldMutex&) = delete;
  HeldMutex& operator=(const HeldMutex&) = delete;

 private:
  os::Handle mutex_;
};

}  // namespace printerlink
