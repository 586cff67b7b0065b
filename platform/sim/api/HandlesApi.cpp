// The seam's CloseHandle on the simulated machine.
#include "platform/os/Handles.h"

#include "platform/os/LastError.h"
#include "platform/sim/kernel/Machine.h"

namespace os {

bool CloseHandle(Handle handle) {
  sim::kernel::MachineGuard guard;
  // The handle leaves the table before the object is told of closing, so a second CloseHandle of
  // the same value fails with kErrorInvalidHandle.
  std::shared_ptr<sim::kernel::KernelObject> object = guard.machine().handles.Remove(handle);
  if (!object) {
    guard.machine().scheduler.RequireCurrentLocked("CloseHandle").lastError = kErrorInvalidHandle;
    return false;
  }
  // The object is told the current virtual time.
  object->Closing(guard.machine().scheduler.NowLocked());
  return true;
}

}  // namespace os
