// The device path of the model's connected USB printer, from the registry's device tree: the
// USBPRINT instance that has a Control key (connected) names its parent by a prefix, and the USB
// device with that ParentIdPrefix gives the path.
#include <algorithm>

#include "logoloft/discovery/LogoloftDiscovery.h"
#include "platform/common/AsciiCase.h"

namespace logoloft {
namespace {

constexpr char kEnumKey[] = "SYSTEM\\CurrentControlSet\\Enum\\";
constexpr char kVendorProduct[] = "Vid_2f1a&Pid_";
constexpr char kInterfaceClass[] = "{A5DCBF10-6530-11D2-901F-00C04FB951ED}";
// An instance name ends in "&" and the six characters of its port ("&USB001").
constexpr size_t kInstanceSuffixLength = 7;

// The last device of `vendorProduct` whose parent prefix is `parentPrefix` and whose path is
// among the attached ones.
std::string PathOfChild(const std::string& vendorProduct, const std::string& parentPrefix,
                        const DiscoverySources& sources) {
  const std::vector<std::string> attached = sources.attachedUsb ? sources.attachedUsb() : std::vector<std::string>{};
  const std::string usbKey = std::string(kEnumKey) + "USB\\" + vendorProduct;
  std::string found;
  for (const std::string& device : sources.registry.SubKeyNames(usbKey)) {
    if (sources.registry.ReadText(usbKey + "\\" + device, "ParentIdPrefix") != parentPrefix) continue;
    const std::string path = common::UpperAscii("\\\\?\\USB#" + vendorProduct + "#" + device + "#" + kInterfaceClass);
    if (std::find(attached.begin(), attached.end(), path) != attached.end()) found = path;
  }
  return found;
}

}  // namespace

std::string FindUsbDevicePath(const std::string& usbPrintName, const std::string& pid,
                              const DiscoverySources& sources) {
  const std::string usbPrintKey = std::string(kEnumKey) + "USBPRINT\\" + usbPrintName;
  for (const std::string& instance : sources.registry.SubKeyNames(usbPrintKey)) {
    if (instance.size() <= kInstanceSuffixLength) continue;
    if (!sources.registry.HasKey(usbPrintKey + "\\" + instance + "\\Control")) continue;
    const std::string parentPrefix = instance.substr(0, instance.size() - kInstanceSuffixLength);
    const std::string path = PathOfChild(kVendorProduct + pid, parentPrefix, sources);
    if (!path.empty()) return path;
  }
  return std::string();
}

}  // namespace logoloft
