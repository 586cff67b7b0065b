// The seam's device interfaces and device-change notifications on the host: the USB printer-class
// devices as the USB device interfaces (HostUsbPrinters.h). A host tool runs one command at a
// time, so windows and registrations are only kept: no device change is ever sent to them.
#include "platform/os/DeviceInterfaces.h"

#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "platform/os/ErrorCodes.h"
#include "platform/os/LastError.h"
#include "platform/posix/HostUsbPrinters.h"

namespace os {
namespace {

// Sets, windows and registrations draw their values from one counter starting at 0x1000. No two
// values ever match, so a value of one kind is never found in another kind's map.
struct Kept {
  std::mutex lock;
  uintptr_t next = 0x1000;
  std::map<uintptr_t, std::vector<std::string>> sets;
  std::map<uintptr_t, DeviceChangeProcedure> windows;
  std::map<uintptr_t, WindowHandle> registrations;
};

Kept& State() {
  // Built on first use, which avoids depending on the order in which static objects are
  // constructed.
  static Kept kept;
  return kept;
}

bool Fail(uint32_t error) {
  SetLastError(error);
  return false;
}

}  // namespace

DeviceInfoSet SetupDiGetClassDevsA(const Guid& interfaceClass, uint32_t flags) {
  // Only interface enumeration is served. Without kDigcfDeviceInterface the call fails.
  if ((flags & kDigcfDeviceInterface) == 0) {
    SetLastError(kErrorInvalidParameter);
    return kInvalidDeviceInfoSet;
  }
  std::vector<std::string> paths;
  // Any other class yields an empty set. It is still a valid handle, and enumerating it ends at
  // index 0 with kErrorNoMoreItems.
  if (interfaceClass == kGuidDevinterfaceUsbDevice) {
    // The device paths are read before the lock is taken and copied into the set. Printers plugged
    // in later appear only in a new set.
    for (const posix::HostUsbPrinter& printer : posix::HostUsbPrinters()) paths.push_back(printer.devicePath);
  }
  Kept& kept = State();
  std::lock_guard<std::mutex> guard(kept.lock);
  const DeviceInfoSet set = kept.next++;
  kept.sets[set] = paths;
  return set;
}

bool SetupDiEnumDeviceInterfaces(DeviceInfoSet set, const Guid&, uint32_t index, DeviceInterfaceData& data) {
  Kept& kept = State();
  std::lock_guard<std::mutex> guard(kept.lock);
  auto found = kept.sets.find(set);
  if (found == kept.sets.end()) return Fail(kErrorInvalidHandle);
  if (index >= found->second.size()) return Fail(kErrorNoMoreItems);
  // memberIndex is the only thing the interface data carries. SetupDiGetDeviceInterfaceDetailA
  // uses it to find the path again.
  data.memberIndex = index;
  return true;
}

bool SetupDiGetDeviceInterfaceDetailA(DeviceInfoSet set, const DeviceInterfaceData& data, char* path, uint32_t size,
                                      uint32_t& required) {
  Kept& kept = State();
  std::lock_guard<std::mutex> guard(kept.lock);
  auto found = kept.sets.find(set);
  if (found == kept.sets.end()) return Fail(kErrorInvalidHandle);
  if (data.memberIndex >= found->second.size()) return Fail(kErrorNoMoreItems);
  const std::string& name = found->second[data.memberIndex];
  // The required size counts the terminating NUL, so a 60-character path needs 61. A call with a
  // null buffer therefore fails but still reports the size.
  required = static_cast<uint32_t>(name.size() + 1);
  if (path == nullptr || size < required) return Fail(kErrorInsufficientBuffer);
  std::memcpy(path, name.c_str(), required);
  return true;
}

bool SetupDiDestroyDeviceInfoList(DeviceInfoSet set) {
  Kept& kept = State();
  std::lock_guard<std::mutex> guard(kept.lock);
  // When something was erased the call returns true. Otherwise Fail records kErrorInvalidHandle
  // and returns false.
  return kept.sets.erase(set) != 0 || Fail(kErrorInvalidHandle);
}

WindowHandle CreateDeviceChangeWindow(const char*, int, DeviceChangeProcedure procedure) {
  Kept& kept = State();
  std::lock_guard<std::mutex> guard(kept.lock);
  const WindowHandle window = kept.next++;
  // The procedure is only stored and is never called.
  kept.windows[window] = std::move(procedure);
  return window;
}

bool DestroyWindow(WindowHandle window) {
  Kept& kept = State();
  std::lock_guard<std::mutex> guard(kept.lock);
  return kept.windows.erase(window) != 0 || Fail(1400);  // ERROR_INVALID_WINDOW_HANDLE
}

DeviceNotifyHandle RegisterDeviceNotificationA(WindowHandle recipient, const DeviceBroadcast&, uint32_t) {
  Kept& kept = State();
  std::lock_guard<std::mutex> guard(kept.lock);
  // The recipient must be a window from CreateDeviceChangeWindow that has not been destroyed. On
  // failure the call returns 0, which is never a value the counter hands out.
  if (kept.windows.count(recipient) == 0) {
    SetLastError(kErrorInvalidParameter);
    return 0;
  }
  const DeviceNotifyHandle notification = kept.next++;
  kept.registrations[notification] = recipient;
  return notification;
}

bool UnregisterDeviceNotification(DeviceNotifyHandle notification) {
  Kept& kept = State();
  std::lock_guard<std::mutex> guard(kept.lock);
  return kept.registrations.erase(notification) != 0 || Fail(kErrorInvalidHandle);
}

}  // namespace os
