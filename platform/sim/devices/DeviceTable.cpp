// The devices of the simulated machine by name, and their open files.
#include "platform/sim/devices/DeviceTable.h"

#include "platform/common/DeviceNameKey.h"

namespace sim::devices {
std::shared_ptr<SimDevice> DeviceTable::Find(const std::string& name) const {
  auto found = devices_.find(common::DeviceNameKey(name));
  return found == devices_.end() ? nullptr : found->second;
}

void DeviceTable::Add(std::shared_ptr<SimDevice> device) {
  const std::string key = common::DeviceNameKey(device->name);
  devices_[key] = std::move(device);
}

void DeviceTable::Remove(const std::string& name) { devices_.erase(common::DeviceNameKey(name)); }

void DeviceFile::Closing(uint64_t nowMs) {
  device->open = false;
  device->upcoming.clear();
  device->received.clear();
  device->xoffHeld = false;
  if (device->peer) {
    device->peer->Disconnect(static_cast<uint32_t>(nowMs));
    device->peer.reset();
  }
}

}  // namespace sim::devices
