// The simulated machine's device-change windows and the messages sent to them.
#include "platform/sim/services/DeviceNotifications.h"

#include "platform/sim/kernel/Machine.h"

namespace sim::services {

// Only handle registrations whose weak device pointer still resolves to this very device object
// are matched. An expired pointer gives null, which never equals &device. Each message carries a
// copy of its registration's filter with notification set to the registration's id.
std::vector<DeviceChangeMessage> HandleMessagesLocked(kernel::Machine& machine, const devices::SimDevice& device,
                                                      uint32_t event) {
  std::vector<DeviceChangeMessage> messages;
  for (const auto& [id, registration] : machine.system.notifications.registrations) {
    if (registration.filter.deviceType != os::kDbtDevtypHandle || registration.device.lock().get() != &device) {
      continue;
    }
    DeviceChangeMessage message{registration.window, event, registration.filter};
    message.data.notification = id;
    messages.push_back(message);
  }
  return messages;
}

// Every registration for the USB device interface class gets a message, whatever device it was
// made for; the filter is copied and its name set to the path.
std::vector<DeviceChangeMessage> InterfaceMessagesLocked(kernel::Machine& machine, const std::string& devicePath,
                                                         uint32_t event) {
  std::vector<DeviceChangeMessage> messages;
  for (const auto& entry : machine.system.notifications.registrations) {
    const os::DeviceBroadcast& filter = entry.second.filter;
    if (filter.deviceType != os::kDbtDevtypDeviceInterface || !(filter.classGuid == os::kGuidDevinterfaceUsbDevice)) {
      continue;
    }
    DeviceChangeMessage message{entry.second.window, event, filter};
    message.data.name = devicePath;
    messages.push_back(message);
  }
  return messages;
}

// The procedure is copied while the guard is held and called after the guard's scope ends, so the
// machine's lock is not held during the call.
std::vector<uintptr_t> SendDeviceChanges(const std::vector<DeviceChangeMessage>& messages) {
  std::vector<uintptr_t> answers;
  for (const DeviceChangeMessage& message : messages) {
    os::DeviceChangeProcedure procedure;
    {
      kernel::MachineGuard guard;
      auto& windows = guard.machine().system.notifications.windows;
      auto window = windows.find(message.window);
      // A window that is gone gets no answer, so answers can be shorter than messages and need not
      // line up with them by index.
      if (window == windows.end()) continue;
      procedure = window->second.procedure;
    }
    // A window without a procedure answers kTrue.
    answers.push_back(procedure ? procedure(message.eventType, &message.data) : os::kTrue);
  }
  return answers;
}

}  // namespace sim::services
