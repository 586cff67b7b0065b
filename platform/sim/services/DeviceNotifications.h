// The simulated machine's device-change windows and their notification registrations, and the
// sending of WM_DEVICECHANGE messages to them when USB device interfaces arrive and leave.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/DeviceInterfaces.h"
#include "platform/sim/devices/SimDevice.h"

namespace sim::kernel {
struct Machine;
}

namespace sim::services {

struct NotifyWindow {
  std::string name;
  int controlId = 0;
  os::DeviceChangeProcedure procedure;
};

struct NotifyRegistration {
  os::WindowHandle window = 0;
  os::DeviceBroadcast filter;
  std::weak_ptr<devices::SimDevice> device;  // handle registrations: the device behind the handle
};

struct DeviceNotificationState {
  std::map<uintptr_t, NotifyWindow> windows;
  std::map<uintptr_t, NotifyRegistration> registrations;
  std::map<uintptr_t, std::vector<std::string>> interfaceSets;  // set -> device paths
};

// One WM_DEVICECHANGE message on its way to a window.
struct DeviceChangeMessage {
  os::WindowHandle window = 0;
  uint32_t eventType = 0;
  os::DeviceBroadcast data;
};

// The messages for `event` to every window registered for a handle to `device`.
std::vector<DeviceChangeMessage> HandleMessagesLocked(kernel::Machine& machine, const devices::SimDevice& device,
                                                      uint32_t event);
// The messages for `event` about the USB interface `devicePath` to every window registered for the class.
std::vector<DeviceChangeMessage> InterfaceMessagesLocked(kernel::Machine& machine, const std::string& devicePath,
                                                         uint32_t event);
// Sends the messages in order, each to its window's procedure on the calling thread as a message a
// window's own thread sends; the caller does not hold the machine's lock. A window destroyed
// meanwhile gets nothing. Returns the answers (none for a window that is gone).
std::vector<uintptr_t> SendDeviceChanges(const std::vector<DeviceChangeMessage>& messages);

}  // namespace sim::services
