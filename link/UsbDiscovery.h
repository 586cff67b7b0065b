// USB discovery: the printers plugged in now, as each program lists them. Logoloft names every
// printer of an accepted vendor "USB001:", "USB002:", ... in the order found; Pinset lists the
// maker's printers by model token and device path ("20XM:\\?\usb#vid_2f1a&pid_001d#...").
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace printerlink {

// One printer found by Logoloft's discovery: its display name and device path.
struct UsbDeviceEntry {
  std::string name;        // "USB%03d:", counted from 1
  std::string devicePath;  // \\?\usb#vid_....#...#{a5dcbf10-6530-11d2-901f-00c04fb951ed}
};

// Where discovery writes its trace lines ("Attempting to open %s\n", "FAILED to open %s\n").
using UsbTrace = std::function<void(const std::string& line)>;
// The programs' trace: standard output, where nobody sees it.
void TraceToStandardOutput(const std::string& line);

// Logoloft: the interfaces of an accepted vendor that open, in the order found.
std::vector<UsbDeviceEntry> DiscoverLogoloftUsbPrinters(const UsbTrace& trace = TraceToStandardOutput);
// Pinset: a model token, a colon and the device path for each of the maker's printers that opens
// (none on the Windows 9x family).
std::vector<std::string> DiscoverPinsetUsbPrinters(const UsbTrace& trace = TraceToStandardOutput);
// Pinset's model token for a device path ("20XM:", "22XM:", "P-8:"): the maker's vendor id and a
// known product id; empty for any other device.
std::string PinsetModelToken(const std::string& devicePath);

}  // namespace printerlink
