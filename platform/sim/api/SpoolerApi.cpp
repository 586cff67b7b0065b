// The seam's print spooler calls on the simulated spooler. While the spooler service is stopped
// every call fails as Windows' RPC client does when the spooler is away.
#include "platform/os/Spooler.h"
#include "platform/os/SpoolerSetup.h"

#include <cstring>

#include "platform/common/AsciiCase.h"
#include "platform/sim/SimSystem.h"
#include "platform/sim/services/CallLog.h"
#include "platform/sim/services/RegistryTree.h"
#include "platform/sim/services/SpoolerStore.h"

namespace sim {
namespace {

using spooler::Kind;
constexpr uint32_t kErrorInvalidFormName = 1902;

using spooler::Begin;
using spooler::KnownEnvironment;
using spooler::OpenName;

bool CopyFolder(kernel::Machine& machine, const char* folder, char* buffer, uint32_t size,
                uint32_t& needed) {
  // needed counts the terminating null, so a 7-character folder gives 8. It is set even when the
  // buffer is null or too small.
  needed = static_cast<uint32_t>(std::strlen(folder) + 1);
  if (buffer == nullptr || size < needed) return FailLocked(machine, os::kErrorInsufficientBuffer);
  std::memcpy(buffer, folder, needed);
  return true;
}

// Access rights are recorded as a decimal number.
std::string Mode(uint32_t access) { return std::to_string(access); }

// An open printer handle as a recorded call names it: the printer's name, "server" or "invalid".
std::string HandleText(bool known, const std::string& name) {
  return known ? (name.empty() ? "server" : name) : "invalid";
}

// The printer behind an open printer handle; null (with the last error set) for an unknown handle,
// the server's handle or a printer deleted meanwhile.
KeyNode* OpenPrinterKey(kernel::Machine& machine, os::PrinterHandle handle) {
  // An empty name marks the handle OpenPrinterA gave for a null name (the server). It has no
  // printer key, so it is refused like an unknown handle.
  std::string name;
  KeyNode* key = spooler::OpenName(machine, handle, name) && !name.empty()
                     ? spooler::Find(machine, Kind::kPrinter, name)
                     : nullptr;
  // The last error is already set here, so callers only need to return false.
  if (!key) FailLocked(machine, os::kErrorInvalidHandle);
  return key;
}

// The printer's values as Windows' spooler names them in its key, for the texts of PRINTER_INFO_2.
struct TextField {
  const char* valueName;
  // A pointer to the PRINTER_INFO_2 member this value fills, so one table drives both reading in
  // PrinterOf and writing in SetPrinterA.
  std::string os::PrinterInfo2::*field;
};
// Read by PrinterOf and written back by SetPrinterA, so a field added here is covered in both
// directions.
constexpr TextField kTextFields[] = {
    {"Port", &os::PrinterInfo2::portName},          {"Printer Driver", &os::PrinterInfo2::driverName},
    {"Print Processor", &os::PrinterInfo2::printProcessor}, {"Datatype", &os::PrinterInfo2::datatype},
    {"Share Name", &os::PrinterInfo2::shareName},   {"Description", &os::PrinterInfo2::comment},
    {"Location", &os::PrinterInfo2::location},      {"Separator File", &os::PrinterInfo2::sepFile},
    {"Parameters", &os::PrinterInfo2::parameters}};
struct NumberField {
  const char* valueName;
  uint32_t os::PrinterInfo2::*field;
};
// Like kTextFields but for DWORD values. Status is deliberately absent, so SetPrinterA never
// writes it.
constexpr NumberField kNumberFields[] = {
    {"Attributes", &os::PrinterInfo2::attributes}, {"Priority", &os::PrinterInfo2::priority},
    {"Default Priority", &os::PrinterInfo2::defaultPriority}, {"StartTime", &os::PrinterInfo2::startTime},
    {"UntilTime", &os::PrinterInfo2::untilTime}};
constexpr char kDevModeValue[] = "Default DevMode";

// The printer name comes from the key itself, not from a stored value; the other fields come from
// the value tables.
os::PrinterInfo2 PrinterOf(KeyNode& key) {
  os::PrinterInfo2 printer;
  printer.printerName = spooler::NameOf(key);
  for (const TextField& f : kTextFields) printer.*f.field = spooler::Text(key, f.valueName);
  for (const NumberField& f : kNumberFields) printer.*f.field = spooler::Number(key, f.valueName);
  printer.status = spooler::Number(key, "Status");
  printer.devMode = spooler::Bytes(key, kDevModeValue);
  return printer;
}

}  // namespace
}  // namespace sim

namespace os {

using sim::spooler::Kind;

bool OpenPrinterA(const char* name, PrinterHandle& handle, const char* datatype, uint32_t access) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::Begin(m, "OpenPrinterA", {name, datatype, sim::Mode(access)})) return false;
  std::string opened;
  // A null name opens the server: the handle maps to an empty name, which calls that need a
  // printer refuse. The datatype is only recorded.
  if (name != nullptr) {
    sim::KeyNode* printer = sim::spooler::Find(m, Kind::kPrinter, name);
    if (!printer) return sim::FailLocked(m, kErrorInvalidPrinterName);
    // The stored name is the printer's name as the spooler keeps it, not necessarily the caller's
    // spelling.
    opened = sim::spooler::NameOf(*printer);
  }
  // The handle stays valid until ClosePrinter, even if the printer is deleted meanwhile. Later
  // calls through it then fail at the key lookup.
  handle = m.system.nextHandle++;
  m.system.printers[handle] = opened;
  return true;
}

bool ClosePrinter(PrinterHandle handle) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  std::string name;
  // The name is looked up before recording so the record can name the printer.
  const bool known = sim::OpenName(m, handle, name);
  if (!sim::BeginCallLocked(m, "ClosePrinter", {sim::HandleText(known, name)})) return false;
  // Closing an unknown or already-closed handle fails with invalid handle.
  if (!known) return sim::FailLocked(m, kErrorInvalidHandle);
  m.system.printers.erase(handle);
  return true;
}

bool DeletePrinter(PrinterHandle handle) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  std::string name;
  const bool known = sim::OpenName(m, handle, name);
  if (!sim::Begin(m, "DeletePrinter", {known ? name : "invalid"})) return false;
  // The server handle cannot delete a printer. After a successful delete the handle still needs
  // ClosePrinter.
  if (!known || name.empty()) return sim::FailLocked(m, kErrorInvalidHandle);
  if (!sim::spooler::Remove(m, Kind::kPrinter, name)) return sim::FailLocked(m, kErrorInvalidPrinterName);
  return true;
}

bool GetPrinterA(PrinterHandle handle, PrinterInfo2& printer) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  std::string name;
  const bool known = sim::OpenName(m, handle, name);
  // Only level 2 is served, and it is recorded as 2.
  if (!sim::Begin(m, "GetPrinterA", {sim::HandleText(known, name), 2u})) return false;
  sim::KeyNode* key = sim::OpenPrinterKey(m, handle);
  if (!key) return false;
  printer = sim::PrinterOf(*key);
  return true;
}

// The simulated spooler does not rename printers: the name given back is not looked at.
bool SetPrinterA(PrinterHandle handle, const PrinterInfo2& printer) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::Begin(m, "SetPrinterA", {2u, printer.printerName, printer.portName})) return false;
  sim::KeyNode* key = sim::OpenPrinterKey(m, handle);
  if (!key) return false;
  // The port must be one the spooler knows, or the call fails with unknown port.
  if (!sim::spooler::KnownPort(m, printer.portName)) return sim::FailLocked(m, kErrorUnknownPort);
  // A driver passes if it is installed, or if it matches the printer's current driver
  // case-insensitively, so an unchanged name is accepted even when no such driver is installed.
  if (!sim::spooler::Find(m, Kind::kDriver, printer.driverName) &&
      !common::EqualsNoCase(printer.driverName, sim::spooler::Text(*key, "Printer Driver"))) {
    return sim::FailLocked(m, kErrorUnknownPrinterDriver);
  }
  // Every listed field and the devmode are overwritten with what the structure holds, so a caller
  // should start from GetPrinterA's result.
  for (const sim::TextField& f : sim::kTextFields) sim::spooler::PutText(*key, f.valueName, printer.*f.field);
  for (const sim::NumberField& f : sim::kNumberFields) sim::spooler::PutNumber(*key, f.valueName, printer.*f.field);
  sim::spooler::PutBytes(*key, sim::kDevModeValue, printer.devMode);
  return true;
}

bool EnumPrintersA(uint32_t flags, const char* name, std::vector<PrinterInfo2>& printers) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  // The list is cleared before recording, so a refused call leaves it empty.
  printers.clear();
  if (!sim::Begin(m, "EnumPrintersA", {flags, name, 2u})) return false;
  // flags and name are only recorded; every printer is listed whatever they are.
  for (sim::KeyNode* key : sim::spooler::All(m, Kind::kPrinter)) {
    printers.push_back(sim::PrinterOf(*key));
  }
  return true;
}

bool EnumFormsA(PrinterHandle handle, std::vector<std::string>& formNames) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  formNames.clear();
  std::string name;
  if (!sim::Begin(m, "EnumFormsA", {1u})) return false;
  // Any open handle, the server's included, may list forms. They are the value names under the
  // forms key, and a missing key gives an empty list.
  if (!sim::OpenName(m, handle, name)) return sim::FailLocked(m, kErrorInvalidHandle);
  sim::KeyNode* forms = sim::Walk(m.registry.localMachine, sim::SplitPath(sim::spooler::kFormsPath), false);
  if (forms) {
    for (const sim::NamedValue& value : forms->values) formNames.push_back(value.name);
  }
  return true;
}

bool DeleteFormA(PrinterHandle handle, const char* formName) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  std::string name;
  if (!sim::Begin(m, "DeleteFormA", {formName})) return false;
  if (!sim::OpenName(m, handle, name)) return sim::FailLocked(m, kErrorInvalidHandle);
  sim::KeyNode* forms = sim::Walk(m.registry.localMachine, sim::SplitPath(sim::spooler::kFormsPath), false);
  // Removes the first value whose name matches exactly, case-sensitively. A null name or a missing
  // forms key falls through to invalid form name.
  if (forms && formName) {
    for (auto it = forms->values.begin(); it != forms->values.end(); ++it) {
      if (it->name == formName) {
        forms->values.erase(it);
        return true;
      }
    }
  }
  return sim::FailLocked(m, sim::kErrorInvalidFormName);
}

bool DeletePrinterDriverExA(const char* server, const char* environment, const char* driverName,
                            uint32_t deleteFlags, uint32_t versionFlag) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::Begin(m, "DeletePrinterDriverExA", {server, environment, driverName, deleteFlags, versionFlag})) {
    return false;
  }
  if (!sim::KnownEnvironment(environment)) return sim::FailLocked(m, sim::spooler::kErrorInvalidEnvironment);
  // A specific-version request for any version other than 3 is treated as an unknown driver.
  const bool otherVersion = (deleteFlags & kDpdDeleteSpecificVersion) != 0 && versionFlag != 3;
  if (!driverName || otherVersion || !sim::spooler::Find(m, Kind::kDriver, driverName)) {
    return sim::FailLocked(m, kErrorUnknownPrinterDriver);
  }
  // A driver still named by any printer, compared case-insensitively, is refused and nothing is
  // removed.
  for (sim::KeyNode* printer : sim::spooler::All(m, Kind::kPrinter)) {
    if (common::EqualsNoCase(sim::spooler::Text(*printer, "Printer Driver"), driverName)) {
      return sim::FailLocked(m, kErrorPrinterDriverInUse);
    }
  }
  // The result is not checked because Find above has already confirmed the driver exists.
  sim::spooler::Remove(m, Kind::kDriver, driverName);
  return true;
}

bool DeleteMonitorA(const char* server, const char* environment, const char* monitorName) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::Begin(m, "DeleteMonitorA", {server, environment, monitorName})) return false;
  // The environment is recorded but not checked here, unlike in DeletePrintProcessorA.
  if (!monitorName || !sim::spooler::Remove(m, Kind::kMonitor, monitorName)) {
    return sim::FailLocked(m, kErrorUnknownPrintMonitor);
  }
  return true;
}

bool DeletePrintProcessorA(const char* server, const char* environment, const char* processorName) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::Begin(m, "DeletePrintProcessorA", {server, environment, processorName})) return false;
  if (!sim::KnownEnvironment(environment)) return sim::FailLocked(m, sim::spooler::kErrorInvalidEnvironment);
  if (!processorName || !sim::spooler::Remove(m, Kind::kPrintProcessor, processorName)) {
    return sim::FailLocked(m, kErrorUnknownPrintProcessor);
  }
  return true;
}

bool GetPrintProcessorDirectoryA(const char* server, const char* environment, char* buffer,
                                 uint32_t size, uint32_t& needed) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::Begin(m, "GetPrintProcessorDirectoryA", {server, environment, 1u})) return false;
  // The folder is fixed: server and environment are recorded but play no part in choosing it.
  return sim::CopyFolder(m, sim::kSimPrintProcessorDirectory, buffer, size, needed);
}

bool GetPrinterDriverDirectoryA(const char* server, const char* environment, char* buffer,
                                uint32_t size, uint32_t& needed) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::Begin(m, "GetPrinterDriverDirectoryA", {server, environment, 1u})) return false;
  return sim::CopyFolder(m, sim::kSimPrinterDriverDirectory, buffer, size, needed);
}

}  // namespace os
