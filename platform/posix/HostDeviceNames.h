// The Windows device names a host program gives host paths ("COM1" to /dev/ttyUSB0, "LPT1" to
// /dev/usb/lp0), as a Windows layer on a host maps its DOS devices; the seam's CreateFileA opens
// the host path for such a name.
#pragma once

#include <string>

namespace os::posix {

// `windowsName` as CreateFileA gets it ("COM1", "\\.\COM10", "lpt1": case and the "\\.\" prefix
// do not matter) opens `hostPath` from now on.
void MapDeviceName(const std::string& windowsName, const std::string& hostPath);
// The host path for `name`: its mapping, or `name` itself.
std::string HostPathOf(const std::string& name);

}  // namespace os::posix
