// The seam's print spooler calls on Windows (winspool).
#include "platform/os/Spooler.h"

#include <windows.h>
#include <winspool.h>

#include <cstring>
#include <vector>

#include "platform/win32/Win32SpoolerEnumeration.h"

namespace os {
namespace {

HANDLE ToPrinter(PrinterHandle handle) { return reinterpret_cast<HANDLE>(handle); }
// The A spooler calls declare plain char* parameters. This cast only matches those signatures.
char* Mutable(const char* text) { return const_cast<char*>(text); }
// Null maps to an empty string, because a std::string built from a null pointer is undefined
// behaviour.
std::string Text(const char* text) { return text ? text : ""; }

// Every string is copied out of the spooler's buffer, so the result outlives that buffer. The
// security descriptor is not copied.
PrinterInfo2 PrinterOf(const PRINTER_INFO_2A& info) {
  PrinterInfo2 printer;
  printer.printerName = Text(info.pPrinterName);
  printer.portName = Text(info.pPortName);
  printer.driverName = Text(info.pDriverName);
  printer.printProcessor = Text(info.pPrintProcessor);
  printer.datatype = Text(info.pDatatype);
  printer.attributes = info.Attributes;
  printer.serverName = Text(info.pServerName);
  printer.shareName = Text(info.pShareName);
  printer.comment = Text(info.pComment);
  printer.location = Text(info.pLocation);
  printer.sepFile = Text(info.pSepFile);
  printer.parameters = Text(info.pParameters);
  if (info.pDevMode) {
    const BYTE* devMode = reinterpret_cast<const BYTE*>(info.pDevMode);
    // The DEVMODE is copied with its driver-private tail: dmSize public bytes plus dmDriverExtra
    // bytes, so 220 and 1000 copy 1220 bytes.
    printer.devMode.assign(devMode, devMode + info.pDevMode->dmSize + info.pDevMode->dmDriverExtra);
  }
  printer.priority = info.Priority;
  printer.defaultPriority = info.DefaultPriority;
  printer.startTime = info.StartTime;
  printer.untilTime = info.UntilTime;
  printer.status = info.Status;
  return printer;
}

}  // namespace

bool OpenPrinterA(const char* name, PrinterHandle& handle, const char* datatype, uint32_t access) {
  PRINTER_DEFAULTSA defaults = {Mutable(datatype), nullptr, access};
  HANDLE opened = nullptr;
  // PRINTER_DEFAULTS is passed only when a datatype or an access mask is given. Otherwise null
  // lets Windows choose the default access. No DEVMODE is ever passed in the defaults.
  if (!::OpenPrinterA(Mutable(name), &opened, datatype || access ? &defaults : nullptr)) return false;
  handle = reinterpret_cast<PrinterHandle>(opened);
  return true;
}

bool ClosePrinter(PrinterHandle handle) { return ::ClosePrinter(ToPrinter(handle)) != 0; }

bool DeletePrinter(PrinterHandle handle) { return ::DeletePrinter(ToPrinter(handle)) != 0; }

bool GetPrinterA(PrinterHandle handle, PrinterInfo2& printer) {
  DWORD needed = 0;
  // The first call has no buffer and only learns the size. Any failure other than a too-small
  // buffer ends here.
  if (!::GetPrinterA(ToPrinter(handle), 2, nullptr, 0, &needed) && ::GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
    return false;
  }
  // At least one byte is allocated so that data() is never null when the buffer is handed to
  // Windows.
  std::vector<BYTE> buffer(needed ? needed : 1);
  if (!::GetPrinterA(ToPrinter(handle), 2, buffer.data(), static_cast<DWORD>(buffer.size()), &needed)) return false;
  // The structure and the strings it points to all lie in buffer, so PrinterOf copies them out
  // before buffer is freed.
  printer = PrinterOf(*reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data()));
  return true;
}

bool SetPrinterA(PrinterHandle handle, const PrinterInfo2& printer) {
  // The spooler reads the DEVMODE in place: a copy of its bytes, aligned as the structure needs.
  std::vector<DEVMODEA> devMode((printer.devMode.size() + sizeof(DEVMODEA) - 1) / sizeof(DEVMODEA));
  // The bytes are copied into DEVMODEA elements, rounded up in number, so the copy fits and any
  // leftover tail stays zero.
  if (!printer.devMode.empty()) std::memcpy(devMode.data(), printer.devMode.data(), printer.devMode.size());
  PRINTER_INFO_2A info = {};
  // An empty server name becomes null. Every other empty string is passed as an empty string, not
  // null.
  info.pServerName = printer.serverName.empty() ? nullptr : Mutable(printer.serverName.c_str());
  info.pPrinterName = Mutable(printer.printerName.c_str());
  info.pShareName = Mutable(printer.shareName.c_str());
  info.pPortName = Mutable(printer.portName.c_str());
  info.pDriverName = Mutable(printer.driverName.c_str());
  info.pComment = Mutable(printer.comment.c_str());
  info.pLocation = Mutable(printer.location.c_str());
  info.pDevMode = devMode.empty() ? nullptr : devMode.data();
  info.pSepFile = Mutable(printer.sepFile.c_str());
  info.pPrintProcessor = Mutable(printer.printProcessor.c_str());
  info.pDatatype = Mutable(printer.datatype.c_str());
  info.pParameters = Mutable(printer.parameters.c_str());
  info.pSecurityDescriptor = nullptr;  // the printer keeps its security as it is
  info.Attributes = printer.attributes;
  info.Priority = printer.priority;
  info.DefaultPriority = printer.defaultPriority;
  info.StartTime = printer.startTime;
  info.UntilTime = printer.untilTime;
  info.Status = printer.status;
  // Level 2 with command 0 sets the printer's fields rather than pausing, resuming or purging it.
  return ::SetPrinterA(ToPrinter(handle), 2, reinterpret_cast<BYTE*>(&info), 0) != 0;
}

bool EnumPrintersA(uint32_t flags, const char* name, std::vector<PrinterInfo2>& printers) {
  // The list is cleared first, so a failed enumeration leaves it empty.
  printers.clear();
  std::vector<BYTE> buffer;
  DWORD count = 0;
  if (!EnumerateInto(buffer, count, [&](BYTE* data, DWORD size, DWORD* needed, DWORD* returned) {
        return ::EnumPrintersA(flags, Mutable(name), 2, data, size, needed, returned);
      })) {
    return false;
  }
  const auto* info = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
  // count comes from the enumeration and gives how many PRINTER_INFO_2A structures begin the
  // buffer.
  for (DWORD i = 0; i < count; ++i) printers.push_back(PrinterOf(info[i]));
  return true;
}

// Level 1 returns only the form names, which are copied out of the buffer.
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

// needed reports the size the folder path requires, written even when the call fails for lack of
// room.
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
