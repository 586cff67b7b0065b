// The USB printer-class devices of the host (/dev/usb/lp0, ...) as the seam's USB device interfaces:
// each gets a device path of the Windows form from its vendor and product ids in sysfs
// (\\?\usb#vid_2f1a&pid_001f#lp0#{a5dcbf10-6530-11d2-901f-00c04fb951ed}), which CreateFileA opens.
#pragma once

#include <string>
#include <vector>

namespace os::posix {

// Where the devices and their sysfs entries are looked for: "/" on a real host, a fixture folder
// in tests (with dev/usb/lpN and sys/class/usbmisc/lpN/device beneath it).
void SetHostRoot(const std::string& root);
// `relative` ("dev/usb") under the host root.
std::string UnderHostRoot(const std::string& relative);
// The names in `folder` made of `prefix` and a number ("lp0", "ttyUSB12"), in the order of the number.
std::vector<std::string> NumberedNames(const std::string& folder, const std::string& prefix);

struct HostUsbPrinter {
  std::string devicePath;  // the Windows-form interface path
  std::string hostPath;    // /dev/usb/lpN (under the root)
};

// The printer-class devices present, by device number; each one's path is mapped to its device
// file. A device whose ids cannot be read gets vendor and product "0000".
std::vector<HostUsbPrinter> HostUsbPrinters();

// The device path CreateFileA opens `hostPath` under: that of the printer-class device it names,
// or, for another file (a stand-in for a printer), one with vendor and product "0000" and the
// file's name as its instance, mapped to it from now on.
std::string UsbInterfacePathOf(const std::string& hostPath);

}  // namespace os::posix
