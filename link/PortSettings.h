// The port settings record handed by value to the printer link and to every port object.
#pragma once

#include <cstdint>
#include <string>

#include "platform/os/Comm.h"

namespace printerlink {

// The five millisecond time-outs of a device, as the platform carries them.
using CommTimeouts = os::CommTimeouts;

struct PortSettings {
  int32_t interfaceKind = 0;  // a LinkKind code; NV.inf may hold other values
  std::string portName;
  int32_t baudRate = 19200;
  int32_t dataBits = 8;
  int32_t stopBits = 0;     // 0 one, 1 one and a half, 2 two
  int32_t parity = 0;       // 0 none, 1 odd, 2 even, 3 mark, 4 space
  int32_t flowControl = 0;  // 0 Hardware, 1 Xon/Xoff, 2 None (Pinset)
  int32_t hwFlow = 0;       // Logoloft: 0 DTR/DSR, 1 RTS/CTS
  CommTimeouts timeouts;
  int32_t rxBufferSize = 8192;
  std::string ipAddress;    // dotted IPv4 text of a TCP printer
  int32_t tcpPort = 0;
};

}  // namespace printerlink
