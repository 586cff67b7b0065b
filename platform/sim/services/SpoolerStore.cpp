// The simulated spooler's objects, kept in the registry, and the SimSpooler.h control.
#include "platform/sim/services/SpoolerStore.h"

#include "platform/common/AsciiCase.h"
#include "platform/sim/SimSpooler.h"
#include "platform/sim/services/RegistryTree.h"

namespace sim::spooler {

const char kFormsPath[] = "SYSTEM\\CurrentControlSet\\Control\\Print\\Forms";
const char kEnvironment[] = "Windows NT x86";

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

namespace {

KeyNode* Folder(kernel::Machine& machine, Kind kind, bool create) {
  return Walk(machine.registry.localMachine, SplitPath(KindPath(kind)), create);
}

void PutText(KeyNode& key, const std::string& name, const std::string& text) {
  RegistryValue value{os::kRegSz, std::vector<uint8_t>(text.begin(), text.end())};
  value.data.push_back(0);
  if (NamedValue* existing = key.Find(name)) {
    existing->value = value;
  } else {
    key.values.push_back({name, value});
  }
}

std::vector<std::string> Names(Kind kind) {
  kernel::MachineGuard guard;
  std::vector<std::string> names;
  for (KeyNode* key : All(guard.machine(), kind)) names.push_back(NameOf(*key));
  return names;
}

}  // namespace

KeyNode* Find(kernel::Machine& machine, Kind kind, const std::string& name) {
  KeyNode* folder = Folder(machine, kind, false);
  if (!folder || name.empty()) return nullptr;
  auto found = folder->children.find(common::UpperAscii(name));
  return found == folder->children.end() ? nullptr : found->second.get();
}

std::string Text(KeyNode& key, const std::string& value) {
  NamedValue* found = key.Find(value);
  if (!found) return std::string();
  std::string text(found->value.data.begin(), found->value.data.end());
  if (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

std::string NameOf(KeyNode& key) { return Text(key, "Name"); }

std::vector<KeyNode*> All(kernel::Machine& machine, Kind kind) {
  std::vector<KeyNode*> keys;
  if (KeyNode* folder = Folder(machine, kind, false)) {
    for (auto& [upperName, key] : folder->children) keys.push_back(key.get());
  }
  return keys;
}

void Add(kernel::Machine& machine, Kind kind, const std::string& name,
         const std::vector<std::pair<std::string, std::string>>& values) {
  KeyNode* folder = Folder(machine, kind, true);
  auto& slot = folder->children[common::UpperAscii(name)];
  slot = std::make_unique<KeyNode>();
  PutText(*slot, "Name", name);
  for (const auto& [valueName, text] : values) PutText(*slot, valueName, text);
}

bool Remove(kernel::Machine& machine, Kind kind, const std::string& name) {
  KeyNode* folder = Folder(machine, kind, false);
  return folder && folder->children.erase(common::UpperAscii(name)) != 0;
}

}  // namespace sim::spooler

namespace sim {

using spooler::Kind;

void AddSpoolerPrinter(const SpoolerPrinter& printer) {
  kernel::MachineGuard guard;
  spooler::Add(guard.machine(), Kind::kPrinter, printer.name,
               {{"Port", printer.port}, {"Printer Driver", printer.driver},
                {"Print Processor", printer.printProcessor}, {"Datatype", "RAW"}});
}

void AddSpoolerDriver(const std::string& name, const std::string& monitor) {
  kernel::MachineGuard guard;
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
  return guard.machine().system.spoolerRunning;
}

}  // namespace sim
