// The discovered port written into NV.inf, every value as text.
#include "logoloft/discovery/DiscoveredPort.h"

#include <vector>

#include "link/PrinterConfigKeys.h"
#include "logoloft/catalogue/LogoloftPortSettings.h"
#include "logoloft/discovery/TextParts.h"
#include "platform/os/Profile.h"

namespace logoloft {
namespace {

constexpr char kSection[] = "COMMUNICATION";

// The result of the profile write is not checked, so a failed write goes unnoticed.
void Write(const char* key, const std::string& value, const std::string& infPath) {
  os::WritePrivateProfileStringA(kSection, key, value.c_str(), infPath.c_str());
}


}  // namespace

void WriteDiscoveredPort(const DiscoveredPort& port, const std::string& infPath) {
  using printerlink::LinkKind;
  // INTERFACE holds the kind's numeric value. Only the keys of that kind follow, and keys
  // belonging to other kinds keep whatever they held before.
  Write("INTERFACE", std::to_string(static_cast<int>(port.kind)), infPath);
  switch (port.kind) {
    case LinkKind::Serial:
      // Serial and parallel names are stored without a trailing colon, while USB and Ethernet
      // names are written as discovered.
      Write("PORTNAME", printerlink::WithoutTrailingColon(port.portName), infPath);
      Write("BAUDRATE", std::to_string(port.baudRate), infPath);
      Write("DATABITS", std::to_string(port.dataBits), infPath);
      Write("PARITY", ParityText(port.parity), infPath);
      Write("STOPBITS", StopBitsText(port.stopBits), infPath);
      Write("FLOWCONTROL", std::to_string(port.flowControl), infPath);
      break;
    case LinkKind::Parallel:
      Write("PORTNAME", printerlink::WithoutTrailingColon(port.portName), infPath);
      break;
    case LinkKind::USB:
      Write("PORTNAME", port.portName, infPath);
      // An empty device path is stored as the text NONE.
      Write("USBPORT", port.usbDevicePath.empty() ? "NONE" : port.usbDevicePath, infPath);
      break;
    case LinkKind::Ethernet: {
      Write("PORTNAME", port.portName, infPath);
      // Without an address, IP1..IP4 keep their previous values.
      if (!port.address.empty()) {
        const char* const keys[] = {"IP1", "IP2", "IP3", "IP4"};
        // SplitIntoParts always returns four parts, so indexing up to 3 stays in range. For
        // example, "printer.local" writes "printer", "local" and two empty parts, and any text
        // past a third dot lands in IP4.
        const std::vector<std::string> parts = SplitIntoParts(port.address, '.', 4);
        for (int i = 0; i < 4; ++i) Write(keys[i], parts[i], infPath);
      }
      Write("PORT", std::to_string(port.tcpPort), infPath);
      break;
    }
  }
}

}  // namespace logoloft
