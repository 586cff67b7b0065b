// Removing USB devices through SetupAPI.
#include "driverkit/UsbDevices.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/common/AsciiCase.h"
#include "platform/os/SetupApi.h"

namespace driverkit {
namespace {

constexpr size_t kHardwareIdCompared = 21;
constexpr uint32_t kHardwareIdBufferSize = 100;

// Destroys the device list when it goes.
class DeviceList {
 public:
  explicit DeviceList(os::DeviceInfoSet set) : set_(set) {}
  ~DeviceList() {
    if (set_ != os::kInvalidDeviceInfoSet) os::SetupDiDestroyDeviceInfoList(set_);
  }
  DeviceList(const DeviceList&) = delete;
  DeviceList& operator=(const DeviceList&) = delete;
  os::DeviceInfoSet get() const { return set_; }

 private:
  os::DeviceInfoSet set_;
};

bool HardwareIdMatches(const char* hardwareId, const char* prefix) {
  const std::string_view id(hardwareId);
  const std::string_view wanted(prefix, std::min(std::strlen(prefix), kHardwareIdCompared));
  return id.size() >= wanted.size() && common::EqualsNoCase(id.substr(0, wanted.size()), wanted);
}

}  // namespace

bool RemoveUsbDevices(const char* prefix) {
  DeviceList devices(os::SetupDiGetClassDevsA("USB", os::kDigcfAllClasses));
  if (devices.get() == os::kInvalidDeviceInfoSet) return false;
  os::DeviceInfoData device;
  // Any failure of the enumeration ends the list, as its end does.
  for (uint32_t index = 0; os::SetupDiEnumDeviceInfo(devices.get(), index, device); ++index) {
    char hardwareId[kHardwareIdBufferSize + 1] = {};
    uint32_t required = 0;
    if (!os::SetupDiGetDeviceRegistryPropertyA(devices.get(), device, os::kSpdrpHardwareId,
                                               reinterpret_cast<uint8_t*>(hardwareId),
                                               kHardwareIdBufferSize, required)) {
      continue;
    }
    if (HardwareIdMatches(hardwareId, prefix) && !os::SetupDiRemoveDevice(devices.get(), device)) return false;
  }
  return true;
}

}  // namespace driverkit
