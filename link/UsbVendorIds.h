// Vendor and product ids of USB device interfaces: read from the device path on the NT family, and
// from the device instance the registry keeps for the interface on the Windows 9x family.
#pragma once

#include <optional>
#include <string>

namespace printerlink {

// The registry's "DeviceInstance" of the interface (Windows 9x family), e.g. "USB\VID_2F1A&PID_001F\5":
// the value under HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\DeviceClasses\{a5dcbf10-...}\##.#
// followed by the path from its fifth character on; nothing when it cannot be read.
std::optional<std::string> DeviceInstanceOf9xInterface(const std::string& devicePath);
// The four characters of the vendor id in that device instance.
std::optional<std::string> VendorIdOf9xInterface(const std::string& devicePath);

}  // namespace printerlink
