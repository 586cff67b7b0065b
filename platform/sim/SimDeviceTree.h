// The simulated machine's Plug and Play devices, for tests: each one a key under
// SYSTEM\CurrentControlSet\Enum named by its instance id, with its hardware ids, as Windows keeps
// them; SetupAPI lists them by enumerator and removes them.
#pragma once

#include <string>
#include <vector>

namespace sim {

// `instanceId` such as "USB\\Vid_2f1a&Pid_001F\\5&1a2b3c4d&0&1": the enumerator, the device and
// the instance.
void AddPnpDevice(const std::string& instanceId, const std::vector<std::string>& hardwareIds);
// The instance ids of the devices of `enumerator` (e.g. "USB") present now.
std::vector<std::string> PnpDevices(const std::string& enumerator);

}  // namespace sim
