// The seam's device interfaces and device-change notifications on Windows: SetupAPI's interface
// sets, and a window of its own class whose WM_DEVICECHANGE messages go to the procedure kept with it.
#include "platform/os/DeviceInterfaces.h"

#include <windows.h>
#include <dbt.h>
#include <setupapi.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/win32/Win32HandleCast.h"

namespace os {
namespace {

// The class is registered the first time a window is created; RegisterWindowClass accepts a later
// attempt that finds it already there.
constexpr char kWindowClass[] = "P8DeviceChangeWindow";

HDEVINFO ToSet(DeviceInfoSet set) { return reinterpret_cast<HDEVINFO>(set); }

// The first three fields are copied one by one, and Data4's eight bytes are copied as a block.
// FromGuid below does the same in reverse.
GUID ToGuid(const Guid& g) {
  GUID guid;
  guid.Data1 = g.data1;
  guid.Data2 = g.data2;
  guid.Data3 = g.data3;
  std::memcpy(guid.Data4, g.data4, sizeof(guid.Data4));
  return guid;
}

Guid FromGuid(const GUID& guid) {
  Guid g;
  g.data1 = guid.Data1;
  g.data2 = guid.Data2;
  g.data3 = guid.Data3;
  std::memcpy(g.data4, guid.Data4, sizeof(g.data4));
  return g;
}

// The interface's SP_DEVICE_INTERFACE_DATA, found again by its place in the set.
bool InterfaceData(DeviceInfoSet set, const DeviceInterfaceData& data, SP_DEVICE_INTERFACE_DATA& out) {
  out = SP_DEVICE_INTERFACE_DATA{};
  out.cbSize = sizeof(out);
  // The set is always enumerated again under the USB device interface class, so `memberIndex`
  // finds the right interface only in a set listed for that class.
  const GUID usb = ToGuid(kGuidDevinterfaceUsbDevice);
  return ::SetupDiEnumDeviceInterfaces(ToSet(set), nullptr, &usb, data.memberIndex, &out) != 0;
}

// The record a WM_DEVICECHANGE message carries, in the seam's terms.
DeviceBroadcast ReadBroadcast(const DEV_BROADCAST_HDR& header) {
  DeviceBroadcast data;
  // The size and type are copied for every record. Handle fields are filled only for
  // DBT_DEVTYP_HANDLE, and the class and name only for device-interface records; any other type
  // leaves them default.
  data.size = header.dbch_size;
  data.deviceType = header.dbch_devicetype;
  if (header.dbch_devicetype == DBT_DEVTYP_HANDLE) {
    const auto& record = reinterpret_cast<const DEV_BROADCAST_HANDLE&>(header);
    data.handle = FromHandle(record.dbch_handle);
    data.notification = reinterpret_cast<DeviceNotifyHandle>(record.dbch_hdevnotify);
  } else if (header.dbch_devicetype == DBT_DEVTYP_DEVICEINTERFACE) {
    const auto& record = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_A&>(header);
    data.classGuid = FromGuid(record.dbcc_classguid);
    // The null-terminated name that follows the record is copied into the string.
    data.name = record.dbcc_name;
  }
  return data;
}

LRESULT CALLBACK DeviceChangeWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    // The window takes the procedure over here and frees it at WM_NCDESTROY, which also comes
    // when the creation fails after this point.
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    // `lpCreateParams` points at the unique_ptr `kept` in CreateDeviceChangeWindow. Releasing it
    // here moves ownership of the procedure into the window's user data.
    auto* handedOver = static_cast<std::unique_ptr<DeviceChangeProcedure>*>(create->lpCreateParams);
    ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(handedOver->release()));
  }
  // Null before WM_NCCREATE and after WM_NCDESTROY, so messages in those stretches only reach
  // DefWindowProcA.
  auto* procedure = reinterpret_cast<DeviceChangeProcedure*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
  if (message == WM_DEVICECHANGE && procedure != nullptr) {
    // Some events, such as DBT_DEVNODES_CHANGED, carry no record, and the procedure then gets null
    // data. Its return value becomes the message's result.
    if (lParam == 0) return static_cast<LRESULT>((*procedure)(static_cast<uint32_t>(wParam), nullptr));
    const DeviceBroadcast data = ReadBroadcast(*reinterpret_cast<const DEV_BROADCAST_HDR*>(lParam));
    return static_cast<LRESULT>((*procedure)(static_cast<uint32_t>(wParam), &data));
  }
  // The user data is cleared before the delete, so a message arriving afterwards finds no
  // procedure rather than a freed one.
  if (message == WM_NCDESTROY && procedure != nullptr) {
    ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    delete procedure;
  }
  // Every message, including a handled WM_NCCREATE or WM_NCDESTROY, still reaches the default
  // procedure. Its WM_NCCREATE result is what lets the creation go on.
  return ::DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterWindowClass() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DeviceChangeWindowProc;
  windowClass.hInstance = ::GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kWindowClass;
  // Registering again in the same process fails with ERROR_CLASS_ALREADY_EXISTS, which counts as
  // success here.
  return ::RegisterClassA(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

DeviceInfoSet SetupDiGetClassDevsA(const Guid& interfaceClass, uint32_t flags) {
  const GUID guid = ToGuid(interfaceClass);
  HDEVINFO set = ::SetupDiGetClassDevsA(&guid, nullptr, nullptr, flags);
  // Windows reports failure with INVALID_HANDLE_VALUE, not null, so that value is mapped to the
  // seam's own invalid set.
  return set == INVALID_HANDLE_VALUE ? kInvalidDeviceInfoSet : reinterpret_cast<DeviceInfoSet>(set);
}

bool SetupDiEnumDeviceInterfaces(DeviceInfoSet set, const Guid& interfaceClass, uint32_t index,
                                 DeviceInterfaceData& data) {
  // The system's record is thrown away and only the index is kept. Later calls find the interface
  // again by enumerating with that index.
  SP_DEVICE_INTERFACE_DATA found{};
  found.cbSize = sizeof(found);
  const GUID guid = ToGuid(interfaceClass);
  if (!::SetupDiEnumDeviceInterfaces(ToSet(set), nullptr, &guid, index, &found)) return false;
  data.memberIndex = index;
  return true;
}

bool SetupDiGetDeviceInterfaceDetailA(DeviceInfoSet set, const DeviceInterfaceData& data, char* path, uint32_t size,
                                      uint32_t& required) {
  SP_DEVICE_INTERFACE_DATA found;
  if (!InterfaceData(set, data, found)) return false;
  // The sizing call reports the whole detail record, and the path starts at this offset. The
  // difference is the path's length including its terminator. For example, an offset of 4 and a
  // needed size of 60 give a `required` of 56.
  const DWORD pathOffset = offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_A, DevicePath);
  DWORD needed = 0;
  ::SetupDiGetDeviceInterfaceDetailA(ToSet(set), &found, nullptr, 0, &needed, nullptr);
  required = needed > pathOffset ? needed - pathOffset : 0;
  // A call with a null path also ends here with `required` set. Callers ask once for the size,
  // then call again with a buffer at least that big.
  if (path == nullptr || required == 0 || size < required) {
    ::SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return false;
  }
  std::vector<unsigned char> buffer(needed);
  auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_A*>(buffer.data());
  // Windows wants the record's fixed size in cbSize, not the size of the buffer.
  detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A);
  if (!::SetupDiGetDeviceInterfaceDetailA(ToSet(set), &found, detail, needed, nullptr, nullptr)) return false;
  std::memcpy(path, detail->DevicePath, required);
  // The last byte is forced to a terminator whatever the copied bytes held.
  path[required - 1] = '\0';
  return true;
}

WindowHandle CreateDeviceChangeWindow(const char* windowName, int controlId, DeviceChangeProcedure procedure) {
  // Returns 0 when the class can be neither registered nor found already registered.
  if (!RegisterWindowClass()) return 0;
  // Still held here only when the creation failed before the window took it over.
  auto kept = std::make_unique<DeviceChangeProcedure>(std::move(procedure));
  // The window is a zero-sized WS_CHILD under the desktop and is never shown. For a child window
  // the HMENU argument is its control id. The address of `kept` goes in as the create parameter.
  HWND window = ::CreateWindowExA(0, kWindowClass, windowName, WS_CHILD, 0, 0, 0, 0, ::GetDesktopWindow(),
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId)), ::GetModuleHandleA(nullptr),
                                  &kept);
  // On failure the result is null. If the window never took the procedure over, `kept` frees it
  // when this function returns.
  return reinterpret_cast<WindowHandle>(window);
}

bool DestroyWindow(WindowHandle window) { return ::DestroyWindow(reinterpret_cast<HWND>(window)) != 0; }

DeviceNotifyHandle RegisterDeviceNotificationA(WindowHandle recipient, const DeviceBroadcast& filter, uint32_t flags) {
  HANDLE window = reinterpret_cast<HANDLE>(recipient);
  // Only a handle filter gets a DEV_BROADCAST_HANDLE. Every other type is sent as a
  // device-interface record carrying the filter's own type.
  if (filter.deviceType == kDbtDevtypHandle) {
    DEV_BROADCAST_HANDLE record{};
    record.dbch_size = filter.size;
    record.dbch_devicetype = DBT_DEVTYP_HANDLE;
    record.dbch_handle = ToHandle(filter.handle);
    return reinterpret_cast<DeviceNotifyHandle>(::RegisterDeviceNotificationA(window, &record, flags));
  }
  DEV_BROADCAST_DEVICEINTERFACE_A record{};
  // The caller's size goes in as it is, and the record's name is left empty.
  record.dbcc_size = filter.size;
  record.dbcc_devicetype = filter.deviceType;
  record.dbcc_classguid = ToGuid(filter.classGuid);
  return reinterpret_cast<DeviceNotifyHandle>(::RegisterDeviceNotificationA(window, &record, flags));
}

bool UnregisterDeviceNotification(DeviceNotifyHandle notification) {
  return ::UnregisterDeviceNotification(reinterpret_cast<HDEVNOTIFY>(notification)) != 0;
}

}  // namespace os
