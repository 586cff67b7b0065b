// Moving printers to "FILE:" and back through the spooler: each printer is opened, its level-2
// settings read, its port changed and the settings written back, so nothing else of it changes.
#include "link/RedirectedPrinters.h"

#include <vector>

#include "platform/os/Spooler.h"

namespace printerlink {
namespace {

constexpr char kFilePort[] = "FILE:";

enum class PortChange { kDone, kUnreadable, kRefused, kNoPrinter };

// Sets the port of the printer `name`.
PortChange SetPort(const std::string& name, const std::string& port) {
  os::PrinterHandle handle = 0;
  if (!os::OpenPrinterA(name.c_str(), handle, nullptr, os::kPrinterAllAccess)) return PortChange::kNoPrinter;
  os::PrinterInfo2 printer;
  PortChange result = PortChange::kUnreadable;
  if (os::GetPrinterA(handle, printer)) {
    printer.portName = port;
    result = os::SetPrinterA(handle, printer) ? PortChange::kDone : PortChange::kRefused;
  }
  os::ClosePrinter(handle);
  return result;
}

}  // namespace

void RedirectedPrinters::MoveAside(const std::string& portName) {
  std::vector<os::PrinterInfo2> printers;
  if (!os::EnumPrintersA(os::kPrinterEnumLocal, nullptr, printers)) return;
  bool stopped = false;
  for (const os::PrinterInfo2& printer : printers) {
    if (printer.portName.find(portName) == std::string::npos) continue;
    printers_.emplace(printer.printerName, printer.portName);
    if (!stopped) stopped = SetPort(printer.printerName, kFilePort) == PortChange::kUnreadable;
  }
}

void RedirectedPrinters::GiveBack() {
  for (auto it = printers_.begin(); it != printers_.end();) {
    const PortChange change = SetPort(it->first, it->second);
    if (change == PortChange::kDone || change == PortChange::kNoPrinter) {
      it = printers_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace printerlink
