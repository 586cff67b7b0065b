// What the communication configuration dialog asks of USB discovery: the USB printers present,
// each with the display name discovery gave it ("USB001:" for the first found) and its device path.
#pragma once

#include <functional>
#include <vector>

#include "link/UsbDiscovery.h"

namespace logoloft {

using FoundUsbPrinter = printerlink::UsbDeviceEntry;

// Runs discovery once and returns the printers found, in the order found; empty when none.
using UsbPrinterDiscovery = std::function<std::vector<FoundUsbPrinter>()>;

}  // namespace logoloft
