// The `ports` command of both host tools.
#include "tools/cli-common/HostPorts.h"

#include <cstdio>
#include <fstream>

#include "link/UsbDiscovery.h"
#include "platform/posix/HostDeviceNames.h"
#include "platform/posix/HostUsbPrinters.h"
#include "tools/cli-common/CliArguments.h"

namespace cli {
namespace {

// A built-in UART is listed only when the kernel found one at its address (a type other than 0).
bool UartPresent(const std::string& name) {
  // The sysfs path goes through UnderHostRoot like the /dev folder, so --root moves it too. A
  // missing file or one with no leading integer fails the extraction and counts as no UART.
  std::ifstream type(os::posix::UnderHostRoot("sys/class/tty/" + name + "/type"));
  int value = 0;
  // The result is true only when an integer was read and it is nonzero; a type of 0 drops the
  // port.
  return type >> value && value != 0;
}

void AddDevices(std::vector<std::string>& lines, const char* kind, const char* scheme, const std::string& folder,
                const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const std::string path = folder + "/" + name;
    // Each line is the kind, the device path and the --to option that reaches it. For example,
    // folder "/dev" and name "ttyUSB0" give "serial  /dev/ttyUSB0  --to serial:/dev/ttyUSB0".
    lines.push_back(std::string(kind) + "  " + path + "  --to " + scheme + path);
  }
}

}  // namespace

std::vector<std::string> ListHostPorts(PortsStyle style) {
  const std::string dev = os::posix::UnderHostRoot("dev");
  std::vector<std::string> lines;
  std::vector<std::string> uarts;
  // Each numbered ttyS node is kept only if UartPresent accepts it. The ttyUSB, ttyACM and lp
  // nodes below are listed without that check.
  for (const std::string& name : os::posix::NumberedNames(dev, "ttyS")) {
    if (UartPresent(name)) uarts.push_back(name);
  }
  // The listing order is fixed: built-in UARTs, then ttyUSB, then ttyACM, then parallel lp
  // devices, then USB printers. The paths carry whatever UnderHostRoot returned for "dev".
  AddDevices(lines, "serial", "serial:", dev, uarts);
  AddDevices(lines, "serial", "serial:", dev, os::posix::NumberedNames(dev, "ttyUSB"));
  AddDevices(lines, "serial", "serial:", dev, os::posix::NumberedNames(dev, "ttyACM"));
  AddDevices(lines, "parallel", "lpt:", dev, os::posix::NumberedNames(dev, "lp"));
  // This trace callback discards every message, so USB discovery prints nothing of its own.
  const printerlink::UsbTrace quiet = [](const std::string&) {};
  if (style == PortsStyle::Logoloft) {
    for (const printerlink::UsbDeviceEntry& entry : printerlink::DiscoverLogoloftUsbPrinters(quiet)) {
      // A Logoloft line shows the entry's name and its device path. The --to target uses the host
      // path that path maps to.
      const std::string host = os::posix::HostPathOf(entry.devicePath);
      lines.push_back("usb  " + entry.name + " " + entry.devicePath + "  --to usb:" + host);
    }
  } else {
    for (const std::string& entry : printerlink::DiscoverPinsetUsbPrinters(quiet)) {
      // The device path is the text after the first ':'. With no ':', find gives npos and npos + 1
      // wraps to 0, so the whole entry is used.
      const std::string host = os::posix::HostPathOf(entry.substr(entry.find(':') + 1));
      lines.push_back("usb  " + entry + "  --to usb:" + host);
    }
  }
  return lines;
}

int RunPortsCommand(const std::vector<std::string>& args, PortsStyle style, const char* tool) {
  std::string why;
  // Only --root takes a value and no flags are accepted. Any other word ends up in files.
  const std::optional<CliArguments> parsed = SplitArguments(args, {"--root"}, {}, why);
  // Leftover positional words are a usage error just as a parse failure is, and both return status
  // 2.
  if (!parsed || !parsed->files.empty()) {
    // After a parse failure, why holds the parser's reason; otherwise the fixed usage text is
    // shown.
    std::fprintf(stderr, "%s: %s\n", tool, parsed ? "ports takes only --root DIR" : why.c_str());
    return 2;
  }
  auto root = parsed->options.find("--root");
  // The root must be set before ListHostPorts, because every path the listing reads is taken under
  // it.
  if (root != parsed->options.end()) os::posix::SetHostRoot(root->second);
  const std::vector<std::string> lines = ListHostPorts(style);
  // An empty listing is reported but still ends with status 0.
  if (lines.empty()) std::puts("no serial, parallel or USB printer devices found");
  for (const std::string& line : lines) std::puts(line.c_str());
  return 0;
}

}  // namespace cli
