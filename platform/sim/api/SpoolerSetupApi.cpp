// The seam's print spooler calls of an installation on the simulated spooler. It asks of the
// caller what Windows' spooler asks: a monitor's DLL in the system folder, a print processor's in
// the print processor folder, a driver's files in the printer driver folder (which it copies into
// the folder of version 3), a known driver, print processor and port for a printer, and names
// not taken yet.
#include "platform/os/SpoolerSetup.h"

#include <cstring>

#include "platform/common/AsciiCase.h"
#include "platform/os/Modules.h"
#include "platform/sim/SimSystem.h"
#include "platform/sim/services/FilePaths.h"
#include "platform/sim/services/SpoolerStore.h"

namespace sim {
namespace {

using spooler::Kind;

// The folder and name are joined with one backslash and normalised by PathKey, so this is true
// only when the machine's file map holds an entry under that key.
bool HasFile(kernel::Machine& m, const std::string& folder, const std::string& name) {
  return m.files.files.count(PathKey(folder + "\\" + name)) != 0;
}

// A multi-string as the call record shows it: every name followed by \0, then one more.
std::string MultiString(const std::vector<std::string>& names) {
  std::string text;
  // The separator is the two characters backslash and zero, not a NUL byte, so {"a","b"} gives the
  // text a\0b\0\0 and an empty list gives \0 alone.
  for (const std::string& name : names) text += name + "\\0";
  return text + "\\0";
}

// The driver, data and configuration files are always listed, the help file only when it is not
// empty, then the dependent files in their given order; a name that appears twice is listed twice.
std::vector<std::string> DriverFiles(const os::DriverInfo3& driver) {
  std::vector<std::string> files = {driver.driverPath, driver.dataFile, driver.configFile};
  if (!driver.helpFile.empty()) files.push_back(driver.helpFile);
  files.insert(files.end(), driver.dependentFiles.begin(), driver.dependentFiles.end());
  return files;
}

// Every name is followed by a semicolon, the last one too: {"a","b"} gives "a;b;", and an empty
// list gives an empty string.
std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + ";";
  return text;
}

}  // namespace
}  // namespace sim

namespace os {

using sim::spooler::Kind;

// The output is cleared before anything can fail, so a failed call leaves it empty. Begin records
// the call and can fail it on its own. The environment is checked before the level. Any level from
// 1 to 6 yields the same list of names.
bool EnumPrinterDriversA(const char* server, const char* environment, uint32_t level,
                         std::vector<std::string>& driverNames) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  driverNames.clear();
  if (!sim::spooler::Begin(m, "EnumPrinterDriversA", {server, environment, level})) return false;
  if (!sim::spooler::KnownEnvironment(environment)) {
    return sim::FailLocked(m, sim::spooler::kErrorInvalidEnvironment);
  }
  // A level of 0 or 7 fails here, after the environment has already been accepted.
  if (level < 1 || level > 6) return sim::FailLocked(m, kErrorInvalidParameter);
  // Every installed driver is listed, in the order All gives them.
  for (sim::KeyNode* key : sim::spooler::All(m, Kind::kDriver)) driverNames.push_back(sim::spooler::NameOf(*key));
  return true;
}

// The call record always shows level 1, because this form takes no level.
bool EnumPrintProcessorsA(const char* server, const char* environment,
                          std::vector<std::string>& processorNames) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  processorNames.clear();
  if (!sim::spooler::Begin(m, "EnumPrintProcessorsA", {server, environment, 1u})) return false;
  if (!sim::spooler::KnownEnvironment(environment)) {
    return sim::FailLocked(m, sim::spooler::kErrorInvalidEnvironment);
  }
  for (sim::KeyNode* key : sim::spooler::All(m, Kind::kPrintProcessor)) {
    processorNames.push_back(sim::spooler::NameOf(*key));
  }
  return true;
}

// The error code is the result itself. needed is zeroed first, so every early failure reports 0
// bytes needed.
uint32_t GetPrinterDataA(PrinterHandle printer, const char* valueName, uint32_t* type, uint8_t* data,
                         uint32_t size, uint32_t& needed) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  needed = 0;
  std::string name;
  // When the handle is unknown, the call record shows "invalid" in place of the printer name.
  const bool known = sim::spooler::OpenName(m, printer, name);
  // Its error is its result: the last error is left alone.
  const uint32_t injected = sim::RecordCallLocked(m, "GetPrinterDataA", {known ? name : "invalid", valueName, size});
  if (injected != kErrorSuccess) return injected;
  // The checks run in a fixed order: injected failure, then a stopped spooler, then the handle. A
  // stopped spooler therefore reports RPC unavailable even for a bad handle.
  if (!m.system.spoolerRunning) return kErrorRpcServerUnavailable;
  if (!known || name.empty()) return kErrorInvalidHandle;
  sim::KeyNode* key = sim::spooler::Find(m, Kind::kPrinter, name);
  if (!key) return kErrorInvalidHandle;
  // The data subkey is looked up under its upper-cased name. A missing subkey or a null value name
  // ends the same way as a missing value.
  auto dataKey = key->children.find(common::UpperAscii(sim::spooler::kPrinterDataKey));
  sim::NamedValue* value =
      dataKey == key->children.end() || !valueName ? nullptr : dataKey->second->Find(valueName);
  if (!value) return kErrorFileNotFound;
  // needed and the type are filled in before the size check, so a caller can learn the size and
  // retry. For a 12-byte value and a size of 8, needed is 12, the result is kErrorMoreData and
  // nothing is copied.
  needed = static_cast<uint32_t>(value->value.data.size());
  if (type) *type = value->value.type;
  if (data == nullptr || size < needed) return kErrorMoreData;
  std::memcpy(data, value->value.data.data(), needed);
  return kErrorSuccess;
}

// The checks run in this order: environment, monitor name already taken, DLL present. The
// monitor's key stores the DLL name as its Driver value.
bool AddMonitorA(const char* server, const MonitorInfo2& monitor) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::spooler::Begin(m, "AddMonitorA", {server, 2u, monitor.name, monitor.environment, monitor.dllName})) {
    return false;
  }
  if (!sim::spooler::KnownEnvironment(monitor.environment.c_str())) {
    return sim::FailLocked(m, sim::spooler::kErrorInvalidEnvironment);
  }
  if (sim::spooler::Find(m, Kind::kMonitor, monitor.name)) {
    return sim::FailLocked(m, kErrorPrintMonitorAlreadyInstalled);
  }
  // Only the simulated system folder is searched for the monitor's DLL.
  if (!sim::HasFile(m, sim::kSimSystemDirectory, monitor.dllName)) return sim::FailLocked(m, kErrorModNotFound);
  sim::spooler::Add(m, Kind::kMonitor, monitor.name, {{"Driver", monitor.dllName}});
  return true;
}

bool AddPrintProcessorA(const char* server, const char* environment, const char* pathName,
                        const char* processorName) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::spooler::Begin(m, "AddPrintProcessorA", {server, environment, pathName, processorName})) return false;
  if (!sim::spooler::KnownEnvironment(environment)) return sim::FailLocked(m, sim::spooler::kErrorInvalidEnvironment);
  // The null checks come after the environment check, so a bad environment wins over a null name.
  if (!pathName || !processorName) return sim::FailLocked(m, kErrorInvalidParameter);
  if (sim::spooler::Find(m, Kind::kPrintProcessor, processorName)) {
    return sim::FailLocked(m, kErrorPrintProcessorAlreadyInstalled);
  }
  // The processor's file must already be in the simulated print processor folder. It is not copied
  // anywhere.
  if (!sim::HasFile(m, sim::kSimPrintProcessorDirectory, pathName)) return sim::FailLocked(m, kErrorModNotFound);
  sim::spooler::Add(m, Kind::kPrintProcessor, processorName, {{"Driver", pathName}});
  return true;
}

// Only version 3 is accepted. The dependent files are recorded as a multi-string so the call
// record shows the same shape Windows would receive.
bool AddPrinterDriverA(const char* server, const DriverInfo3& driver) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::spooler::Begin(m, "AddPrinterDriverA",
                           {server, 3u, driver.version, driver.name, driver.environment, driver.driverPath,
                            driver.dataFile, driver.configFile, driver.helpFile,
                            sim::MultiString(driver.dependentFiles), driver.monitorName, driver.defaultDataType})) {
    return false;
  }
  if (!sim::spooler::KnownEnvironment(driver.environment.c_str())) {
    return sim::FailLocked(m, sim::spooler::kErrorInvalidEnvironment);
  }
  if (driver.version != 3 || driver.name.empty()) return sim::FailLocked(m, kErrorInvalidParameter);
  // An empty monitor name skips the monitor check, and the empty name is stored as given.
  if (!driver.monitorName.empty() && !sim::spooler::Find(m, Kind::kMonitor, driver.monitorName)) {
    return sim::FailLocked(m, kErrorUnknownPrintMonitor);
  }
  const std::string from = sim::kSimPrinterDriverDirectory;
  const std::string to = from + "\\3";
  const std::vector<std::string> files = sim::DriverFiles(driver);
  // Every file is checked in both folders before any is copied, so a missing file leaves both
  // folders unchanged.
  for (const std::string& file : files) {
    if (!sim::HasFile(m, from, file) && !sim::HasFile(m, to, file)) return sim::FailLocked(m, kErrorFileNotFound);
  }
  // A file found in the driver folder overwrites any copy in the version 3 folder. A file that
  // exists only in the version 3 folder is kept as it is.
  for (const std::string& file : files) {
    auto source = m.files.files.find(sim::PathKey(from + "\\" + file));
    if (source != m.files.files.end()) m.files.files[sim::PathKey(to + "\\" + file)] = source->second;
  }
  // An empty help file is still stored as a value, and the dependent files are stored
  // semicolon-joined.
  sim::spooler::Add(m, Kind::kDriver, driver.name,
                    {{"Driver", driver.driverPath}, {"Data File", driver.dataFile},
                     {"Configuration File", driver.configFile}, {"Help File", driver.helpFile},
                     {"Dependent Files", sim::Joined(driver.dependentFiles)}, {"Monitor", driver.monitorName},
                     {"Datatype", driver.defaultDataType}});
  return true;
}

// On failure the result is 0 and the last error is set. Begin's own failure also returns 0.
PrinterHandle AddPrinterA(const char* server, const NewPrinterInfo2& printer) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::spooler::Begin(m, "AddPrinterA",
                           {server, 2u, printer.printerName, printer.portName, printer.driverName,
                            printer.printProcessor, printer.datatype, printer.attributes, printer.priority,
                            printer.status})) {
    return 0;
  }
  uint32_t error = kErrorSuccess;
  // The first failing check decides the error, in this order: empty name, name taken, unknown
  // driver, unknown processor, unknown port.
  if (printer.printerName.empty()) {
    error = kErrorInvalidPrinterName;
  } else if (sim::spooler::Find(m, Kind::kPrinter, printer.printerName)) {
    error = kErrorPrinterAlreadyExists;
  } else if (!sim::spooler::Find(m, Kind::kDriver, printer.driverName)) {
    error = kErrorUnknownPrinterDriver;
  } else if (!sim::spooler::Find(m, Kind::kPrintProcessor, printer.printProcessor) &&
             !common::EqualsNoCase(printer.printProcessor, "WinPrint")) {
    error = kErrorUnknownPrintProcessor;
  } else if (!sim::spooler::KnownPort(m, printer.portName)) {
    error = kErrorUnknownPort;
  }
  if (error != kErrorSuccess) {
    sim::FailLocked(m, error);
    return 0;
  }
  sim::spooler::AddPrinter(m, {printer.printerName, printer.portName, printer.driverName, printer.printProcessor,
                               printer.attributes, printer.priority, printer.status, printer.datatype});
  // The new handle comes from the machine's shared counter and is mapped to the printer's name in
  // the machine's printer table.
  const PrinterHandle handle = m.system.nextHandle++;
  m.system.printers[handle] = printer.printerName;
  return handle;
}

}  // namespace os
