// What the simulated machine's device and comm calls share.
#include "platform/sim/api/DeviceFiles.h"

#include "platform/os/ErrorCodes.h"

namespace sim::api {

void SetErrorLocked(kernel::MachineGuard& guard, uint32_t code) {
  // The error goes to the calling simulated thread's own lastError; RequireCurrentLocked gets the
  // message for a caller the machine does not know.
  guard.machine().scheduler.RequireCurrentLocked("a device call from a thread the machine does not know").lastError = code;
}

std::shared_ptr<devices::DeviceFile> FindDeviceFile(kernel::MachineGuard& guard, os::Handle handle) {
  auto file = guard.machine().handles.GetAs<devices::DeviceFile>(handle);
  if (!file) SetErrorLocked(guard, os::kErrorInvalidHandle);
  return file;
}

void CompleteTransfer(kernel::MachineGuard& guard, devices::SimDevice& device, devices::Transfer& transfer) {
  kernel::Scheduler& scheduler = guard.machine().scheduler;
  // Each pass blocks until NextWake's time or until Advance says the transfer is done, then checks
  // again; a transfer already finished returns without blocking.
  while (!devices::Advance(device, transfer, scheduler.NowLocked())) {
    scheduler.Block(guard.lock(), devices::NextWake(device, transfer, scheduler.NowLocked()),
                    [&] { return devices::Advance(device, transfer, scheduler.NowLocked()); });
  }
}

// Takes its own guard, for callers that hold none, such as ReadFile and WriteFile before Start
// takes its guard.
uint64_t NowMs() {
  kernel::MachineGuard guard;
  return guard.machine().scheduler.NowLocked();
}

}  // namespace sim::api
