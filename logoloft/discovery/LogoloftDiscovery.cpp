// Logoloft's port discovery from an installed Windows printer or from the driver's custom key.
#include "logoloft/discovery/LogoloftDiscovery.h"

#include <optional>

#include "link/PrinterConfigKeys.h"
#include "logoloft/catalogue/ProfileReader.h"
#include "logoloft/discovery/DiscoveredPort.h"
#include "platform/os/Spooler.h"

namespace logoloft {
namespace {

using printerlink::LinkKind;

// This command line selects the driver's custom key instead of an installed printer's name.
constexpr char kCustomCommandLine[] = "Custom";
// The IPAddress value is read into a buffer of this many bytes.
constexpr size_t kAddressLimit = 255;

// The port kind comes from the name's first three characters, so "COM3:" gives "COM"; a shorter
// name is returned whole.
std::string FirstThree(const std::string& text) { return text.substr(0, 3); }

// PortNumber of the TCP/IP port `portName`, and only when that is read, its IPAddress or, when
// that is missing or empty, its HostName.
void ReadTcpIpPort(const std::string& portName, DiscoveredPort& port, const DiscoverySources& sources) {
  const std::string key = std::string(printerlink::kTcpIpPortsKey) + "\\" + portName;
  const std::optional<uint32_t> number = sources.registry.ReadDword(key, "PortNumber");
  // Without PortNumber, tcpPort stays 0 and the address stays empty.
  if (!number) return;
  port.tcpPort = static_cast<int>(*number);
  // IPAddress is cut to kAddressLimit characters. A missing or empty IPAddress falls back to
  // HostName, which is not cut.
  std::string address = sources.registry.ReadText(key, "IPAddress").value_or("").substr(0, kAddressLimit);
  if (address.empty()) address = sources.registry.ReadText(key, "HostName").value_or("");
  port.address = address;
}

}  // namespace

void DiscoverPortAtStart(const std::string& commandLine, const std::string& infPath,
                         const DiscoverySources& sources) {
  if (commandLine.empty()) return;
  if (commandLine == kCustomCommandLine) {
    DiscoverFromCustomKey(infPath, sources);
  } else {
    DiscoverFromPrinter(commandLine, infPath, sources);
  }
}

bool DiscoverFromPrinter(const std::string& printerName, const std::string& infPath,
                         const DiscoverySources& sources) {
  os::PrinterHandle handle = 0;
  // A printer that cannot be opened returns false before there is a handle to close.
  if (!os::OpenPrinterA(printerName.c_str(), handle, nullptr, os::kPrinterAllAccess)) return false;
  os::PrinterInfo2 printer;
  const bool read = os::GetPrinterA(handle, printer);
  if (read) {
    DiscoveredPort port;
    port.printerName = printerName;
    port.portName = printer.portName;
    const std::string kind = FirstThree(port.portName);
    if (kind == "COM") {
      port.kind = LinkKind::Serial;
      // Serial starts at 115200 baud. A Ports entry, when one exists, may replace this and the
      // other line settings field by field.
      port.baudRate = 115200;
      if (auto entry = sources.registry.ReadText(printerlink::kPortsKey, port.portName)) ApplyPortsEntry(*entry, port);
    } else if (kind == "LPT") {
      port.kind = LinkKind::Parallel;
    } else if (kind == "USB") {
      port.kind = LinkKind::USB;
      port.usbDevicePath = FindUsbDevicePath(ReadProfileText("COMMON", "USBPRINT", infPath),
                                             ReadProfileText("COMMON", "Pid", infPath), sources);
    } else {
      // Any name that is not COM, LPT or USB is taken as Ethernet and looked up as a TCP/IP port.
      port.kind = LinkKind::Ethernet;
      ReadTcpIpPort(port.portName, port, sources);
    }
    // The port is written whenever the printer was read, even when the USB or TCP/IP lookups found
    // nothing.
    WriteDiscoveredPort(port, infPath);
  }
  // The handle is closed whether or not the printer could be read.
  os::ClosePrinter(handle);
  return read;
}

bool DiscoverFromCustomKey(const std::string& infPath, const DiscoverySources& sources) {
  const printerlink::RegistryAccess& registry = sources.registry;
  // The key joins the vendor key, the model's SUBDES name from section COMMON of NV.inf, and the
  // custom tail.
  const std::string key = printerlink::kVendorKey + ReadProfileText("COMMON", "SUBDES", infPath) +
                          printerlink::kCustomKeyTail;
  if (!registry.HasContent(key)) return false;
  DiscoveredPort port;
  const std::optional<std::string> portName = registry.ReadText(key, "Port");
  // A key without a Port value gives false, since the kind cannot be told.
  if (!portName) return false;
  port.portName = *portName;
  auto readDword = [&](const char* name, int& field) {
    const std::optional<uint32_t> value = registry.ReadDword(key, name);
    if (value) field = static_cast<int>(*value);
    return value.has_value();
  };
  bool complete = true;
  const std::string kind = FirstThree(port.portName);
  if (kind == "COM") {
    port.kind = LinkKind::Serial;
    // All five serial values are read even after one is missing. Only the fields that are found
    // are set.
    for (auto [name, field] : {std::pair{"BaudRate", &port.baudRate}, {"DataBits", &port.dataBits},
                               {"FlowControl", &port.flowControl}, {"Parity", &port.parity},
                               {"StopBits", &port.stopBits}}) {
      // readDword comes before && so that a missing value does not skip the reads that follow.
      // `complete` then ends false if any value was missing.
      complete = readDword(name, *field) && complete;
    }
  } else if (kind == "LPT") {
    // A parallel port needs nothing beyond its name.
    port.kind = LinkKind::Parallel;
  } else if (kind == "USB") {
    port.kind = LinkKind::USB;
    const std::optional<std::string> path = registry.ReadText(key, "UsbdeviceName");
    complete = path.has_value();
    port.usbDevicePath = path.value_or("");
  } else if (kind == "NET") {
    port.kind = LinkKind::Ethernet;
    const std::optional<std::string> address = registry.ReadText(key, "TcpIp");
    port.address = address.value_or("");
    // Ethernet needs both TcpPort and TcpIp; an empty TcpIp text still counts as present.
    complete = readDword("TcpPort", port.tcpPort) && address.has_value();
  } else {
    // A Port of any other kind gives false and writes nothing.
    return false;
  }
  // NV.inf changes only when every value the kind needs was found.
  if (complete) WriteDiscoveredPort(port, infPath);
  return complete;
}

}  // namespace logoloft
