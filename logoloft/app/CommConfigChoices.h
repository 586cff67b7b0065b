// What the communication configuration dialog offers: the interface names and the entries of its
// port parameter lists.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace logoloft {

// The address the IP field shows when Ethernet is chosen and none is saved: a private address, the
// same one Pinset's window starts with.
constexpr std::array<uint8_t, 4> kPresetPrinterAddress = {192, 168, 1, 100};
// The TCP port shown when Ethernet is chosen: the printers' raw port.
constexpr int kPresetTcpPort = 9100;

// "Serial", "Parallel", "USB", "Ethernet" for the kinds 0 to 3; "Ethernet" for any other kind,
// as the settings load reads it.
const char* InterfaceName(int kind);
// The kind of an interface name: "Serial" 0, "Parallel" 1, "USB" 2, any other text 3.
int InterfaceKindOf(const std::string& name);
// The names of the interfaces a model's mask offers, in kind order.
std::vector<std::string> InterfaceNames(int mask);

// "COM1" .. "COM9", then "\\.\COM10" .. "\\.\COM20".
std::vector<std::string> SerialPortNames();
// "LPT1" .. "LPT5".
std::vector<std::string> ParallelPortNames();

extern const std::vector<std::string> kBaudRateChoices;  // "2400" .. "115200"
extern const char* const kPreselectedBaudRate;           // "19200"
extern const std::vector<std::string> kDataBitsChoices;  // "8"
extern const std::vector<std::string> kStopBitsChoices;  // "1", "1.5", "2"
extern const std::vector<std::string> kParityChoices;    // "NONE", "ODD", "EVEN"
extern const std::vector<std::string> kFlowChoices;      // "Hardware" (0), "Xon/Xoff" (1)

// The one entry of the port list when USB discovery found no printer, and what "OK" then writes.
extern const char* const kNoUsbPrinter;       // "Not Connect Printer"
extern const char* const kNoUsbPortName;      // "USB000:"
extern const char* const kNoUsbDevicePath;    // "NONE"

}  // namespace logoloft
