// usb-check: the Windows side of the USB seam run for real: SetupAPI's USB interface set and both
// programs' discoveries over it, the device-change window (its name, control id and parent), a
// registration for the USB interface class, and WM_DEVICECHANGE messages sent to the window
// reaching its procedure with their records read. Exits 2 without arguments (the Wine probe), 0
// when every check passed with "run".
#include <windows.h>
#include <dbt.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "link/UsbDeviceList.h"
#include "link/UsbDiscovery.h"
#include "platform/os/DeviceInterfaces.h"

namespace {

// Kept by Check and totalled at the end; failures decides the exit status.
int checks = 0;
int failures = 0;

// Every check is recorded and printed, so one failure does not stop the later checks from running.
void Check(bool ok, const std::string& what) {
  ++checks;
  if (!ok) ++failures;
  std::printf("%s %s\n", ok ? "ok    " : "FAILED", what.c_str());
}

// What the window's procedure last saw.
struct Seen {
  uint32_t eventType = 0;
  bool hadData = false;
  os::DeviceBroadcast data;
} seen;

// Copies the record into seen so main can look at it after SendMessageA returns; a null record
// only clears hadData.
uintptr_t Procedure(uint32_t eventType, const os::DeviceBroadcast* data) {
  seen.eventType = eventType;
  seen.hadData = data != nullptr;
  if (data != nullptr) seen.data = *data;
  // A removal query is refused and every other event answered kTrue, so SendMessageA's result
  // shows whether the refusal came back through the window.
  return eventType == DBT_DEVICEQUERYREMOVE ? os::kBroadcastQueryDeny : os::kTrue;
}

}  // namespace

int main(int argc, char** argv) {
  // Anything after "run" is ignored.
  if (argc < 2 || std::strcmp(argv[1], "run") != 0) {
    std::fputs("usage: usb-check run\n", stderr);
    return 2;
  }
  // Only whether the set is made is checked; it may hold no interfaces at all.
  const os::DeviceInfoSet set =
      os::SetupDiGetClassDevsA(os::kGuidDevinterfaceUsbDevice, os::kDigcfPresent | os::kDigcfDeviceInterface);
  Check(set != os::kInvalidDeviceInfoSet, "SetupDiGetClassDevsA gives the present USB device interfaces");
  // Destroyed at once: the set is only checked to be made.
  if (set != os::kInvalidDeviceInfoSet) os::SetupDiDestroyDeviceInfoList(set);
  // A trace that drops every line, so discovery does not mix its output into the check lines.
  const printerlink::UsbTrace quiet = [](const std::string&) {};
  // Printed, not checked: the counts depend on the devices attached.
  std::printf("Logoloft discovery found %u, Pinset discovery %u, the USB device list %d\n",
              static_cast<unsigned>(printerlink::DiscoverLogoloftUsbPrinters(quiet).size()),
              static_cast<unsigned>(printerlink::DiscoverPinsetUsbPrinters(quiet).size()),
              printerlink::UsbDeviceList().Fill());

  const os::WindowHandle window = os::CreateDeviceChangeWindow("USBPNPWindow", 1234, Procedure);
  HWND hwnd = reinterpret_cast<HWND>(window);
  Check(window != 0, "the device-change window is made");
  // Zeroed, so the comparison below reads a terminated string whatever GetWindowTextA writes.
  char name[32] = {};
  ::GetWindowTextA(hwnd, name, sizeof(name));
  Check(std::string(name) == "USBPNPWindow" && ::GetDlgCtrlID(hwnd) == 1234, "named USBPNPWindow with id 1234");
  Check(::GetParent(hwnd) == ::GetDesktopWindow() && !::IsWindowVisible(hwnd), "a hidden child of the desktop");

  // The filter names the USB device interface class, so the registration covers only that class's
  // interfaces.
  os::DeviceBroadcast classFilter;
  classFilter.size = os::kDevBroadcastDeviceInterfaceSize;
  classFilter.deviceType = os::kDbtDevtypDeviceInterface;
  classFilter.classGuid = os::kGuidDevinterfaceUsbDevice;
  const os::DeviceNotifyHandle registration =
      os::RegisterDeviceNotificationA(window, classFilter, os::kDeviceNotifyWindowHandle);
  Check(registration != 0, "the window is registered for arrivals of the USB interface class");
  // Unregistration is checked only after a registration, so a failed registration counts as one
  // failure, not two.
  if (registration != 0) Check(os::UnregisterDeviceNotification(registration), "and unregistered");

  DEV_BROADCAST_HANDLE handleRecord{};
  handleRecord.dbch_size = sizeof(handleRecord);
  handleRecord.dbch_devicetype = DBT_DEVTYP_HANDLE;
  // Not a real handle; the procedure only copies it, and the check compares it back.
  handleRecord.dbch_handle = reinterpret_cast<HANDLE>(0x1234);
  // The window belongs to this thread, so SendMessageA calls its procedure directly and returns
  // the procedure's answer.
  const LRESULT answer = ::SendMessageA(hwnd, WM_DEVICECHANGE, DBT_DEVICEQUERYREMOVE, reinterpret_cast<LPARAM>(&handleRecord));
  Check(answer == static_cast<LRESULT>(BROADCAST_QUERY_DENY) && seen.eventType == DBT_DEVICEQUERYREMOVE &&
            seen.data.deviceType == os::kDbtDevtypHandle && seen.data.handle == 0x1234 && seen.data.size == 44,
        "a query for a handle reaches the procedure, whose refusal is the answer");

  // Four records' room: the path copied into dbcc_name runs past the first record, and dbcc_size
  // covers the whole array.
  DEV_BROADCAST_DEVICEINTERFACE_A interfaceRecord[4] = {};  // room for the name after the record
  interfaceRecord[0].dbcc_size = sizeof(interfaceRecord);
  interfaceRecord[0].dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
  std::strcpy(interfaceRecord[0].dbcc_name, "\\\\?\\usb#vid_2f1a&pid_001f#1");
  ::SendMessageA(hwnd, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(interfaceRecord));
  Check(seen.eventType == DBT_DEVICEARRIVAL && seen.data.deviceType == os::kDbtDevtypDeviceInterface &&
            seen.data.name == "\\\\?\\usb#vid_2f1a&pid_001f#1",
        "an arrival reaches it with the interface's path");
  ::SendMessageA(hwnd, WM_DEVICECHANGE, 0x0007 /* DBT_DEVNODES_CHANGED */, 0);
  // With lParam 0 the procedure gets no record, so hadData must come back false.
  Check(seen.eventType == 0x0007 && !seen.hadData, "a message without data reaches it without a record");

  // DestroyWindow must report success and leave no window behind the handle.
  Check(os::DestroyWindow(window) && !::IsWindow(hwnd), "the window is destroyed");
  std::printf("%d of %d checks passed\n", checks - failures, checks);
  // 0 only when every check passed, else 1.
  return failures == 0 ? 0 : 1;
}
