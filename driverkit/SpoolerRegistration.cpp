// The spooler calls of an installation and their reports.
#include "driverkit/SpoolerRegistration.h"

#include "driverkit/RemovalNames.h"
#include "driverkit/SystemErrorBox.h"
#include "platform/os/LastError.h"
#include "platform/os/SpoolerSetup.h"

namespace driverkit {
namespace {

constexpr char kDataType[] = "RAW";

bool Reported(bool done, const char* format) {
  if (!done) ShowSystemError(format, os::GetLastError(), kInstallerCaption);
  return done;
}

}  // namespace

bool AddLanguageMonitor(const DriverComponentNames& names) {
  const os::MonitorInfo2 monitor{names.monitorName, kEnvironment, names.monitorFile};
  return Reported(os::AddMonitorA(nullptr, monitor), "AddMonitor Error Code: %d\n\n");
}

bool AddDriverPrintProcessor(const DriverComponentNames& names) {
  return Reported(os::AddPrintProcessorA(nullptr, kEnvironment, names.printProcessorFile.c_str(),
                                         names.printProcessorName.c_str()),
                  "AddProcess Error Code: %d\n\n");
}

bool AddDriver(const DriverComponentNames& names) {
  os::DriverInfo3 driver;
  driver.version = 3;
  driver.name = names.driverName;
  driver.environment = kEnvironment;
  driver.driverPath = "UNIDRV.DLL";
  driver.dataFile = names.gpdFile;
  driver.configFile = "UNIDRVUI.DLL";
  driver.helpFile = "UNIDRV.HLP";
  driver.dependentFiles = {"UNIRES.DLL", "STDNAMES.GPD", names.languageFile, names.uiPluginFile,
                           names.renderingPluginFile, names.iniFile};
  driver.monitorName = names.monitorName;
  driver.defaultDataType = kDataType;
  return Reported(os::AddPrinterDriverA(nullptr, driver), "AddPrinterDriver Error Code: %d\n\n");
}

bool AddDriverPrinter(const std::string& printerName, const std::string& portName,
                      const DriverComponentNames& names) {
  os::NewPrinterInfo2 printer;
  printer.printerName = printerName;
  printer.portName = portName;
  printer.driverName = names.driverName;
  printer.printProcessor = names.printProcessorName;
  printer.datatype = kDataType;
  printer.attributes = os::kPrinterAttributeRawOnly | os::kPrinterAttributeEnableBidi;
  printer.priority = 1;
  printer.status = 0x80;
  const os::PrinterHandle added = os::AddPrinterA(nullptr, printer);
  if (!Reported(added != 0, "AddPrinter Error Code: %d\n\n")) return false;
  os::ClosePrinter(added);
  return true;
}

std::string UnusedPrinterName(const std::string& driverName) {
  std::string name = driverName;
  for (int n = 1;; ++n) {
    os::PrinterHandle printer = 0;
    if (!os::OpenPrinterA(name.c_str(), printer, nullptr, 0)) return name;
    os::ClosePrinter(printer);
    name = driverName + "(#" + std::to_string(n) + ")";
  }
}

}  // namespace driverkit
