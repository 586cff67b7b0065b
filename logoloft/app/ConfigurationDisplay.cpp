// The configuration display: model, download mode and the port, by interface kind.
#include "logoloft/app/ConfigurationDisplay.h"

#include "link/LinkKind.h"
#include "logoloft/app/LogoloftIds.h"
#include "logoloft/catalogue/LogoloftPortSettings.h"

namespace logoloft {

const char* DownloadModeText(int modelType) {
  // For example, type 3 gives "1 Color thermal".
  if (modelType == 0) return "DOT MODE";
  if (modelType == 2 || modelType == 4) return "2 Color thermal";
  return "1 Color thermal";
}

std::vector<DisplayField> ConfigurationDisplay(const DisplayedSettings& s) {
  const printerlink::PortSettings& p = s.port;
  // This flag, not the switch below, decides whether the serial-only labels and values are
  // enabled.
  const bool serial = p.interfaceKind == static_cast<int>(printerlink::LinkKind::Serial);
  std::vector<DisplayField> f = {
      {kIdcPrinterValue, s.modelName, true},
      {kIdcModeValue, DownloadModeText(s.modelType), true},
  };
  // The baud text is built for every kind; Parallel and USB still set it, but disabled.
  const std::string baud = std::to_string(p.baudRate);
  switch (p.interfaceKind) {
    case static_cast<int>(printerlink::LinkKind::Serial):
      f.push_back({kIdcInterfaceValue, "Serial", true});
      f.push_back({kIdcPortLabel, "Port :", true});
      f.push_back({kIdcPortValue, p.portName, true});
      f.push_back({kIdcBaudLabel, "Baudrate :", true});
      f.push_back({kIdcBaudValue, baud, true});
      break;
    case static_cast<int>(printerlink::LinkKind::Parallel):
    case static_cast<int>(printerlink::LinkKind::USB):
      f.push_back({kIdcInterfaceValue, p.interfaceKind == static_cast<int>(printerlink::LinkKind::USB) ? "USB" : "Parallel", true});
      f.push_back({kIdcPortLabel, "Port :", true});
      // A USB port shows the name NV.inf holds (usbDisplayName), not portName.
      f.push_back({kIdcPortValue, p.interfaceKind == static_cast<int>(printerlink::LinkKind::USB) ? s.usbDisplayName : p.portName, true});
      f.push_back({kIdcBaudLabel, "Baudrate :", false});
      f.push_back({kIdcBaudValue, baud, false});
      break;
    default:  // Ethernet, as the settings load takes every other kind
      f.push_back({kIdcInterfaceValue, "Ethernet", true});
      f.push_back({kIdcPortLabel, "IP :", true});
      // The IP address goes in the port value static, and the TCP port goes in the baud value
      // static under a "Port :" label.
      f.push_back({kIdcPortValue, p.ipAddress, true});
      f.push_back({kIdcBaudLabel, "Port :", true});
      f.push_back({kIdcBaudValue, std::to_string(p.tcpPort), true});
      break;
  }
  // These carry no text, so only their enabled state changes.
  f.push_back({kIdcParityLabel, std::nullopt, serial});
  f.push_back({kIdcDataBitsLabel, std::nullopt, serial});
  f.push_back({kIdcDataBitsValue, std::nullopt, serial});
  f.push_back({kIdcStopBitsLabel, std::nullopt, serial});
  f.push_back({kIdcFlowLabel, std::nullopt, serial});
  if (serial) {
    f.push_back({kIdcParityValue, ParityText(p.parity), true});
    f.push_back({kIdcStopBitsValue, StopBitsText(p.stopBits), true});
    f.push_back({kIdcFlowValue, p.flowControl == 1 ? "Xon/Xoff" : "Hardware", true});
  } else {
    // For a non-serial port these three values keep their old text and are only disabled.
    for (int id : {kIdcParityValue, kIdcStopBitsValue, kIdcFlowValue}) f.push_back({id, std::nullopt, false});
  }
  return f;
}

}  // namespace logoloft
