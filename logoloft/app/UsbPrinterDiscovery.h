// What the communication configuration dialog asks of USB discovery: the USB printers present,
// each with the display name discovery gave it ("USB001:" for the first found) and its device path.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace logoloft {

struct FoundUsbPrinter {
  std::string displayName;  // "USB%03d:", counted from 1 in the order found
  std::string devicePath;   // the device interface path the USB port opens
};

// Runs discovery once and returns the printers found, in the order found; empty when none.
using UsbPrinterDiscovery = std::function<std::vector<FoundUsbPrinter>()>;

}  // namespace logoloft
