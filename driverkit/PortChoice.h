// The port codes the installer is called with, from the port the user chose.
#pragma once

#include <string>

namespace driverkit {

constexpr int kFirstPortCode = 1000;  // COM1:
constexpr int kUsbPortCode = 1006;    // no printer is made: Plug and Play makes it

// "COM1:" to "COM4:", "LPT1:" and "LPT2:" for 1000 to 1005; empty for USB and unknown codes.
std::string PortName(int portCode);

}  // namespace driverkit
