// The USB printer-class devices of the host as the seam's USB device interfaces.
#include "platform/posix/HostUsbPrinters.h"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>

#include <algorithm>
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

std::string Under(const std::string& root, const std::string& path) {
  return root.empty() || root.back() != '/' ? root + "/" + path : root + path;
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

// The number of an "lpN" name, or -1.
int PrinterNumber(const std::string& name) {
  if (name.size() < 3 || name.compare(0, 2, "lp") != 0) return -1;
  if (!std::all_of(name.begin() + 2, name.end(), [](unsigned char c) { return std::isdigit(c); })) return -1;
  return std::stoi(name.substr(2));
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

std::string HostRoot() {
  std::lock_guard<std::mutex> guard(RootLock());
  return Root();
}

std::vector<HostUsbPrinter> HostUsbPrinters() {
  const std::string root = HostRoot();
  const std::string devFolder = Under(root, "dev/usb");
  std::vector<std::pair<int, std::string>> names;
  if (DIR* dir = ::opendir(devFolder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const int number = PrinterNumber(entry->d_name);
      if (number >= 0) names.emplace_back(number, entry->d_name);
    }
    ::closedir(dir);
  }
  std::sort(names.begin(), names.end());
  std::vector<HostUsbPrinter> printers;
  for (const auto& [number, name] : names) {
    const std::string device = UsbDeviceFolder(Under(root, "sys/class/usbmisc/" + name));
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
