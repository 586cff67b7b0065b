// What the simulated machine's device and comm calls share: finding an open device file, setting
// the last error, and carrying a transfer to its end as a wait on the virtual clock.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/os/Handles.h"
#include "platform/sim/devices/DeviceTable.h"
#include "platform/sim/kernel/Machine.h"

namespace sim::api {

void SetErrorLocked(kernel::MachineGuard& guard, uint32_t code);
// The open device file behind the handle; null (last error kErrorInvalidHandle) otherwise.
std::shared_ptr<devices::DeviceFile> FindDeviceFile(kernel::MachineGuard& guard, os::Handle handle);
// Waits, on the virtual clock, until the transfer has finished.
void CompleteTransfer(kernel::MachineGuard& guard, devices::SimDevice& device, devices::Transfer& transfer);
uint64_t NowMs();

}  // namespace sim::api
