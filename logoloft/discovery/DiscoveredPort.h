// The port that discovery found for Logoloft, before it is written into NV.inf.
#pragma once

#include <string>

#include "link/LinkKind.h"

namespace logoloft {

struct DiscoveredPort {
  std::string printerName;
  std::string portName = "COM1";
  printerlink::LinkKind kind = printerlink::LinkKind::Serial;
  int baudRate = 115200;
  int dataBits = 8;
  int stopBits = 0;  // 0 "1", 1 "1.5", 2 "2"
  int parity = 0;    // 0 none, 1 odd, 2 even, 3 mark, 4 space
  int flowControl = 0;
  std::string address;  // IP address or host name
  int tcpPort = 0;
  std::string usbDevicePath;
};

// The serial line settings of a COM port's entry in the Ports key ("9600,n,8,1" and an optional
// flow letter) applied to `port`; a part that no setting matches leaves its field as it was.
void ApplyPortsEntry(const std::string& entry, DiscoveredPort& port);

// Writes the port into section COMMUNICATION of NV.inf, as the settings load reads it back.
// Writes that fail (a read-only file) fail silently.
void WriteDiscoveredPort(const DiscoveredPort& port, const std::string& infPath);

}  // namespace logoloft
