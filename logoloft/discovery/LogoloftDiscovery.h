// Logoloft's port discovery at start: from the Windows printer named on the command line, or from
// the driver's per-model custom key when the command line is "Custom". What it finds goes into
// NV.inf, from which the main window then loads its port settings.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "link/RegistryAccess.h"

namespace logoloft {

// The device paths (upper case) of the USB devices attached now, as a freshly filled USB device
// list gives them.
using AttachedUsbPaths = std::function<std::vector<std::string>()>;

struct DiscoverySources {
  printerlink::RegistryAccess registry;
  AttachedUsbPaths attachedUsb;
};

// Run when USEPSP is on: an empty command line does nothing. Nothing shows a message; whatever
// cannot be found leaves NV.inf as it was.
void DiscoverPortAtStart(const std::string& commandLine, const std::string& infPath,
                         const DiscoverySources& sources);

// The port of the installed printer `printerName`; false (NV.inf untouched) when the printer
// cannot be opened or read.
bool DiscoverFromPrinter(const std::string& printerName, const std::string& infPath,
                         const DiscoverySources& sources);

// The custom key of the model named by SUBDES; false (NV.inf untouched) when the key is empty or
// missing, its Port is of no known kind, or a value its kind needs is missing.
bool DiscoverFromCustomKey(const std::string& infPath, const DiscoverySources& sources);

// The device path of the model's USB printer that is connected now: found through the USBPRINT
// instances of the model (`usbPrintName`) and the USB device of product id `pid` that is their
// parent; empty when none is attached.
std::string FindUsbDevicePath(const std::string& usbPrintName, const std::string& pid,
                              const DiscoverySources& sources);

}  // namespace logoloft
