// Where Windows and the printer driver's own setup keep the printer configuration that port
// discovery reads, all under HKEY_LOCAL_MACHINE.
#pragma once

#include <string>

namespace printerlink {

// A spooler port name ("COM2:") as the programs' port lists name it ("COM2"); a name without the
// colon stays as it is.
inline std::string WithoutTrailingColon(const std::string& name) {
  return !name.empty() && name.back() == ':' ? name.substr(0, name.size() - 1) : name;
}

// One text value per local port, named like the port ("COM1:"): baud rate, parity letter, data
// bits, stop bits and an optional flow letter, separated by commas.
constexpr char kPortsKey[] = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Ports";
// One subkey per port of the standard TCP/IP port monitor, with PortNumber, IPAddress and HostName.
constexpr char kTcpIpPortsKey[] = "SYSTEM\\CurrentControlSet\\Control\\Print\\Monitors\\Standard TCP/IP Port\\Ports";
// One subkey per installed printer, with its Port.
constexpr char kPrintersKey[] = "SYSTEM\\CurrentControlSet\\Control\\Print\\Printers";
// The driver's per-model custom settings: kVendorKey + model + kCustomKeyTail.
constexpr char kVendorKey[] = "SOFTWARE\\Varrick\\";
constexpr char kCustomKeyTail[] = "\\PSP\\Custom";

}  // namespace printerlink
