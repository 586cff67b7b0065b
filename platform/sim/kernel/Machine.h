// The simulated machine: one small Windows for tests. One lock guards all of it; its scheduler,
// handle table, clock records and every service (files, registry, message boxes, network,
// devices, system facts) live in it, and resetting the simulation replaces the whole machine.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/sim/SimClock.h"
#include "platform/sim/devices/DeviceTable.h"
#include "platform/sim/kernel/HandleTable.h"
#include "platform/sim/kernel/Scheduler.h"
#include "platform/sim/kernel/Watchdog.h"
#include "platform/sim/services/FileState.h"
#include "platform/sim/services/MessageBoxState.h"
#include "platform/sim/services/NetworkState.h"
#include "platform/sim/services/RegistryState.h"
#include "platform/sim/services/SystemServicesState.h"

namespace sim::kernel {

struct Machine {
  explicit Machine(std::mutex& lock);
  ~Machine();

  Scheduler scheduler;
  HandleTable handles;
  std::vector<SleepRecord> sleeps;
  FileState files;
  RegistryState registry;
  MessageBoxState boxes;
  NetworkState network;
  devices::DeviceTable devices;
  SystemServicesState system;
  uint32_t windowsVersion;
  Watchdog watchdog;  // last: it reads the scheduler until it stops
};

// The one lock of the simulated machine.
std::mutex& MachineMutex();
// The current machine, made on first use by the calling thread; the caller holds MachineMutex.
Machine& MachineLocked();
// Stops every simulated thread but the caller and puts a new machine in place of the current one.
void ReplaceMachine();

// Holds the machine's lock for a call of the seam or of a control header.
class MachineGuard {
 public:
  MachineGuard() : lock_(MachineMutex()) {}
  Machine& machine() { return MachineLocked(); }
  std::unique_lock<std::mutex>& lock() { return lock_; }

 private:
  std::unique_lock<std::mutex> lock_;
};

}  // namespace sim::kernel
