// The walk over the present USB device interfaces that USB discovery and the USB device list share:
// interface numbers tried in passes of growing size, each interface's device path handed to the
// caller, and the walk ended after the first pass in which the caller accepted one.
#pragma once

#include <functional>
#include <string>

namespace printerlink {

// Handles one interface's device path; true when the caller accepted it.
using UsbInterfaceVisitor = std::function<bool(const std::string& devicePath)>;

// Passes cover interface numbers 0 to 7, then up to 15, 31, ...; an enumeration that reports no
// more items ends the walk, any other failure (or a path that cannot be read) skips that number.
void ScanUsbInterfaces(const UsbInterfaceVisitor& visit);

// Opens the path for reading and writing, shared, and closes it at once: true when it opened.
bool ProbeUsbDevice(const std::string& devicePath);

}  // namespace printerlink
