// Finding the driver's printers, and deleting one printer with its settings key.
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

bool DriverPrinterNames(std::vector<std::string>& names) {
  names.clear();
  std::vector<os::PrinterInfo2> printers;
  if (!os::EnumPrintersA(os::kPrinterEnumLocal, nullptr, printers)) return false;
  for (const os::PrinterInfo2& printer : printers) {
    if (printer.driverName == kDriverName) names.push_back(printer.printerName);
  }
  return true;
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
