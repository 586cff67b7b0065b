// The folders an installation copies into: the Windows and system folders and the spooler's
// printer driver and print processor folders, without a trailing backslash; and the current
// directory, which holds the installation medium.
#pragma once

#include <string>

namespace driverkit {

// Each is empty when the system does not give it.
std::string WindowsFolder();
std::string SystemFolder();
std::string PrinterDriverFolder();
std::string PrintProcessorFolder();
std::string CurrentFolder();

}  // namespace driverkit
