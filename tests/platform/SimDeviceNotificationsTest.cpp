// The simulated machine's USB device interfaces and device-change windows: the interface set in
// the order the devices arrived, and the messages each kind of arrival and removal sends to the
// windows registered for a handle or for the class, in Windows' order.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/os/DeviceInterfaces.h"
#include "platform/os/DeviceIo.h"
#include "platform/os/LastError.h"
#include "platform/sim/SimDevices.h"
#include "tests/platform/SimFixture.h"

namespace {

// Sorted as text, kSecond comes first, since pid_001d precedes pid_001f. A listing of kFirst then
// kSecond therefore shows arrival order, not name order.
const std::string kFirst = "\\\\?\\usb#vid_2f1a&pid_001f#b#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
const std::string kSecond = "\\\\?\\usb#vid_2f1a&pid_001d#a#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";

class SimDeviceNotificationsTest : public SimFixture {
 protected:
  // A window that records "tag event record-type [device]" for every message and refuses queries when told.
  os::WindowHandle MakeWindow(const std::string& tag) {
    // Each message is logged as the tag, the event in four hex digits and the record's device
    // type. " first" or " second" follows when the record carries a device name. text holds at
    // most 31 characters, so a long tag is cut.
    return os::CreateDeviceChangeWindow("w", 1, [this, tag](uint32_t event, const os::DeviceBroadcast* data) {
      char text[32];
      std::snprintf(text, sizeof(text), "%s %04X %u", tag.c_str(), event, data ? data->deviceType : 0u);
      const std::string device = !data || data->name.empty() ? "" : data->name == kFirst ? " first" : " second";
      seen.push_back(text + device);
      // Only a removal query while refuse is set is denied; every other message is answered with
      // kTrue.
      return event == os::kDbtDeviceQueryRemove && refuse ? os::kBroadcastQueryDeny : os::kTrue;
    });
  }
  // A filter for one open handle. Its size must be kDevBroadcastHandleSize, and a record of
  // another size is refused below.
  os::DeviceNotifyHandle WatchHandle(os::WindowHandle window, os::Handle device) {
    os::DeviceBroadcast filter;
    filter.size = os::kDevBroadcastHandleSize;
    filter.deviceType = os::kDbtDevtypHandle;
    filter.handle = device;
    return os::RegisterDeviceNotificationA(window, filter, os::kDeviceNotifyWindowHandle);
  }
  // A filter for the whole class that the interface set below also lists, not tied to any handle.
  os::DeviceNotifyHandle WatchClass(os::WindowHandle window) {
    os::DeviceBroadcast filter;
    filter.size = os::kDevBroadcastDeviceInterfaceSize;
    filter.deviceType = os::kDbtDevtypDeviceInterface;
    filter.classGuid = os::kGuidDevinterfaceUsbDevice;
    return os::RegisterDeviceNotificationA(window, filter, os::kDeviceNotifyWindowHandle);
  }

  std::vector<std::string> seen;
  bool refuse = false;
};

TEST_F(SimDeviceNotificationsTest, TheInterfaceSetListsPresentDevicesInTheOrderTheyArrived) {
  sim::AddUsbPrinter(kFirst, nullptr);
  sim::AddUsbPrinter(kSecond, nullptr);
  const os::DeviceInfoSet set = os::SetupDiGetClassDevsA(os::kGuidDevinterfaceUsbDevice, os::kDigcfPresent | os::kDigcfDeviceInterface);
  ASSERT_NE(set, os::kInvalidDeviceInfoSet);
  std::vector<std::string> paths;
  os::DeviceInterfaceData data;
  for (uint32_t i = 0; os::SetupDiEnumDeviceInterfaces(set, os::kGuidDevinterfaceUsbDevice, i, data); ++i) {
    uint32_t required = 0;
    // Asked with no buffer, the call fails with an insufficient-buffer error and puts the size
    // needed in required.
    EXPECT_FALSE(os::SetupDiGetDeviceInterfaceDetailA(set, data, nullptr, 0, required));
    EXPECT_EQ(os::GetLastError(), os::kErrorInsufficientBuffer);
    std::string path(required, '\0');
    ASSERT_TRUE(os::SetupDiGetDeviceInterfaceDetailA(set, data, &path[0], required, required));
    // c_str() stops at the first NUL, which drops any terminator counted in required.
    paths.push_back(path.c_str());
  }
  // The loop ends on the first failed enumeration, which leaves no-more-items as the last error.
  EXPECT_EQ(os::GetLastError(), os::kErrorNoMoreItems);
  EXPECT_EQ(paths, (std::vector<std::string>{kFirst, kSecond}));
  EXPECT_TRUE(os::SetupDiDestroyDeviceInfoList(set));
}

TEST_F(SimDeviceNotificationsTest, ArrivalsAndRemovalsReachTheWindowsRegisteredForThem) {
  sim::AddUsbPrinter(kFirst, nullptr);
  const os::Handle device = os::CreateFileA(kFirst.c_str(), os::kGenericRead | os::kGenericWrite, 0, os::kOpenExisting, 0);
  const os::WindowHandle watcher = MakeWindow("H");
  const os::WindowHandle classWatcher = MakeWindow("C");
  ASSERT_NE(WatchHandle(watcher, device), 0u);
  ASSERT_NE(WatchClass(classWatcher), 0u);
  os::DeviceBroadcast odd;
  odd.size = 40;
  odd.deviceType = os::kDbtDevtypHandle;
  EXPECT_EQ(os::RegisterDeviceNotificationA(watcher, odd, os::kDeviceNotifyWindowHandle), 0u) << "a record of the wrong size";

  refuse = true;
  // With refusal on, the removal fails. Only the handle window is asked, and it gets a second
  // message after its denial. The class window hears nothing.
  EXPECT_FALSE(sim::RequestDeviceRemoval(kFirst));
  EXPECT_EQ(seen, (std::vector<std::string>{"H 8001 6", "H 8002 6"}));
  seen.clear();
  refuse = false;
  EXPECT_TRUE(sim::RequestDeviceRemoval(kFirst));
  // With refusal off, the handle window gets two messages. Then the class window gets one carrying
  // the device's name, with a record type different from the handle window's.
  EXPECT_EQ(seen, (std::vector<std::string>{"H 8001 6", "H 8003 6", "C 8004 5 first"}));
  seen.clear();

  sim::AddUsbPrinter(kSecond, nullptr);
  // An arrival reaches only the class window, since the handle window watches a handle of the
  // other device.
  EXPECT_EQ(seen, (std::vector<std::string>{"C 8000 5 second"}));
  seen.clear();
  os::DestroyWindow(classWatcher);
  sim::RemoveDevice(kSecond);  // pulled out: nobody is asked
  EXPECT_TRUE(seen.empty()) << "a destroyed window is told nothing";
  os::CloseHandle(device);
}

}  // namespace
