// The seam's device interfaces (SetupAPI's interface sets and their device paths) and the device-change
// notifications a window receives for them (RegisterDeviceNotificationA and WM_DEVICECHANGE).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/os/Handles.h"
#include "platform/os/SetupApi.h"

namespace os {

// A GUID, field for field.
struct Guid {
  uint32_t data1 = 0;
  uint16_t data2 = 0;
  uint16_t data3 = 0;
  uint8_t data4[8] = {};
};
inline bool operator==(const Guid& a, const Guid& b) {
  for (int i = 0; i < 8; ++i) {
    if (a.data4[i] != b.data4[i]) return false;
  }
  return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3;
}

// GUID_DEVINTERFACE_USB_DEVICE, {A5DCBF10-6530-11D2-901F-00C04FB951ED}: every USB device's interface.
constexpr Guid kGuidDevinterfaceUsbDevice{0xA5DCBF10u, 0x6530, 0x11D2, {0x90, 0x1F, 0x00, 0xC0, 0x4F, 0xB9, 0x51, 0xED}};

constexpr uint32_t kDigcfPresent = 0x2u;
constexpr uint32_t kDigcfDeviceInterface = 0x10u;

// One interface of a set, as SP_DEVICE_INTERFACE_DATA names it: its place in the set.
struct DeviceInterfaceData {
  uint32_t memberIndex = 0;
};

// SetupDiGetClassDevsA for the interfaces of `interfaceClass` (flags kDigcfDeviceInterface, with
// kDigcfPresent for those present now); kInvalidDeviceInfoSet on failure.
DeviceInfoSet SetupDiGetClassDevsA(const Guid& interfaceClass, uint32_t flags);
// The interface at `index` of the set; fails with kErrorNoMoreItems past the last one.
bool SetupDiEnumDeviceInterfaces(DeviceInfoSet set, const Guid& interfaceClass, uint32_t index,
                                 DeviceInterfaceData& data);
// The interface's device path into `path` (`size` characters with its NUL). With `path` null or
// too small it fails with kErrorInsufficientBuffer and gives only the size needed in `required`.
bool SetupDiGetDeviceInterfaceDetailA(DeviceInfoSet set, const DeviceInterfaceData& data, char* path,
                                      uint32_t size, uint32_t& required);

// Window and notification handles, carried as plain values.
using WindowHandle = uintptr_t;
using DeviceNotifyHandle = uintptr_t;

// WM_DEVICECHANGE event types and the DEV_BROADCAST_HDR device types the suite deals with.
constexpr uint32_t kDbtDeviceArrival = 0x8000u;
constexpr uint32_t kDbtDeviceQueryRemove = 0x8001u;
constexpr uint32_t kDbtDeviceQueryRemoveFailed = 0x8002u;
constexpr uint32_t kDbtDeviceRemovePending = 0x8003u;
constexpr uint32_t kDbtDeviceRemoveComplete = 0x8004u;
constexpr uint32_t kDbtDevtypDeviceInterface = 5;
constexpr uint32_t kDbtDevtypHandle = 6;
// The sizes of DEV_BROADCAST_HANDLE and DEV_BROADCAST_DEVICEINTERFACE_A in a 32-bit program.
constexpr uint32_t kDevBroadcastHandleSize = 44;
constexpr uint32_t kDevBroadcastDeviceInterfaceSize = 32;
constexpr uint32_t kDeviceNotifyWindowHandle = 0;
// The answer to a query that refuses it (BROADCAST_QUERY_DENY); TRUE grants it.
constexpr uintptr_t kBroadcastQueryDeny = 0x424D5144u;
constexpr uintptr_t kTrue = 1;

// A DEV_BROADCAST_HANDLE or DEV_BROADCAST_DEVICEINTERFACE_A record: the filter of a registration,
// or the data of a notification.
struct DeviceBroadcast {
  uint32_t size = 0;        // dbch_size
  uint32_t deviceType = 0;  // dbch_devicetype
  Handle handle = kNullHandle;                   // handle records: the device handle
  DeviceNotifyHandle notification = 0;           // handle records: the registration it came by
  Guid classGuid;                                // interface records: the interface class
  std::string name;                              // interface records: the device path
};

// A window's WM_DEVICECHANGE handler: the event type and the record (null when the message carries
// none); returns the message's answer.
using DeviceChangeProcedure = std::function<uintptr_t(uint32_t eventType, const DeviceBroadcast* data)>;

// A window of the program's own class, a child (WS_CHILD, nothing else) of the desktop window with
// an empty rectangle, named `windowName` with control id `controlId`, whose WM_DEVICECHANGE messages
// go to `procedure` on the thread that made it. 0 on failure.
WindowHandle CreateDeviceChangeWindow(const char* windowName, int controlId, DeviceChangeProcedure procedure);
bool DestroyWindow(WindowHandle window);

// Tells `recipient` (flags kDeviceNotifyWindowHandle) of the events `filter` names: those of one
// device handle, or arrivals and removals of the interfaces of a class. 0 on failure.
DeviceNotifyHandle RegisterDeviceNotificationA(WindowHandle recipient, const DeviceBroadcast& filter, uint32_t flags);
bool UnregisterDeviceNotification(DeviceNotifyHandle notification);

}  // namespace os
