// Logoloft's PortSettings as loaded from the COMMUNICATION section of NV.inf.
#include "logoloft/catalogue/LogoloftPortSettings.h"

#include <cstdio>

#include "link/LinkKind.h"
#include "logoloft/catalogue/ProfileReader.h"

namespace logoloft {

namespace {

constexpr const char* kSection = "COMMUNICATION";

// Any text other than ODD or EVEN, including a missing key, maps to 0, which ParityText shows as
// NONE.
int ParityCode(const std::string& text) {
  if (text == "ODD") return 1;
  if (text == "EVEN") return 2;
  return 0;
}

// Codes 0, 1 and 2 match the texts 1, 1.5 and 2 of StopBitsText; any other text, or a missing key,
// reads as code 0.
int StopBitsCode(const std::string& text) {
  if (text == "2") return 2;
  if (text == "1.5") return 1;
  return 0;
}

std::string DottedAddress(const std::string& infPath) {
  const char* keys[4] = {"IP1", "IP2", "IP3", "IP4"};
  int bytes[4];
  for (int k = 0; k < 4; ++k) {
    bytes[k] = ReadProfileInt(kSection, keys[k], 0, infPath) & 0xFF;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
  return text;
}

}  // namespace

const char* ParityText(int parity) {
  if (parity == 1) return "ODD";
  if (parity == 2) return "EVEN";
  return "NONE";
}

const char* StopBitsText(int stopBits) {
  if (stopBits == 1) return "1.5";
  if (stopBits == 2) return "2";
  return "1";
}

LoadedPortSettings LoadLogoloftPortSettings(const std::string& infPath) {
  LoadedPortSettings loaded;
  printerlink::PortSettings& settings = loaded.settings;
  settings.interfaceKind = ReadProfileInt(kSection, "INTERFACE", 0, infPath);
  std::string portName = ReadProfileText(kSection, "PORTNAME", infPath);
  // A missing port name forces a serial COM1 link whatever INTERFACE said, and the message is set
  // for the window.
  if (portName.empty()) {
    loaded.message = "Failed to load Port Name";
    settings.interfaceKind = static_cast<int32_t>(printerlink::LinkKind::Serial);
    portName = "COM1";
  }
  // HWFLOW is read from COMMON, not COMMUNICATION, and is set for every interface.
  settings.hwFlow = ReadProfileInt("COMMON", "HWFLOW", 0, infPath);
  switch (settings.interfaceKind) {
    case static_cast<int32_t>(printerlink::LinkKind::Serial):
      settings.portName = portName;
      settings.baudRate = ReadProfileInt(kSection, "BAUDRATE", 19200, infPath);
      settings.dataBits = ReadProfileInt(kSection, "DATABITS", 8, infPath);
      settings.parity = ParityCode(ReadProfileText(kSection, "PARITY", infPath));
      settings.stopBits = StopBitsCode(ReadProfileText(kSection, "STOPBITS", infPath));
      // Only the exact text 1 turns flow control on; any other text leaves it off.
      settings.flowControl = ReadProfileText(kSection, "FLOWCONTROL", infPath) == "1" ? 1 : 0;
      settings.rxBufferSize = 8192;
      break;
    case static_cast<int32_t>(printerlink::LinkKind::Parallel):
      settings.portName = portName;
      settings.rxBufferSize = 8192;
      break;
    case static_cast<int32_t>(printerlink::LinkKind::USB):
      // USB ignores PORTNAME and uses the device path in USBPORT; an empty path sets the message,
      // but the settings are still returned.
      settings.portName = ReadProfileText(kSection, "USBPORT", infPath);
      if (settings.portName.empty()) {
        loaded.message = "Failed to load PortNmae";
      }
      settings.rxBufferSize = 4096;
      break;
    // Any INTERFACE value other than serial, parallel or USB is treated as Ethernet.
    default:
      settings.portName = "Ethernet";
      settings.rxBufferSize = 8192;
      settings.ipAddress = DottedAddress(infPath);
      settings.tcpPort = ReadProfileInt(kSection, "PORT", 0, infPath);
      break;
  }
  // The main window's starting time-outs; a dialog may raise the write constant for its own use.
  settings.timeouts.ReadIntervalTimeout = 0;
  settings.timeouts.ReadTotalTimeoutMultiplier = 0;
  settings.timeouts.ReadTotalTimeoutConstant = 0;
  settings.timeouts.WriteTotalTimeoutMultiplier = 5;
  settings.timeouts.WriteTotalTimeoutConstant = 3000;
  return loaded;
}

}  // namespace logoloft
