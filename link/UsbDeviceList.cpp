// The USB devices present, for port discovery.
#include "link/UsbDeviceList.h"

#include <algorithm>
#include <cstdio>

#include "link/UsbInterfaceScan.h"
#include "link/UsbVendorIds.h"
#include "link/WindowsFamily.h"
#include "platform/common/AsciiCase.h"
#include "platform/os/Version.h"

namespace printerlink {

namespace {

// Where the ids sit: in the upper-cased path (\\?\USB#VID_2F1A&PID_001F#...) on the NT family, in
// the device instance (USB\VID_2F1A&PID_001F\...) on the Windows 9x family.
constexpr size_t kPathVendorAt = 12;
// Traced on the example paths: "\\?\USB#VID_" is 12 characters and "2F1A&PID_" 9 more, giving 12
// and 21. "USB\VID_" is 8 and "2F1A&PID_" 9, giving 8 and 17.
constexpr size_t kPathProductAt = 21;
constexpr size_t kInstanceVendorAt = 8;
constexpr size_t kInstanceProductAt = 17;

// Empty when the string ends before `at`, and shorter than four when it ends inside the four. For
// example, a 14-character text at 12 gives 2 characters.
std::string FourAt(const std::string& text, size_t at) { return at < text.size() ? text.substr(at, 4) : std::string(); }

}  // namespace

int UsbDeviceList::Fill() {
  // Each fill starts over, so names restart at "USB001".
  entries_.clear();
  const bool windows9x = IsWindows9xFamily(os::GetVersion());
  ScanUsbInterfaces([&](const std::string& path) {
    // Only interfaces that open now are listed. False tells the scan this path was not accepted,
    // which lets it go on to a further pass.
    if (!ProbeUsbDevice(path)) return false;
    UsbDeviceListEntry entry;
    entry.devicePath = common::UpperAscii(path);
    if (windows9x) {
      // On the Windows 9x family, an interface whose device instance cannot be read is left out
      // altogether.
      const std::optional<std::string> instance = DeviceInstanceOf9xInterface(path);
      if (!instance) return false;
      const std::string upper = common::UpperAscii(*instance);
      entry.vendorId = FourAt(upper, kInstanceVendorAt);
      entry.productId = FourAt(upper, kInstanceProductAt);
    } else {
      entry.vendorId = FourAt(entry.devicePath, kPathVendorAt);
      entry.productId = FourAt(entry.devicePath, kPathProductAt);
    }
    // Counted among the entries listed so far. For example, product ids 001F, 001D, 001F get
    // positions 1, 1, 2.
    entry.position = 1 + static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const UsbDeviceListEntry& e) {
                       return e.productId == entry.productId;
                     }));
    char name[16];
    // The name follows the list position, not `position`; the third entry is "USB003" whatever its
    // product.
    std::snprintf(name, sizeof(name), "USB%03d", static_cast<int>(entries_.size() + 1));
    entry.name = name;
    entries_.push_back(entry);
    return true;
  });
  return static_cast<int>(entries_.size());
}

std::string UsbDeviceList::PathAt(int position) const {
  // 0-based list index, unlike the 1-based `position` field of an entry.
  return position >= 0 && position < static_cast<int>(entries_.size()) ? entries_[position].devicePath : std::string();
}

std::vector<std::string> UsbDeviceList::Paths() const {
  std::vector<std::string> paths;
  for (const UsbDeviceListEntry& entry : entries_) paths.push_back(entry.devicePath);
  return paths;
}

}  // namespace printerlink
