// The driver's printers: finding them, and deleting them with their per-printer settings keys.
#pragma once

#include <string>
#include <vector>

namespace driverkit {

// "SOFTWARE\\QUILLON_POS_PRINTER\\" + the name with every blank replaced by an underscore.
std::string PrinterSettingsKey(const std::string& printerName);
// The names of the local printers whose driver is the P-8's (level 2 enumeration, exact driver
// name), in the spooler's order. False when the enumeration fails (the reason in the last error).
bool DriverPrinterNames(std::vector<std::string>& names);
// Deletes the printer and then its settings key; failures are passed over.
void DeletePrinterAndSettings(const char* printerName);

}  // namespace driverkit
