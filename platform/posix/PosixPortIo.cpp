// The seam's direct I/O port reads on the host: a user program reaches no I/O port, so nothing is
// read; parallel printers are asked through their driver instead.
#include "platform/os/PortIo.h"

namespace os {

uint8_t ReadIoPortByte(uint16_t) { return 0xFF; }

}  // namespace os
