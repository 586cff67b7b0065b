// The simulated print spooler, for tests: its printers, drivers, monitors, print processors and
// forms, kept in the registry under SYSTEM\CurrentControlSet\Control\Print as Windows keeps them
// (so deleting those keys takes the objects away, as it does on Windows), and whether the spooler
// service runs ("net stop spooler" and "net start spooler" through WinExec stop and start it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

struct SpoolerPrinter {
  std::string name;
  std::string port;
  std::string driver;
  std::string printProcessor = "WinPrint";
  uint32_t attributes = 0;
  uint32_t priority = 0;
  uint32_t status = 0;
  std::string datatype = "RAW";
};

void AddSpoolerPrinter(const SpoolerPrinter& printer);
// A version-3 driver of "Windows NT x86" using `monitor` as its language monitor.
void AddSpoolerDriver(const std::string& name, const std::string& monitor);
void AddSpoolerMonitor(const std::string& name, const std::string& dll);
void AddSpoolerPrintProcessor(const std::string& name, const std::string& dll);
void AddSpoolerForm(const std::string& name);

// A DWORD of the printer's own data (GetPrinterDataA reads it), e.g. its driver's "MajorVersion".
void SetSpoolerPrinterData(const std::string& printer, const std::string& valueName, uint32_t value);
// The printer as the spooler keeps it; nothing when there is no such printer.
std::optional<SpoolerPrinter> FindSpoolerPrinter(const std::string& name);
// A string value the spooler keeps for a driver ("Data File", "Dependent Files", "Monitor", ...).
std::string SpoolerDriverValue(const std::string& driver, const std::string& valueName);

std::vector<std::string> SpoolerPrinters();
std::vector<std::string> SpoolerDrivers();
std::vector<std::string> SpoolerMonitors();
std::vector<std::string> SpoolerPrintProcessors();
std::vector<std::string> SpoolerForms();
bool SpoolerRunning();

}  // namespace sim
