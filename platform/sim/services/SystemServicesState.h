// The simulated machine's Windows services beyond files and the registry: the record of system
// calls with their injected failures, the spooler's open handles, device information sets, open INF
// files, loadable modules, security allocations, the process token, folder searches and the
// system's own facts. The spooler's objects and the device tree themselves live in the registry,
// where Windows keeps them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/os/FileSystem.h"
#include "platform/os/Modules.h"
#include "platform/os/Security.h"
#include "platform/sim/SimSecurity.h"
#include "platform/sim/services/DeviceNotifications.h"

namespace sim {

struct CallLogState {
  std::vector<std::string> calls;
  std::map<std::string, uint32_t> failures;  // call name -> error it fails with
  std::map<std::string, uint32_t> exactFailures;  // a call as recorded, with its arguments -> error
};

struct ModuleImage {
  std::string name;
  std::map<std::string, os::ProcAddress> exports;
};

struct SystemServicesState {
  CallLogState log;
  bool spoolerRunning = true;
  std::map<uintptr_t, std::string> printers;  // open printer handle -> name ("" for the server)
  std::map<uintptr_t, std::vector<std::string>> deviceSets;  // set -> device instance ids
  std::map<uintptr_t, std::string> infFiles;  // open INF -> its path
  std::vector<ModuleImage> modules;
  std::map<uintptr_t, size_t> loadedModules;  // handle -> index in modules
  std::map<uintptr_t, std::vector<KeyAccessEntry>> acls;  // access lists and security descriptors
  std::map<uintptr_t, uintptr_t> aclInDescriptor;  // a descriptor's own list -> that descriptor
  std::map<uintptr_t, std::vector<os::FindData>> finds;  // open searches: entries still to give
  uintptr_t nextHandle = 0x7000;
  std::string computerName = "PC1";
  bool shutdownPrivilegeHeld = true;
  bool shutdownPrivilegeEnabled = false;
  std::vector<uint32_t> restarts;  // ExitWindowsEx flags of each restart started
  services::DeviceNotificationState notifications;  // device-change windows, registrations, interface sets
  // The program's resources: (type, id) -> bytes. A found resource's handle is 1 + its index in
  // foundResources.
  std::map<std::pair<std::string, int>, std::vector<uint8_t>> resources;
  std::vector<const std::vector<uint8_t>*> foundResources;
};

}  // namespace sim
