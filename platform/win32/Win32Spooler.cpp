// The seam's print spooler calls on Windows (winspool).
#include "platform/os/Spooler.h"

#include <windows.h>
#include <winspool.h>

#include <vector>

#include "platform/win32/Win32SpoolerEnumeration.h"

namespace os {
namespace {

HANDLE ToPrinter(PrinterHandle handle) { return reinterpret_cast<HANDLE>(handle); }
char* Mutable(const char* text) { return const_cast<char*>(text); }
std::string Text(const char* text) { return text ? text : ""; }

}  // namespace

bool OpenPrinterA(const char* name, PrinterHandle& handle, const char* datatype, uint32_t access) {
  PRINTER_DEFAULTSA defaults = {Mutable(datatype), nullptr, access};
  HANDLE opened = nullptr;
  if (!::OpenPrinterA(Mutable(name), &opened, datatype || access ? &defaults : nullptr)) return false;
  handle = reinterpret_cast<PrinterHandle>(opened);
  return true;
}

bool ClosePrinter(PrinterHandle handle) { return ::ClosePrinter(ToPrinter(handle)) != 0; }

bool DeletePrinter(PrinterHandle handle) { return ::DeletePrinter(ToPrinter(handle)) != 0; }

bool EnumPrintersA(uint32_t flags, const char* name, std::vector<PrinterInfo2>& printers) {
  printers.clear();
  std::vector<BYTE> buffer;
  DWORD count = 0;
  if (!EnumerateInto(buffer, count, [&](BYTE* data, DWORD size, DWORD* needed, DWORD* returned) {
        return ::EnumPrintersA(flags, Mutable(name), 2, data, size, needed, returned);
      })) {
    return false;
  }
  const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
  for (DWORD i = 0; i < count; ++i) {
    printers.push_back({Text(info[i].pPrinterName), Text(info[i].pPortName), Text(info[i].pDriverName),
                        Text(info[i].pPrintProcessor), Text(info[i].pDatatype), info[i].Attributes});
  }
  return true;
}

bool EnumFormsA(PrinterHandle handle, std::vector<std::string>& formNames) {
  formNames.clear();
  std::vector<BYTE> buffer;
  DWORD count = 0;
  if (!EnumerateInto(buffer, count, [&](BYTE* data, DWORD size, DWORD* needed, DWORD* returned) {
        return ::EnumFormsA(ToPrinter(handle), 1, data, size, needed, returned);
      })) {
    return false;
  }
  const auto* info = reinterpret_cast<const FORM_INFO_1A*>(buffer.data());
  for (DWORD i = 0; i < count; ++i) formNames.push_back(Text(info[i].pName));
  return true;
}

bool DeleteFormA(PrinterHandle handle, const char* formName) {
  return ::DeleteFormA(ToPrinter(handle), Mutable(formName)) != 0;
}

bool DeletePrinterDriverExA(const char* server, const char* environment, const char* driverName,
                            uint32_t deleteFlags, uint32_t versionFlag) {
  return ::DeletePrinterDriverExA(Mutable(server), Mutable(environment), Mutable(driverName),
                                  deleteFlags, versionFlag) != 0;
}

bool DeleteMonitorA(const char* server, const char* environment, const char* monitorName) {
  return ::DeleteMonitorA(Mutable(server), Mutable(environment), Mutable(monitorName)) != 0;
}

bool DeletePrintProcessorA(const char* server, const char* environment, const char* processorName) {
  return ::DeletePrintProcessorA(Mutable(server), Mutable(environment), Mutable(processorName)) != 0;
}

bool GetPrintProcessorDirectoryA(const char* server, const char* environment, char* buffer,
                                 uint32_t size, uint32_t& needed) {
  DWORD required = 0;
  const BOOL ok = ::GetPrintProcessorDirectoryA(Mutable(server), Mutable(environment), 1,
                                                reinterpret_cast<BYTE*>(buffer), size, &required);
  needed = required;
  return ok != 0;
}

bool GetPrinterDriverDirectoryA(const char* server, const char* environment, char* buffer,
                                uint32_t size, uint32_t& needed) {
  DWORD required = 0;
  const BOOL ok = ::GetPrinterDriverDirectoryA(Mutable(server), Mutable(environment), 1,
                                               reinterpret_cast<BYTE*>(buffer), size, &required);
  needed = required;
  return ok != 0;
}

}  // namespace os
