// The seam's print spooler calls: printers, drivers, monitors, print processors, forms and the
// spooler's folders, each returning success the way Windows does (the reason in os::GetLastError).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/os/ErrorCodes.h"

namespace os {

// An open printer or print server. Windows handles are carried as plain values here.
using PrinterHandle = uintptr_t;

constexpr uint32_t kPrinterAllAccess = 0xF000Cu;
constexpr uint32_t kPrinterEnumLocal = 0x2u;
constexpr uint32_t kDpdDeleteUnusedFiles = 0x1u;
constexpr uint32_t kDpdDeleteSpecificVersion = 0x2u;
constexpr uint32_t kDpdDeleteAllFiles = 0x4u;

// Spooler error codes, with the values Windows gives them.
constexpr uint32_t kErrorUnknownPrinterDriver = 1797;
constexpr uint32_t kErrorUnknownPrintProcessor = 1798;
constexpr uint32_t kErrorInvalidPrinterName = 1801;
constexpr uint32_t kErrorRpcServerUnavailable = 1722;
constexpr uint32_t kErrorUnknownPrintMonitor = 3000;
constexpr uint32_t kErrorPrinterDriverInUse = 3001;

// PRINTER_INFO_2: every field that EnumPrintersA and GetPrinterA give and SetPrinterA takes back
// (the printer's security is left out: SetPrinterA keeps it as it is).
struct PrinterInfo2 {
  std::string printerName;
  std::string portName;
  std::string driverName;
  std::string printProcessor;
  std::string datatype;
  uint32_t attributes = 0;
  std::string serverName;
  std::string shareName;
  std::string comment;
  std::string location;
  std::string sepFile;
  std::string parameters;
  std::vector<uint8_t> devMode;  // the DEVMODE as stored, with its driver's private part; may be empty
  uint32_t priority = 0;
  uint32_t defaultPriority = 0;
  uint32_t startTime = 0;
  uint32_t untilTime = 0;
  uint32_t status = 0;
};

// `name` null opens the local print server. `datatype` may be null.
bool OpenPrinterA(const char* name, PrinterHandle& handle, const char* datatype, uint32_t access);
bool ClosePrinter(PrinterHandle handle);
bool DeletePrinter(PrinterHandle handle);
// GetPrinterA at level 2 (a size query, then the data) and SetPrinterA at level 2 with no command.
bool GetPrinterA(PrinterHandle handle, PrinterInfo2& printer);
bool SetPrinterA(PrinterHandle handle, const PrinterInfo2& printer);

// EnumPrintersA at level 2 (a size query, then the data): every printer the flags select.
bool EnumPrintersA(uint32_t flags, const char* name, std::vector<PrinterInfo2>& printers);
// EnumFormsA at level 1 (a size query, then the data): the names of the server's forms.
bool EnumFormsA(PrinterHandle handle, std::vector<std::string>& formNames);
bool DeleteFormA(PrinterHandle handle, const char* formName);

bool DeletePrinterDriverExA(const char* server, const char* environment, const char* driverName,
                            uint32_t deleteFlags, uint32_t versionFlag);
bool DeleteMonitorA(const char* server, const char* environment, const char* monitorName);
bool DeletePrintProcessorA(const char* server, const char* environment, const char* processorName);

// Level 1 folders of the spooler, copied into `buffer` with its terminating zero. `needed` is the
// size in bytes including that zero; a buffer too small fails with kErrorInsufficientBuffer.
bool GetPrintProcessorDirectoryA(const char* server, const char* environment, char* buffer,
                                 uint32_t size, uint32_t& needed);
bool GetPrinterDriverDirectoryA(const char* server, const char* environment, char* buffer,
                                uint32_t size, uint32_t& needed);

}  // namespace os
