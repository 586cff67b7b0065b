// The simulated spooler's objects, kept in the registry, and the SimSpooler.h control.
#include "platform/sim/services/SpoolerStore.h"

#include "platform/common/AsciiCase.h"
#include "platform/os/Spooler.h"
#include "platform/sim/SimSpooler.h"
#include "platform/sim/services/RegistryTree.h"

namespace sim::spooler {

// Forms are values of this one key, not subkeys, so their names list in insertion order.
const char kFormsPath[] = "SYSTEM\\CurrentControlSet\\Control\\Print\\Forms";
const char kEnvironment[] = "Windows NT x86";
const char kPrinterDataKey[] = "PrinterDriverData";

// Each kind of object lives as subkeys of one folder, and drivers and print processors sit below
// the single environment. For example, kDriver gives
// "SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-3".
// The final return covers a value outside the enumeration.
std::string KindPath(Kind kind) {
  const std::string print = "SYSTEM\\CurrentControlSet\\Control\\Print\\";
  const std::string environment = print + "Environments\\" + kEnvironment + "\\";
  switch (kind) {
    case Kind::kPrinter: return print + "Printers";
    case Kind::kDriver: return environment + "Drivers\\Version-3";
    case Kind::kMonitor: return print + "Monitors";
    case Kind::kPrintProcessor: return environment + "Print Processors";
  }
  return print;
}

// BeginCallLocked is asked first, and a false from it ends the call. After that, a stopped spooler
// makes the call fail through FailLocked with kErrorRpcServerUnavailable, and FailLocked's result
// becomes the return value.
bool Begin(kernel::Machine& machine, const std::string& name, std::initializer_list<CallArg> args) {
  if (!BeginCallLocked(machine, name, args)) return false;
  return machine.system.spoolerRunning || FailLocked(machine, os::kErrorRpcServerUnavailable);
}

// A null environment stands for the default; any other must match the one supported environment,
// ignoring case.
bool KnownEnvironment(const char* environment) {
  return environment == nullptr || common::EqualsNoCase(environment, kEnvironment);
}

// Only handles in the open-printer map resolve; name is left untouched on failure.
bool OpenName(kernel::Machine& machine, uintptr_t handle, std::string& name) {
  auto found = machine.system.printers.find(handle);
  if (found == machine.system.printers.end()) return false;
  name = found->second;
  return true;
}

namespace {

KeyNode* Folder(kernel::Machine& machine, Kind kind, bool create) {
  return Walk(machine.registry.localMachine, SplitPath(KindPath(kind)), create);
}

// Replacing keeps the value's position and name spelling; only new names are appended.
void Put(KeyNode& key, const std::string& name, const RegistryValue& value) {
  if (NamedValue* existing = key.Find(name)) {
    existing->value = value;
  } else {
    key.values.push_back({name, value});
  }
}

// Takes the machine's lock itself. Names come from each object's "Name" value, in the folder's
// order of upper-case names.
std::vector<std::string> Names(Kind kind) {
  kernel::MachineGuard guard;
  std::vector<std::string> names;
  for (KeyNode* key : All(guard.machine(), kind)) names.push_back(NameOf(*key));
  return names;
}

}  // namespace

// Stored NUL-terminated; Text strips one trailing NUL.
void PutText(KeyNode& key, const std::string& name, const std::string& text) {
  RegistryValue value{os::kRegSz, std::vector<uint8_t>(text.begin(), text.end())};
  value.data.push_back(0);
  Put(key, name, value);
}

void PutNumber(KeyNode& key, const std::string& name, uint32_t number) {
  // Little-endian: 0x01020304 is stored as the bytes 04 03 02 01, which Number reads back.
  Put(key, name, RegistryValue{os::kRegDword, {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8),
                                               static_cast<uint8_t>(number >> 16), static_cast<uint8_t>(number >> 24)}});
}

void PutBytes(KeyNode& key, const std::string& name, const std::vector<uint8_t>& bytes) {
  Put(key, name, RegistryValue{os::kRegBinary, bytes});
}

std::vector<uint8_t> Bytes(KeyNode& key, const std::string& value) {
  // A missing value and an empty one both give an empty vector.
  NamedValue* found = key.Find(value);
  return found ? found->value.data : std::vector<uint8_t>{};
}

namespace {

// A port is known when it is one of the fixed local names (in any case), a value of the local
// Ports key, or a subkey of the standard TCP/IP monitor's Ports key, looked up by upper-case name.
bool KnownSinglePort(kernel::Machine& machine, const std::string& port) {
  static const char* const kLocalPorts[] = {"COM1:", "COM2:", "COM3:", "COM4:", "LPT1:", "LPT2:", "LPT3:", "FILE:"};
  for (const char* known : kLocalPorts) {
    if (common::EqualsNoCase(port, known)) return true;
  }
  KeyNode& root = machine.registry.localMachine;
  KeyNode* localPorts = Walk(root, SplitPath("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Ports"), false);
  // The emptiness test keeps an empty port from matching a value with an empty name.
  if (!port.empty() && localPorts && localPorts->Find(port)) return true;
  KeyNode* tcpPorts = Walk(root, SplitPath(KindPath(Kind::kMonitor) + "\\Standard TCP/IP Port\\Ports"), false);
  return !port.empty() && tcpPorts && tcpPorts->children.count(common::UpperAscii(port)) != 0;
}

}  // namespace

// The port text is a comma-separated list, and every piece must be known. "LPT1:,COM1:" checks
// "LPT1:" and then "COM1:", and the loop ends after the piece that has no comma after it.
bool KnownPort(kernel::Machine& machine, const std::string& port) {
  size_t start = 0;
  for (;;) {
    const size_t comma = port.find(',', start);
    if (!KnownSinglePort(machine, port.substr(start, comma == std::string::npos ? std::string::npos : comma - start))) {
      return false;
    }
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

uint32_t Number(KeyNode& key, const std::string& value) {
  NamedValue* found = key.Find(value);
  // Only exactly four bytes are read. A missing or differently sized value reads as 0, the same as
  // a stored zero.
  if (!found || found->value.data.size() != 4) return 0;
  const std::vector<uint8_t>& d = found->value.data;
  // The top byte is widened before shifting, so bit 31 is set in an unsigned value rather than
  // through a signed int.
  return d[0] | d[1] << 8 | d[2] << 16 | static_cast<uint32_t>(d[3]) << 24;
}

KeyNode* Find(kernel::Machine& machine, Kind kind, const std::string& name) {
  KeyNode* folder = Folder(machine, kind, false);
  // Lookup is by upper-case name, so it ignores case; an empty name never finds anything.
  if (!folder || name.empty()) return nullptr;
  auto found = folder->children.find(common::UpperAscii(name));
  return found == folder->children.end() ? nullptr : found->second.get();
}

std::string Text(KeyNode& key, const std::string& value) {
  NamedValue* found = key.Find(value);
  if (!found) return std::string();
  // A missing value gives empty text, as does a stored empty string.
  std::string text(found->value.data.begin(), found->value.data.end());
  if (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

std::string NameOf(KeyNode& key) { return Text(key, "Name"); }

std::vector<KeyNode*> All(kernel::Machine& machine, Kind kind) {
  std::vector<KeyNode*> keys;
  // The pointers stay valid only while the lock is held and the folder is unchanged.
  if (KeyNode* folder = Folder(machine, kind, false)) {
    for (auto& [upperName, key] : folder->children) keys.push_back(key.get());
  }
  return keys;
}

void Add(kernel::Machine& machine, Kind kind, const std::string& name,
         const std::vector<std::pair<std::string, std::string>>& values) {
  // The folder is made on demand. An existing object of the same name, in any case, is replaced
  // whole, losing its values and subkeys such as PrinterDriverData.
  KeyNode* folder = Folder(machine, kind, true);
  auto& slot = folder->children[common::UpperAscii(name)];
  slot = std::make_unique<KeyNode>();
  // The name is stored as given, so listings show the caller's spelling even though the key is
  // upper-case.
  PutText(*slot, "Name", name);
  for (const auto& [valueName, text] : values) PutText(*slot, valueName, text);
}

void AddPrinter(kernel::Machine& machine, const SpoolerPrinter& printer) {
  Add(machine, Kind::kPrinter, printer.name,
      {{"Port", printer.port}, {"Printer Driver", printer.driver},
       {"Print Processor", printer.printProcessor}, {"Datatype", printer.datatype}});
  // Cannot be null, because Add has just made this key.
  KeyNode* key = Find(machine, Kind::kPrinter, printer.name);
  PutNumber(*key, "Attributes", printer.attributes);
  PutNumber(*key, "Priority", printer.priority);
  PutNumber(*key, "Status", printer.status);
}

bool Remove(kernel::Machine& machine, Kind kind, const std::string& name) {
  KeyNode* folder = Folder(machine, kind, false);
  // Ignores case, and the object's subkeys go with it; returns false when the folder or the object
  // is missing.
  return folder && folder->children.erase(common::UpperAscii(name)) != 0;
}

}  // namespace sim::spooler

namespace sim {

using spooler::Kind;

void AddSpoolerPrinter(const SpoolerPrinter& printer) {
  kernel::MachineGuard guard;
  spooler::AddPrinter(guard.machine(), printer);
}

void SetSpoolerPrinterData(const std::string& printer, const std::string& valueName, uint32_t value) {
  kernel::MachineGuard guard;
  KeyNode* key = spooler::Find(guard.machine(), Kind::kPrinter, printer);
  if (!key) return;
  // The data subkey is made on first use, with no name of its own; an unknown printer is ignored.
  std::unique_ptr<KeyNode>& data = key->children[common::UpperAscii(spooler::kPrinterDataKey)];
  if (!data) data = std::make_unique<KeyNode>();
  spooler::PutNumber(*data, valueName, value);
}

std::optional<SpoolerPrinter> FindSpoolerPrinter(const std::string& name) {
  kernel::MachineGuard guard;
  KeyNode* key = spooler::Find(guard.machine(), Kind::kPrinter, name);
  if (!key) return std::nullopt;
  using spooler::Text;
  using spooler::Number;
  // Numbers read as 0 when missing, and text as empty.
  return SpoolerPrinter{spooler::NameOf(*key), Text(*key, "Port"), Text(*key, "Printer Driver"),
                        Text(*key, "Print Processor"), Number(*key, "Attributes"), Number(*key, "Priority"),
                        Number(*key, "Status"), Text(*key, "Datatype")};
}

std::string SpoolerDriverValue(const std::string& driver, const std::string& valueName) {
  kernel::MachineGuard guard;
  KeyNode* key = spooler::Find(guard.machine(), Kind::kDriver, driver);
  return key ? spooler::Text(*key, valueName) : std::string();
}

void AddSpoolerDriver(const std::string& name, const std::string& monitor) {
  kernel::MachineGuard guard;
  // Every driver gets the same fixed driver and configuration files; only its monitor varies.
  spooler::Add(guard.machine(), Kind::kDriver, name,
               {{"Driver", "UNIDRV.DLL"}, {"Configuration File", "UNIDRVUI.DLL"}, {"Monitor", monitor}});
}

void AddSpoolerMonitor(const std::string& name, const std::string& dll) {
  kernel::MachineGuard guard;
  spooler::Add(guard.machine(), Kind::kMonitor, name, {{"Driver", dll}});
}

void AddSpoolerPrintProcessor(const std::string& name, const std::string& dll) {
  kernel::MachineGuard guard;
  spooler::Add(guard.machine(), Kind::kPrintProcessor, name, {{"Driver", dll}});
}

void AddSpoolerForm(const std::string& name) {
  kernel::MachineGuard guard;
  // Adding a form that already exists, in any case, changes nothing; new forms carry empty binary
  // data.
  KeyNode* forms = Walk(guard.machine().registry.localMachine, SplitPath(spooler::kFormsPath), true);
  if (!forms->Find(name)) forms->values.push_back({name, RegistryValue{os::kRegBinary, {}}});
}

std::vector<std::string> SpoolerPrinters() { return spooler::Names(Kind::kPrinter); }
std::vector<std::string> SpoolerDrivers() { return spooler::Names(Kind::kDriver); }
std::vector<std::string> SpoolerMonitors() { return spooler::Names(Kind::kMonitor); }
std::vector<std::string> SpoolerPrintProcessors() { return spooler::Names(Kind::kPrintProcessor); }

std::vector<std::string> SpoolerForms() {
  kernel::MachineGuard guard;
  std::vector<std::string> names;
  if (KeyNode* forms = Walk(guard.machine().registry.localMachine, SplitPath(spooler::kFormsPath), false)) {
    for (const NamedValue& value : forms->values) names.push_back(value.name);
  }
  return names;
}

bool SpoolerRunning() {
  kernel::MachineGuard guard;
  // Only reads the flag; nothing here starts or stops the spooler.
  return guard.machine().system.spoolerRunning;
}

}  // namespace sim
