// The seam's print spooler calls of an installation on Windows (winspool): every one of them is
// there since Windows 2000.
#include "platform/os/SpoolerSetup.h"

#include <windows.h>
#include <winspool.h>

#include <vector>

#include "platform/win32/Win32SpoolerEnumeration.h"

namespace os {
namespace {

char* Mutable(const char* text) { return const_cast<char*>(text); }
// Unlike Mutable, Field turns an empty string into null, so an empty field reaches the spooler as
// not given.
char* Field(const std::string& text) { return text.empty() ? nullptr : const_cast<char*>(text.c_str()); }

}  // namespace

// The caller picks the level, and only each driver's name is kept.
bool EnumPrinterDriversA(const char* server, const char* environment, uint32_t level,
                         std::vector<std::string>& driverNames) {
  driverNames.clear();
  std::vector<BYTE> buffer;
  DWORD count = 0;
  if (!EnumerateInto(buffer, count, [&](BYTE* data, DWORD size, DWORD* needed, DWORD* returned) {
        return ::EnumPrinterDriversA(Mutable(server), Mutable(environment), level, data, size, needed,
                                     returned);
      })) {
    return false;
  }
  for (DWORD i = 0; i < count; ++i) {
    // Levels 3 and 4 both begin with the version and the name.
    const char* name = level == 4 ? reinterpret_cast<const DRIVER_INFO_4A*>(buffer.data())[i].pName
                                  : reinterpret_cast<const DRIVER_INFO_3A*>(buffer.data())[i].pName;
    // A driver without a name is recorded as an empty string, so driverNames keeps one entry per
    // driver.
    driverNames.push_back(name ? name : "");
  }
  return true;
}

// Level 1 yields the processor names, copied out before the buffer is freed.
bool EnumPrintProcessorsA(const char* server, const char* environment,
                          std::vector<std::string>& processorNames) {
  processorNames.clear();
  std::vector<BYTE> buffer;
  DWORD count = 0;
  if (!EnumerateInto(buffer, count, [&](BYTE* data, DWORD size, DWORD* needed, DWORD* returned) {
        return ::EnumPrintProcessorsA(Mutable(server), Mutable(environment), 1, data, size, needed,
                                      returned);
      })) {
    return false;
  }
  const auto* info = reinterpret_cast<const PRINTPROCESSOR_INFO_1A*>(buffer.data());
  for (DWORD i = 0; i < count; ++i) processorNames.push_back(info[i].pName ? info[i].pName : "");
  return true;
}

// The Windows error code is returned as is, with ERROR_SUCCESS meaning success. needed is written
// even when data is too small. type is filled only when the caller passes somewhere to put it.
uint32_t GetPrinterDataA(PrinterHandle printer, const char* valueName, uint32_t* type, uint8_t* data,
                         uint32_t size, uint32_t& needed) {
  DWORD valueType = 0;
  DWORD required = 0;
  const DWORD error = ::GetPrinterDataA(reinterpret_cast<HANDLE>(printer), Mutable(valueName), &valueType,
                                        data, size, &required);
  if (type) *type = valueType;
  needed = required;
  return error;
}

bool AddMonitorA(const char* server, const MonitorInfo2& monitor) {
  // Level 2 monitor info. An empty field in MonitorInfo2 becomes null through Field.
  MONITOR_INFO_2A info = {Field(monitor.name), Field(monitor.environment), Field(monitor.dllName)};
  return ::AddMonitorA(Mutable(server), 2, reinterpret_cast<BYTE*>(&info)) != 0;
}

bool AddPrintProcessorA(const char* server, const char* environment, const char* pathName,
                        const char* processorName) {
  return ::AddPrintProcessorA(Mutable(server), Mutable(environment), Mutable(pathName),
                              Mutable(processorName)) != 0;
}

bool AddPrinterDriverA(const char* server, const DriverInfo3& driver) {
  std::string dependent;
  // The dependent files form a multi-string: each name followed by a NUL, then one more NUL, so
  // {"a.dll", "b.dll"} becomes "a.dll\0b.dll\0\0".
  for (const std::string& file : driver.dependentFiles) {
    dependent += file;
    dependent += '\0';
  }
  // With no files, this NUL together with the string's own terminator makes an empty multi-string.
  dependent += '\0';
  // Zero-initialised, so any field not set below is null or zero.
  DRIVER_INFO_3A info{};
  info.cVersion = driver.version;
  info.pName = Field(driver.name);
  info.pEnvironment = Field(driver.environment);
  info.pDriverPath = Field(driver.driverPath);
  info.pDataFile = Field(driver.dataFile);
  info.pConfigFile = Field(driver.configFile);
  info.pHelpFile = Field(driver.helpFile);
  // The pointer is into the local string, which lives until AddPrinterDriverA returns.
  info.pDependentFiles = &dependent[0];
  info.pMonitorName = Field(driver.monitorName);
  info.pDefaultDataType = Field(driver.defaultDataType);
  return ::AddPrinterDriverA(Mutable(server), 3, reinterpret_cast<BYTE*>(&info)) != 0;
}

// Only the listed fields are set; the rest stay zero or null. The returned handle is null when
// Windows refuses the printer, and an opened one is closed with ClosePrinter.
PrinterHandle AddPrinterA(const char* server, const NewPrinterInfo2& printer) {
  PRINTER_INFO_2A info{};
  info.pPrinterName = Field(printer.printerName);
  info.pPortName = Field(printer.portName);
  info.pDriverName = Field(printer.driverName);
  info.pPrintProcessor = Field(printer.printProcessor);
  info.pDatatype = Field(printer.datatype);
  info.Attributes = printer.attributes;
  info.Priority = printer.priority;
  info.Status = printer.status;
  HANDLE added = ::AddPrinterA(Mutable(server), 2, reinterpret_cast<BYTE*>(&info));
  return reinterpret_cast<PrinterHandle>(added);
}

}  // namespace os
