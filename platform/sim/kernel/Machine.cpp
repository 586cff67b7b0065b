// The simulated machine's lifetime: made on first use, replaced whole by a reset.
#include "platform/sim/kernel/Machine.h"

#include "platform/sim/SimSystem.h"
#include "platform/sim/devices/PendingTransfers.h"

namespace sim::kernel {
namespace {

std::unique_ptr<Machine>& Current() {
  static std::unique_ptr<Machine> machine;
  return machine;
}

}  // namespace

Machine::Machine(std::mutex& lock)
    : scheduler(lock), windowsVersion(kWindowsXp), watchdog(lock, scheduler) {
  scheduler.SetDriver({[this](uint64_t nowMs) { devices::AdvancePending(handles, scheduler, nowMs); },
                       [this](uint64_t nowMs) { return devices::PendingWake(handles, nowMs); }});
}

Machine::~Machine() = default;

std::mutex& MachineMutex() {
  static std::mutex lock;
  return lock;
}

Machine& MachineLocked() {
  std::unique_ptr<Machine>& machine = Current();
  if (!machine) machine = std::make_unique<Machine>(MachineMutex());
  return *machine;
}

void ReplaceMachine() {
  std::unique_ptr<Machine> old;
  {
    std::unique_lock<std::mutex> lock(MachineMutex());
    if (Current()) {
      Current()->scheduler.StopAllOthers(lock);
      old = std::move(Current());
    }
  }
  old.reset();  // outside the lock: the watchdog takes it to stop, peers may be told of closes
  std::lock_guard<std::mutex> lock(MachineMutex());
  Current() = std::make_unique<Machine>(MachineMutex());
}

}  // namespace sim::kernel
