// The simulated device tree: instance keys under SYSTEM\CurrentControlSet\Enum with their
// InstanceId and HardwareID values, and the SimDeviceTree.h control.
#include "platform/sim/services/DeviceTree.h"

#include "platform/sim/SimDeviceTree.h"
#include "platform/sim/services/RegistryTree.h"

namespace sim::devicetree {
namespace {

// Relative to the local-machine root of the simulated registry.
const char kEnumPath[] = "SYSTEM\\CurrentControlSet\\Enum";

// Returns the value's bytes as text with trailing zero bytes removed: the bytes 'A', 'B', 0 give
// "AB". A missing value gives an empty string.
std::string TextOf(KeyNode& key, const std::string& name) {
  NamedValue* value = key.Find(name);
  if (!value) return std::string();
  std::string text(value->value.data.begin(), value->value.data.end());
  while (!text.empty() && text.back() == '\0') text.pop_back();
  return text;
}

// Splits the data at zero bytes and skips empty items, so "a\0b\0\0" gives {"a", "b"}. Each item
// needs a following zero byte to be collected.
std::vector<std::string> MultiString(KeyNode& key, const std::string& name) {
  std::vector<std::string> items;
  NamedValue* value = key.Find(name);
  if (!value) return items;
  std::string item;
  for (uint8_t byte : value->value.data) {
    if (byte != 0) {
      item += static_cast<char>(byte);
    } else if (!item.empty()) {
      items.push_back(item);
      item.clear();
    }
  }
  return items;
}

}  // namespace

std::vector<Device> Devices(kernel::Machine& machine, const std::string& enumerator) {
  std::vector<Device> devices;
  std::vector<std::string> path = SplitPath(kEnumPath);
  // Only the first part of the enumerator is used, so "USB\\X" looks under USB. An enumerator that
  // splits into nothing adds an empty part.
  path.push_back(SplitPath(enumerator).empty() ? "" : SplitPath(enumerator).front());
  KeyNode* root = Walk(machine.registry.localMachine, path, false);
  // A missing enumerator key yields no devices.
  if (!root) return devices;
  // Instances lie two levels below the enumerator key (device, then instance); the result follows
  // the order of the children map.
  for (auto& [deviceName, device] : root->children) {
    for (auto& [instanceName, instance] : device->children) {
      std::vector<std::string> keyPath = path;
      keyPath.push_back(deviceName);
      keyPath.push_back(instanceName);
      devices.push_back({keyPath, TextOf(*instance, "InstanceId"), MultiString(*instance, "HardwareID")});
    }
  }
  return devices;
}

bool Remove(kernel::Machine& machine, const std::vector<std::string>& keyPath) {
  // keyPath must not be empty, since its end() - 1 is taken.
  std::vector<std::string> parentPath(keyPath.begin(), keyPath.end() - 1);
  KeyNode* parent = Walk(machine.registry.localMachine, parentPath, false);
  // erase returns 0 when the key is already gone. Removing the node removes its whole subtree.
  return parent && parent->children.erase(keyPath.back()) != 0;
}

}  // namespace sim::devicetree

namespace sim {

// The instance id is split as a path, so "USB\\A\\1" makes three nested keys under Enum. Any
// values already on the key are replaced.
void AddPnpDevice(const std::string& instanceId, const std::vector<std::string>& hardwareIds) {
  kernel::MachineGuard guard;
  KeyNode* key = Walk(guard.machine().registry.localMachine,
                      SplitPath(std::string(devicetree::kEnumPath) + "\\" + instanceId), true);
  RegistryValue id{os::kRegSz, std::vector<uint8_t>(instanceId.begin(), instanceId.end())};
  // The string is stored with its terminating zero byte, which TextOf removes.
  id.data.push_back(0);
  RegistryValue ids{7 /* REG_MULTI_SZ */, {}};
  for (const std::string& hardwareId : hardwareIds) {
    ids.data.insert(ids.data.end(), hardwareId.begin(), hardwareId.end());
    ids.data.push_back(0);
  }
  // The extra zero byte ends the list; an empty list gives a single zero byte.
  ids.data.push_back(0);
  key->values = {{"InstanceId", id}, {"HardwareID", ids}};
}

std::vector<std::string> PnpDevices(const std::string& enumerator) {
  kernel::MachineGuard guard;
  std::vector<std::string> ids;
  for (const devicetree::Device& device : devicetree::Devices(guard.machine(), enumerator)) {
    ids.push_back(device.instanceId);
  }
  return ids;
}

}  // namespace sim
