// The seam's loadable modules on the simulated machine: the modules a test registered, found by
// their file name without regard to case or to a folder in front of it.
#include "platform/os/Modules.h"

#include "platform/common/AsciiCase.h"
#include "platform/sim/SimModules.h"
#include "platform/sim/services/CallLog.h"

namespace sim {

// Registering a name twice adds a second image, and LoadLibraryA always takes the first match.
// Within one registration, a repeated export name keeps the last address.
void RegisterModule(const std::string& fileName,
                    const std::vector<std::pair<std::string, os::ProcAddress>>& exports) {
  kernel::MachineGuard guard;
  ModuleImage image{fileName, {}};
  for (const auto& [name, address] : exports) image.exports[name] = address;
  guard.machine().system.modules.push_back(image);
}

int LoadedModuleCount() {
  kernel::MachineGuard guard;
  // Counts open module handles, not registrations: loading one module twice counts 2.
  return static_cast<int>(guard.machine().system.loadedModules.size());
}

}  // namespace sim

namespace os {

ModuleHandle LoadLibraryA(const char* fileName) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "LoadLibraryA", {fileName})) return 0;
  std::string name = fileName ? fileName : "";
  // Either kind of slash ends the folder part: "C:\DRV\x.dll" and "lib/x.dll" both search for
  // "x.dll".
  const size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name = name.substr(slash + 1);
  for (size_t i = 0; i < m.system.modules.size(); ++i) {
    // Case is ignored, but the rest of the name must match: "X" does not find "X.DLL".
    if (common::EqualsNoCase(m.system.modules[i].name, name)) {
      // Every load makes a fresh handle with no count kept per module, so two loads need two
      // FreeLibrary calls.
      const ModuleHandle handle = m.system.nextHandle++;
      // An index into modules, not a pointer, so it stays valid as later registrations grow the
      // vector.
      m.system.loadedModules[handle] = i;
      return handle;
    }
  }
  sim::FailLocked(m, kErrorModNotFound);
  return 0;
}

ProcAddress GetProcAddress(ModuleHandle module, const char* procName) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "GetProcAddress", {procName})) return nullptr;
  auto loaded = m.system.loadedModules.find(module);
  if (loaded == m.system.loadedModules.end()) {
    sim::FailLocked(m, kErrorInvalidHandle);
    return nullptr;
  }
  const auto& exports = m.system.modules[loaded->second].exports;
  // A null procName is not found, and export names match exactly, case included.
  auto found = procName ? exports.find(procName) : exports.end();
  if (found == exports.end()) {
    sim::FailLocked(m, kErrorProcNotFound);
    return nullptr;
  }
  return found->second;
}

bool FreeLibrary(ModuleHandle module) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  auto loaded = m.system.loadedModules.find(module);
  // The name is looked up before BeginCallLocked so the call can be recorded under it, or as
  // "invalid" for an unknown handle.
  const std::string name = loaded == m.system.loadedModules.end() ? "invalid" : m.system.modules[loaded->second].name;
  if (!sim::BeginCallLocked(m, "FreeLibrary", {name})) return false;
  if (loaded == m.system.loadedModules.end()) return sim::FailLocked(m, kErrorInvalidHandle);
  m.system.loadedModules.erase(loaded);
  return true;
}

}  // namespace os
