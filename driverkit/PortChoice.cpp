// Port codes and the spooler's port names.
#include "driverkit/PortChoice.h"

namespace driverkit {

std::string PortName(int portCode) {
  static const char* const kNames[] = {"COM1:", "COM2:", "COM3:", "COM4:", "LPT1:", "LPT2:"};
  const int index = portCode - kFirstPortCode;
  return index >= 0 && index < 6 ? kNames[index] : "";
}

}  // namespace driverkit
