// The simulated device tree in the registry's Enum key; callers hold the machine's lock.
#pragma once

#include <string>
#include <vector>

#include "platform/sim/kernel/Machine.h"

namespace sim::devicetree {

struct Device {
  std::vector<std::string> keyPath;  // below HKEY_LOCAL_MACHINE
  std::string instanceId;
  std::vector<std::string> hardwareIds;
};

// The devices of `enumerator`, in the order of their keys.
std::vector<Device> Devices(kernel::Machine& machine, const std::string& enumerator);
// Removes the device's instance key; false when it is gone already.
bool Remove(kernel::Machine& machine, const std::vector<std::string>& keyPath);

}  // namespace sim::devicetree
