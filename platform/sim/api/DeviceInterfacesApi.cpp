// The seam's device interfaces and device-change notifications on the simulated machine: the USB
// printer interfaces of the device table, and windows whose procedures the machine's device
// controls send WM_DEVICECHANGE messages to.
#include "platform/os/DeviceInterfaces.h"

#include <cstring>

#include "platform/os/ErrorCodes.h"
#include "platform/sim/api/DeviceFiles.h"
#include "platform/sim/services/CallLog.h"

namespace os {

using sim::kernel::Machine;
using sim::kernel::MachineGuard;

DeviceInfoSet SetupDiGetClassDevsA(const Guid& interfaceClass, uint32_t flags) {
  MachineGuard guard;
  Machine& m = guard.machine();
  // When BeginCallLocked turns the call down, the invalid set is returned without looking at the
  // flags.
  if (!sim::BeginCallLocked(m, "SetupDiGetClassDevsA", {"interfaces", flags})) return kInvalidDeviceInfoSet;
  // Only interface enumeration is supported; a call without kDigcfDeviceInterface fails with
  // kErrorInvalidParameter.
  if ((flags & kDigcfDeviceInterface) == 0) {
    sim::FailLocked(m, kErrorInvalidParameter);
    return kInvalidDeviceInfoSet;
  }
  std::vector<std::string> paths;
  // Only USB interfaces exist on this machine, and only present ones (a device that left is gone
  // from the table).
  if (interfaceClass == kGuidDevinterfaceUsbDevice) {
    for (const auto& device : m.devices.UsbInterfaces()) paths.push_back(device->name);
  }
  // The set is a snapshot of the paths at this moment: devices arriving later are not in it. Its
  // number comes from the counter that also numbers windows, notifications, searches and modules,
  // so none of them share a value.
  const DeviceInfoSet set = m.system.nextHandle++;
  m.system.notifications.interfaceSets[set] = paths;
  return set;
}

bool SetupDiEnumDeviceInterfaces(DeviceInfoSet set, const Guid&, uint32_t index, DeviceInterfaceData& data) {
  MachineGuard guard;
  Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "SetupDiEnumDeviceInterfaces", {index})) return false;
  auto found = m.system.notifications.interfaceSets.find(set);
  if (found == m.system.notifications.interfaceSets.end()) return sim::FailLocked(m, kErrorInvalidHandle);
  // An index past the end gives kErrorNoMoreItems, which ends a loop counting up from 0.
  if (index >= found->second.size()) return sim::FailLocked(m, kErrorNoMoreItems);
  // Only the index is stored; the detail call looks the path up by it.
  data.memberIndex = index;
  return true;
}

bool SetupDiGetDeviceInterfaceDetailA(DeviceInfoSet set, const DeviceInterfaceData& data, char* path, uint32_t size,
                                      uint32_t& required) {
  MachineGuard guard;
  Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "SetupDiGetDeviceInterfaceDetailA", {data.memberIndex, size})) return false;
  auto found = m.system.notifications.interfaceSets.find(set);
  if (found == m.system.notifications.interfaceSets.end()) return sim::FailLocked(m, kErrorInvalidHandle);
  if (data.memberIndex >= found->second.size()) return sim::FailLocked(m, kErrorNoMoreItems);
  const std::string& name = found->second[data.memberIndex];
  // required counts the terminating null, so a 20-character path needs 21 bytes. It is set even on
  // failure, so a caller can ask with a null path first and call again with that size.
  required = static_cast<uint32_t>(name.size() + 1);
  if (path == nullptr || size < required) return sim::FailLocked(m, kErrorInsufficientBuffer);
  std::memcpy(path, name.c_str(), required);
  return true;
}

WindowHandle CreateDeviceChangeWindow(const char* windowName, int controlId, DeviceChangeProcedure procedure) {
  MachineGuard guard;
  Machine& m = guard.machine();
  // A null window name is stored as an empty string.
  if (!sim::BeginCallLocked(m, "CreateDeviceChangeWindow", {windowName, static_cast<uint32_t>(controlId)})) return 0;
  const WindowHandle window = m.system.nextHandle++;
  m.system.notifications.windows[window] = {windowName ? windowName : "", controlId, std::move(procedure)};
  return window;
}

bool DestroyWindow(WindowHandle window) {
  MachineGuard guard;
  Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "DestroyWindow", {})) return false;
  // Windows drops a window's registrations with it only when asked; they stay, and tell nobody.
  return m.system.notifications.windows.erase(window) != 0 || sim::FailLocked(m, 1400);  // ERROR_INVALID_WINDOW_HANDLE
}

DeviceNotifyHandle RegisterDeviceNotificationA(WindowHandle recipient, const DeviceBroadcast& filter, uint32_t flags) {
  MachineGuard guard;
  Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "RegisterDeviceNotificationA", {filter.deviceType, filter.size, flags})) return 0;
  // The recipient must be a window from CreateDeviceChangeWindow, and flags must be exactly
  // kDeviceNotifyWindowHandle.
  if (m.system.notifications.windows.count(recipient) == 0 || flags != kDeviceNotifyWindowHandle) {
    sim::FailLocked(m, kErrorInvalidParameter);
    return 0;
  }
  sim::services::NotifyRegistration registration{recipient, filter, {}};
  // A handle filter must name an open device file, and the registration keeps that file's device.
  if (filter.deviceType == kDbtDevtypHandle && filter.size == kDevBroadcastHandleSize) {
    auto file = m.handles.GetAs<sim::devices::DeviceFile>(filter.handle);
    if (!file) {
      sim::FailLocked(m, kErrorInvalidHandle);
      return 0;
    }
    registration.device = file->device;
  } else if (!(filter.deviceType == kDbtDevtypDeviceInterface && filter.size == kDevBroadcastDeviceInterfaceSize)) {
    sim::FailLocked(m, 13);  // ERROR_INVALID_DATA: a record of another type or size
    return 0;
  }
  const DeviceNotifyHandle notification = m.system.nextHandle++;
  m.system.notifications.registrations[notification] = registration;
  return notification;
}

bool UnregisterDeviceNotification(DeviceNotifyHandle notification) {
  MachineGuard guard;
  Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "UnregisterDeviceNotification", {})) return false;
  // As in DestroyWindow, FailLocked runs only for a number that was never registered or is already
  // gone.
  return m.system.notifications.registrations.erase(notification) != 0 || sim::FailLocked(m, kErrorInvalidHandle);
}

}  // namespace os
