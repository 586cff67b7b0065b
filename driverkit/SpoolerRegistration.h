// Registering the driver's parts with the spooler, each call with the parameters the driver needs;
// a failing call is shown with its error code and the system's text for it.
#pragma once

#include <string>

#include "driverkit/ComponentNames.h"

namespace driverkit {

// Each returns false after showing its failure; the installation goes on.
bool AddLanguageMonitor(const DriverComponentNames& names);
bool AddDriverPrintProcessor(const DriverComponentNames& names);
bool AddDriver(const DriverComponentNames& names);
// The printer `printerName` on `portName` with the driver and its print processor; false after
// showing the failure, which ends the program.
bool AddDriverPrinter(const std::string& printerName, const std::string& portName,
                      const DriverComponentNames& names);
// The printer name for a further printer of an installed driver: the driver's name followed by
// "(#1)", "(#2)", ... until no printer of that name opens.
std::string UnusedPrinterName(const std::string& driverName);

}  // namespace driverkit
