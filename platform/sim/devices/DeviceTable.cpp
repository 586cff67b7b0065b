// The devices of the simulated machine by name, and their open files.
#include "platform/sim/devices/DeviceTable.h"

#include "platform/common/AsciiCase.h"

namespace sim::devices {
namespace {

// "\\.\COM10" and "com10" name the same device.
std::string DeviceKey(const std::string& name) {
  std::string key = common::UpperAscii(name);
  const std::string local = "\\\\.\\";
  if (key.compare(0, local.size(), local) == 0) key.erase(0, local.size());
  return key;
}

}  // namespace

std::shared_ptr<SimDevice> DeviceTable::Find(const std::string& name) const {
  auto found = devices_.find(DeviceKey(name));
  return found == devices_.end() ? nullptr : found->second;
}

void DeviceTable::Add(std::shared_ptr<SimDevice> device) {
  const std::string key = DeviceKey(device->name);
  devices_[key] = std::move(device);
}

void DeviceTable::Remove(const std::string& name) { devices_.erase(DeviceKey(name)); }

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
