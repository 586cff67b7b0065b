// The `ports` command of both host tools.
#include "tools/cli-common/HostPorts.h"

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "link/UsbDiscovery.h"
#include "platform/posix/HostDeviceNames.h"
#include "platform/posix/HostUsbPrinters.h"
#include "tools/cli-common/CliArguments.h"

namespace cli {
namespace {

std::string Under(const std::string& root, const std::string& path) {
  return root.empty() || root.back() != '/' ? root + "/" + path : root + path;
}

// The names in `folder` that begin with `prefix` followed by a number, in the order of the number.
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
      found.emplace_back(std::stol(number), name);
    }
    ::closedir(dir);
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (const auto& entry : found) names.push_back(entry.second);
  return names;
}

// A built-in UART is listed only when the kernel found one at its address (a type other than 0).
bool UartPresent(const std::string& root, const std::string& name) {
  std::ifstream type(Under(root, "sys/class/tty/" + name + "/type"));
  int value = 0;
  return type >> value && value != 0;
}

void AddDevices(std::vector<std::string>& lines, const char* kind, const char* scheme, const std::string& folder,
                const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const std::string path = folder + "/" + name;
    lines.push_back(std::string(kind) + "  " + path + "  --to " + scheme + path);
  }
}

}  // namespace

std::vector<std::string> ListHostPorts(PortsStyle style) {
  const std::string root = os::posix::HostRoot();
  const std::string dev = Under(root, "dev");
  std::vector<std::string> lines;
  std::vector<std::string> uarts;
  for (const std::string& name : NumberedNames(dev, "ttyS")) {
    if (UartPresent(root, name)) uarts.push_back(name);
  }
  AddDevices(lines, "serial", "serial:", dev, uarts);
  AddDevices(lines, "serial", "serial:", dev, NumberedNames(dev, "ttyUSB"));
  AddDevices(lines, "serial", "serial:", dev, NumberedNames(dev, "ttyACM"));
  AddDevices(lines, "parallel", "lpt:", dev, NumberedNames(dev, "lp"));
  const printerlink::UsbTrace quiet = [](const std::string&) {};
  if (style == PortsStyle::Logoloft) {
    for (const printerlink::UsbDeviceEntry& entry : printerlink::DiscoverLogoloftUsbPrinters(quiet)) {
      const std::string host = os::posix::HostPathOf(entry.devicePath);
      lines.push_back("usb  " + entry.name + " " + entry.devicePath + "  --to usb:" + host);
    }
  } else {
    for (const std::string& entry : printerlink::DiscoverPinsetUsbPrinters(quiet)) {
      const std::string host = os::posix::HostPathOf(entry.substr(entry.find(':') + 1));
      lines.push_back("usb  " + entry + "  --to usb:" + host);
    }
  }
  return lines;
}

int RunPortsCommand(const std::vector<std::string>& args, PortsStyle style, const char* tool) {
  std::string why;
  const std::optional<CliArguments> parsed = SplitArguments(args, {"--root"}, {}, why);
  if (!parsed || !parsed->files.empty()) {
    std::fprintf(stderr, "%s: %s\n", tool, parsed ? "ports takes only --root DIR" : why.c_str());
    return 2;
  }
  auto root = parsed->options.find("--root");
  if (root != parsed->options.end()) os::posix::SetHostRoot(root->second);
  const std::vector<std::string> lines = ListHostPorts(style);
  if (lines.empty()) std::puts("no serial, parallel or USB printer devices found");
  for (const std::string& line : lines) std::puts(line.c_str());
  return 0;
}

}  // namespace cli
