// Pinset's port discovery: the printer's Port in the spooler's registry key with the line settings
// of the Ports key, or the driver's custom key of one model.
#include "pinset/app/PinsetDiscovery.h"

#include <cstdlib>

#include "link/PrinterConfigKeys.h"

namespace pinset {
namespace {

using printerlink::LinkKind;
using printerlink::RegistryAccess;

// The command lines that select a model's custom key, and the model each names.
struct CustomName {
  const char* commandLine;
  const char* model;
};
constexpr CustomName kCustomNames[] = {{"Custom_Wren-20XM", "Wren-20XM"},
                                       {"Custom_Wren-22XM", "Wren-22XM"},
                                       {"Custom_Wren-20M", "Wren-20M"}};

// The settings after the baud rate in a Ports entry ("n,8,1", "e,7,1.5,x"), read by position as
// the window takes them: 1 the parity letter, 3 the data bits digit, 5 and 6 the stop bits, then
// the flow letter after them. Positions past the end of the text read as nothing.
void ApplyLineSettings(const std::string& settings, DiscoveredPort& port) {
  auto at = [&settings](size_t position) { return position <= settings.size() ? settings[position - 1] : '\0'; };
  switch (at(1)) {
    case 'n': port.parity = 0; break;
    case 'o': port.parity = 1; break;
    case 'e': port.parity = 2; break;
    case 'm': port.parity = 3; break;
    case 's': port.parity = 4; break;
    default: break;
  }
  if (at(3) >= '0' && at(3) <= '9') port.dataBits = at(3) - '0';
  if (at(5) == '2') {
    port.stopBits = 2;
  } else if (at(5) == '1' && at(6) == ',') {
    port.stopBits = 0;
  } else if (at(5) == '1' && at(6) == '.') {
    port.stopBits = 1;
  }
  char flow = '\0';
  if (at(6) == ',') {
    flow = at(7);
  } else if (at(6) == '.') {
    flow = at(9);
  } else {
    port.flowControl = 2;  // "None"
  }
  if (flow == 'x') port.flowControl = 1;
  if (flow == 'p') port.flowControl = 0;
}

std::optional<DiscoveredPort> FromPrinter(const std::string& printerName, const RegistryAccess& registry) {
  const std::optional<std::string> portName =
      registry.ReadText(std::string(printerlink::kPrintersKey) + "\\" + printerName, "Port");
  if (!portName) return std::nullopt;
  DiscoveredPort port;
  port.portName = *portName;
  const std::string kind = portName->substr(0, 3);
  if (kind == "COM") {
    port.interfaceKind = LinkKind::Serial;
    if (const std::optional<std::string> entry = registry.ReadText(printerlink::kPortsKey, *portName)) {
      const size_t comma = entry->find(',');
      port.baudRate = std::atoi(entry->substr(0, comma).c_str());
      ApplyLineSettings(comma == std::string::npos ? std::string() : entry->substr(comma + 1), port);
    }
    port.portName = printerlink::WithoutTrailingColon(port.portName);
  } else if (kind == "LPT") {
    port.interfaceKind = LinkKind::Parallel;
    port.portName = printerlink::WithoutTrailingColon(port.portName);
  } else if (kind == "USB") {
    port.interfaceKind = LinkKind::USB;
  } else if (kind.rfind("IP", 0) == 0) {
    port.interfaceKind = LinkKind::Ethernet;
    const std::string key = std::string(printerlink::kTcpIpPortsKey) + "\\" + *portName;
    if (const std::optional<uint32_t> number = registry.ReadDword(key, "PortNumber")) {
      port.tcpPort = static_cast<int>(*number);
    }
    // The address follows "IP" and one separator; a name no longer than that leaves none.
    port.portName = portName->size() > 3 ? portName->substr(3) : std::string();
  } else {
    return std::nullopt;
  }
  return port;
}

std::optional<DiscoveredPort> FromCustomKey(const char* model, const RegistryAccess& registry) {
  const std::string key = printerlink::kVendorKey + std::string(model) + printerlink::kCustomKeyTail;
  const std::optional<std::string> portName = registry.ReadText(key, "Port");
  if (!portName) return std::nullopt;
  DiscoveredPort port;
  port.portName = *portName;
  const std::string kind = portName->substr(0, 3);
  if (kind == "COM") {
    port.interfaceKind = LinkKind::Serial;
  } else if (kind == "LPT") {
    port.interfaceKind = LinkKind::Parallel;
  } else if (kind == "USB") {
    port.interfaceKind = LinkKind::USB;
    port.portName += registry.ReadText(key, "UsbdeviceName").value_or("");
  } else if (kind == "NET") {
    port.interfaceKind = LinkKind::Ethernet;
    port.portName = registry.ReadText(key, "TcpIp").value_or(port.portName);
  } else {
    return std::nullopt;
  }
  auto read = [&](const char* name, int& field) {
    if (const std::optional<uint32_t> value = registry.ReadDword(key, name)) field = static_cast<int>(*value);
  };
  // BaudRate only means something for a serial port; TcpPort is the other kinds' number.
  if (port.interfaceKind == LinkKind::Serial) {
    read("BaudRate", port.baudRate);
  } else {
    read("TcpPort", port.tcpPort);
  }
  read("DataBits", port.dataBits);
  read("FlowControl", port.flowControl);
  read("Parity", port.parity);
  read("StopBits", port.stopBits);
  return port;
}

}  // namespace

std::optional<DiscoveredPort> DiscoverPinsetPort(const std::string& commandLine, const RegistryAccess& registry) {
  if (commandLine.empty()) return std::nullopt;
  for (const CustomName& custom : kCustomNames) {
    if (commandLine == custom.commandLine) return FromCustomKey(custom.model, registry);
  }
  return FromPrinter(commandLine, registry);
}

}  // namespace pinset
