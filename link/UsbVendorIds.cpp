// Vendor and product ids of USB device interfaces.
#include "link/UsbVendorIds.h"

#include "link/RegistryAccess.h"

namespace printerlink {

namespace {

// The device path, with its first four characters dropped, is appended directly after "##.#" to
// name the interface's key.
constexpr const char* kUsbDeviceClassKey =
    "System\\CurrentControlSet\\Control\\DeviceClasses\\{a5dcbf10-6530-11d2-901f-00c04fb951ed}\\##.#";
// A value longer than 255 bytes is refused, not cut.
constexpr size_t kDeviceInstanceLimit = 255;  // bytes read of the value, its NUL included
constexpr size_t kVendorAt = 8;               // after USB\VID_

}  // namespace

std::optional<std::string> DeviceInstanceOf9xInterface(const std::string& devicePath) {
  // A path shorter than four characters has nothing left to append.
  if (devicePath.size() < 4) return std::nullopt;
  const std::optional<RegistryValueBuffer> value =
      RegistryAccess().ReadValue(kUsbDeviceClassKey + devicePath.substr(4), "DeviceInstance");
  if (!value || value->Type() != os::kRegSz || value->Size() > kDeviceInstanceLimit) return std::nullopt;
  const std::vector<uint8_t>& data = value->Data();
  std::string text(data.begin(), data.end());
  // Cut at the first zero, or kept whole when the data holds none.
  return text.substr(0, text.find('\0'));
}

std::optional<std::string> VendorIdOf9xInterface(const std::string& devicePath) {
  const std::optional<std::string> instance = DeviceInstanceOf9xInterface(devicePath);
  // An instance shorter than 12 characters gives nullopt; otherwise the four characters after the
  // 8-character prefix, with their case unchanged.
  if (!instance || instance->size() < kVendorAt + 4) return std::nullopt;
  return instance->substr(kVendorAt, 4);
}

}  // namespace printerlink
