// Deleting one printer and its settings key.
#include "driverkit/PrinterRemoval.h"

#include "driverkit/RemovalNames.h"
#include "platform/os/RegistryAdmin.h"
#include "platform/os/Spooler.h"

namespace driverkit {

std::string PrinterSettingsKey(const std::string& printerName) {
  std::string key = kPrinterSettingsKeyPrefix;
  for (char c : printerName) key += c == ' ' ? '_' : c;
  return key;
}

void DeletePrinterAndSettings(const char* printerName) {
  os::PrinterHandle printer = 0;
  if (os::OpenPrinterA(printerName, printer, "raw", os::kPrinterAllAccess)) {
    os::DeletePrinter(printer);
    os::ClosePrinter(printer);
  }
  os::SHDeleteKeyA(os::kHkeyLocalMachine, PrinterSettingsKey(printerName).c_str());
}

}  // namespace driverkit
