// The seam's print spooler calls of an installation: the installed drivers and print processors,
// a printer's own data, and the adding of monitors, print processors, drivers and printers. Each
// returns success the way Windows does (the reason in os::GetLastError), except GetPrinterDataA,
// which returns its error code as Windows does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/os/Spooler.h"

namespace os {

constexpr uint32_t kErrorUnknownPort = 1796;
constexpr uint32_t kErrorPrinterAlreadyExists = 1802;
constexpr uint32_t kErrorPrintProcessorAlreadyInstalled = 3002;
constexpr uint32_t kErrorPrintMonitorAlreadyInstalled = 3006;

constexpr uint32_t kPrinterAttributeRawOnly = 0x1000u;
constexpr uint32_t kPrinterAttributeEnableBidi = 0x800u;

// EnumPrinterDriversA at `level` (3 or 4; a size query, then the data into a buffer four times that
// size): the names of the installed drivers.
bool EnumPrinterDriversA(const char* server, const char* environment, uint32_t level,
                         std::vector<std::string>& driverNames);
// EnumPrintProcessorsA at level 1 (a size query, then the data): the print processors' names.
bool EnumPrintProcessorsA(const char* server, const char* environment,
                          std::vector<std::string>& processorNames);

// GetPrinterDataA: a value of the printer's own data into `data` (`size` bytes); `needed` is the
// value's size. Returns 0 or the error code.
uint32_t GetPrinterDataA(PrinterHandle printer, const char* valueName, uint32_t* type, uint8_t* data,
                         uint32_t size, uint32_t& needed);

// MONITOR_INFO_2.
struct MonitorInfo2 {
  std::string name;
  std::string environment;
  std::string dllName;
};
bool AddMonitorA(const char* server, const MonitorInfo2& monitor);

bool AddPrintProcessorA(const char* server, const char* environment, const char* pathName,
                        const char* processorName);

// DRIVER_INFO_3. `dependentFiles` are the names of the multi-string, without its zeros.
struct DriverInfo3 {
  uint32_t version = 0;
  std::string name;
  std::string environment;
  std::string driverPath;
  std::string dataFile;
  std::string configFile;
  std::string helpFile;
  std::vector<std::string> dependentFiles;
  std::string monitorName;
  std::string defaultDataType;
};
bool AddPrinterDriverA(const char* server, const DriverInfo3& driver);

// PRINTER_INFO_2 as an installer fills it; the fields not here are zero or empty.
struct NewPrinterInfo2 {
  std::string printerName;
  std::string portName;
  std::string driverName;
  std::string printProcessor;
  std::string datatype;
  uint32_t attributes = 0;
  uint32_t priority = 0;
  uint32_t status = 0;
};
// AddPrinterA at level 2: the new printer, opened (0 on failure).
PrinterHandle AddPrinterA(const char* server, const NewPrinterInfo2& printer);

}  // namespace os
