// The device controls of the simulated machine (SimDevices.h).
#include "platform/sim/SimDevices.h"

#include <algorithm>

#include "platform/sim/kernel/Machine.h"
#include "platform/sim/services/DeviceNotifications.h"

namespace sim {
namespace {

// The device is built before the machine is locked. Adding a name that is already present replaces
// the earlier device under that key.
void Add(devices::SimDevice::Kind kind, const std::string& name, PeerFactory printer) {
  auto device = std::make_shared<devices::SimDevice>();
  device->kind = kind;
  device->name = name;
  device->printer = std::move(printer);
  kernel::MachineGuard guard;
  guard.machine().devices.Add(std::move(device));
}

// Changes a device's condition and lets every waiting thread look again.
template <typename Edit>
void Change(const std::string& name, Edit change) {
  kernel::MachineGuard guard;
  if (auto device = guard.machine().devices.Find(name)) {
    // Each edit receives the current virtual time. An unknown name changes nothing and wakes no
    // one.
    change(*device, guard.machine().scheduler.NowLocked());
    guard.machine().scheduler.WakeAllLocked();
  }
}

// What a device that leaves tells the windows registered for it: the windows watching a handle to
// it, then those watching its interface class (a USB device only).
std::vector<services::DeviceChangeMessage> Departure(kernel::Machine& machine, const devices::SimDevice& device,
                                                     uint32_t event) {
  // The handle watchers are listed first, so they are told before the interface-class watchers.
  std::vector<services::DeviceChangeMessage> messages = services::HandleMessagesLocked(machine, device, event);
  if (device.kind == devices::SimDevice::Kind::kUsb) {
    auto more = services::InterfaceMessagesLocked(machine, device.name, event);
    messages.insert(messages.end(), more.begin(), more.end());
  }
  return messages;
}

// The device leaves the machine: open handles to it fail every transfer from now on.
void Gone(kernel::MachineGuard& guard, const std::string& name) {
  if (auto device = guard.machine().devices.Find(name)) {
    device->present = false;
    guard.machine().devices.Remove(name);
    guard.machine().scheduler.WakeAllLocked();
  }
}

}  // namespace

void AddComPort(const std::string& name, PeerFactory printer) {
  Add(devices::SimDevice::Kind::kCom, name, std::move(printer));
}

void AddParallelPort(const std::string& name, PeerFactory printer) {
  Add(devices::SimDevice::Kind::kParallel, name, std::move(printer));
}

void AddUsbPrinter(const std::string& devicePath, PeerFactory printer) {
  Add(devices::SimDevice::Kind::kUsb, devicePath, std::move(printer));
  std::vector<services::DeviceChangeMessage> arrival;
  {
    kernel::MachineGuard guard;
    // The arrival messages are collected while the machine is locked and sent after the lock is
    // released.
    arrival = services::InterfaceMessagesLocked(guard.machine(), devicePath, os::kDbtDeviceArrival);
  }
  services::SendDeviceChanges(arrival);
}

void RemoveDevice(const std::string& name) {
  std::vector<services::DeviceChangeMessage> removal;
  {
    kernel::MachineGuard guard;
    auto device = guard.machine().devices.Find(name);
    if (!device) return;
    // The messages are gathered before Gone takes the device out of the table, because they are
    // built from that device.
    removal = Departure(guard.machine(), *device, os::kDbtDeviceRemoveComplete);
    Gone(guard, name);
  }
  services::SendDeviceChanges(removal);
}

bool RequestDeviceRemoval(const std::string& devicePath) {
  std::vector<services::DeviceChangeMessage> query;
  {
    kernel::MachineGuard guard;
    auto device = guard.machine().devices.Find(devicePath);
    if (!device) return false;
    // Only windows watching a handle to the device are asked whether it may leave.
    query = services::HandleMessagesLocked(guard.machine(), *device, os::kDbtDeviceQueryRemove);
  }
  const std::vector<uintptr_t> answers = services::SendDeviceChanges(query);
  if (std::find(answers.begin(), answers.end(), os::kBroadcastQueryDeny) != answers.end()) {
    // The same messages are reused with a new event, so the windows that were asked are the ones
    // told the removal failed. The device stays in place.
    for (services::DeviceChangeMessage& message : query) message.eventType = os::kDbtDeviceQueryRemoveFailed;
    services::SendDeviceChanges(query);
    return false;
  }
  std::vector<services::DeviceChangeMessage> pending;
  {
    kernel::MachineGuard guard;
    // The device is looked up again after the messages are sent. If it has left in the meantime,
    // the removal counts as done.
    auto device = guard.machine().devices.Find(devicePath);
    if (!device) return true;
    pending = services::HandleMessagesLocked(guard.machine(), *device, os::kDbtDeviceRemovePending);
  }
  services::SendDeviceChanges(pending);
  std::vector<services::DeviceChangeMessage> complete;
  {
    kernel::MachineGuard guard;
    auto device = guard.machine().devices.Find(devicePath);
    if (!device) return true;
    // The pending notice goes to the handle watchers and the completion to the interface-class
    // watchers. Gone then removes the device while the machine is still locked.
    complete = services::InterfaceMessagesLocked(guard.machine(), devicePath, os::kDbtDeviceRemoveComplete);
    Gone(guard, devicePath);
  }
  services::SendDeviceChanges(complete);
  return true;
}

void SetPrinterPower(const std::string& name, bool on) {
  Change(name, [on](devices::SimDevice& device, uint64_t) { device.powerOn = on; });
}

void HoldHandshake(const std::string& name, uint32_t afterBytes, uint32_t forMs) {
  Change(name, [afterBytes, forMs](devices::SimDevice& device, uint64_t now) {
    device.holdForMs = forMs;
    // With afterBytes at 0 the hold starts now: at time 5000 with forMs 200, the device is held
    // until 5200, and kHoldForever holds it until UINT64_MAX. Otherwise only the byte count is
    // stored, and the length is kept in holdForMs in both cases.
    if (afterBytes == 0) {
      device.heldUntilMs = forMs == kHoldForever ? UINT64_MAX : now + forMs;
    } else {
      device.holdAfterBytes = afterBytes;
    }
  });
}

void SetParallelStatus(const std::string& name, uint8_t status) {
  Change(name, [status](devices::SimDevice& device, uint64_t) { device.parallelStatus = status; });
}

void SetUsbReadWaitMs(const std::string& name, uint32_t ms) {
  Change(name, [ms](devices::SimDevice& device, uint64_t) { device.usbReadWaitMs = ms; });
}

std::optional<DeviceFacts> DeviceFactsOf(const std::string& name) {
  kernel::MachineGuard guard;
  auto device = guard.machine().devices.Find(name);
  if (!device) return std::nullopt;
  // The facts are copies taken while the machine is locked, so later changes do not show in them.
  return DeviceFacts{device->open, device->dcb, device->timeouts, device->purges};
}

NotificationFacts DeviceNotificationFacts() {
  kernel::MachineGuard guard;
  const auto& state = guard.machine().system.notifications;
  NotificationFacts facts;
  facts.windows = state.windows.size();
  for (const auto& entry : state.registrations) {
    (entry.second.filter.deviceType == os::kDbtDevtypHandle ? facts.handleRegistrations : facts.classRegistrations)++;
  }
  return facts;
}

}  // namespace sim
