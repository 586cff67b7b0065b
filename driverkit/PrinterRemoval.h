// Deleting the driver's printers with their per-printer settings keys.
#pragma once

#include <string>

namespace driverkit {

// "SOFTWARE\\QUILLON_POS_PRINTER\\" + the name with every blank replaced by an underscore.
std::string PrinterSettingsKey(const std::string& printerName);
// Deletes the printer and then its settings key; failures are passed over.
void DeletePrinterAndSettings(const char* printerName);

}  // namespace driverkit
