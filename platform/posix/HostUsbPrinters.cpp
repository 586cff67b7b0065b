// The USB printer-class devices of the host as the seam's USB device interfaces.
#include "platform/posix/HostUsbPrinters.h"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <mutex>

#include "platform/posix/HostDeviceNames.h"

namespace os::posix {
namespace {

constexpr char kInterfaceClass[] = "{a5dcbf10-6530-11d2-901f-00c04fb951ed}";

std::mutex& RootLock() {
  static std::mutex lock;
  return lock;
}

std::string& Root() {
  static std::string root = "/";
  return root;
}

// The first word of a sysfs attribute file, lower-cased; "0000" when it cannot be read.
std::string Attribute(const std::string& path) {
  std::ifstream file(path);
  std::string word;
  if (!(file >> word) || word.size() != 4) return "0000";
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return word;
}

// The USB device a usbmisc entry belongs to: the parent of the interface its "device" link names.
std::string UsbDeviceFolder(const std::string& usbmiscEntry) {
  char resolved[PATH_MAX];
  if (::realpath((usbmiscEntry + "/device").c_str(), resolved) == nullptr) return usbmiscEntry;
  std::string folder = resolved;
  return folder.substr(0, folder.find_last_of('/'));
}

// "\\?\usb#vid_<vendor>&pid_<product>#<instance>#{a5dcbf10-...}", as Windows names an interface.
std::string InterfacePath(const std::string& vendor, const std::string& product, const std::string& instance) {
  return "\\\\?\\usb#vid_" + vendor + "&pid_" + product + "#" + instance + "#" + kInterfaceClass;
}

std::string Resolved(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) == nullptr ? path : std::string(resolved);
}

}  // namespace

void SetHostRoot(const std::string& root) {
  std::lock_guard<std::mutex> guard(RootLock());
  Root() = root;
}

std::string UnderHostRoot(const std::string& relative) {
  std::lock_guard<std::mutex> guard(RootLock());
  const std::string& root = Root();
  return root.empty() || root.back() != '/' ? root + "/" + relative : root + relative;
}

std::vector<std::string> NumberedNames(const std::string& folder, const std::string& prefix) {
  std::vector<std::pair<long, std::string>> found;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      const std::string number = name.substr(std::min(name.size(), prefix.size()));
      if (name.compare(0, prefix.size(), prefix) != 0 || number.empty() ||
          !std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); })) {
        continue;
      }
      // A number too large for any device the kernel makes is no device name.
      long value = 0;
      const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
      if (parsed.ec != std::errc()) continue;
      found.emplace_back(value, name);
    }
    ::closedir(dir);
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (const auto& entry : found) names.push_back(entry.second);
  return names;
}

std::vector<HostUsbPrinter> HostUsbPrinters() {
  const std::string devFolder = UnderHostRoot("dev/usb");
  std::vector<HostUsbPrinter> printers;
  for (const std::string& name : NumberedNames(devFolder, "lp")) {
    const std::string device = UsbDeviceFolder(UnderHostRoot("sys/class/usbmisc/" + name));
    HostUsbPrinter printer;
    printer.hostPath = devFolder + "/" + name;
    printer.devicePath = InterfacePath(Attribute(device + "/idVendor"), Attribute(device + "/idProduct"), name);
    MapDeviceName(printer.devicePath, printer.hostPath);
    printers.push_back(printer);
  }
  return printers;
}

std::string UsbInterfacePathOf(const std::string& hostPath) {
  const std::string wanted = Resolved(hostPath);
  for (const HostUsbPrinter& printer : HostUsbPrinters()) {
    if (Resolved(printer.hostPath) == wanted) return printer.devicePath;
  }
  const std::string path = InterfacePath("0000", "0000", hostPath.substr(hostPath.find_last_of('/') + 1));
  MapDeviceName(path, hostPath);
  return path;
}

}  // namespace os::posix
