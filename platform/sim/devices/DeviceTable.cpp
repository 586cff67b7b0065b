// The devices of the simulated machine by name, and their open files.
#include "platform/sim/devices/DeviceTable.h"

#include <algorithm>

#include "platform/common/DeviceNameKey.h"

namespace sim::devices {
std::shared_ptr<SimDevice> DeviceTable::Find(const std::string& name) const {
  // Names are compared through DeviceNameKey, so any name with the same key finds the device.
  auto found = devices_.find(common::DeviceNameKey(name));
  return found == devices_.end() ? nullptr : found->second;
}

void DeviceTable::Add(std::shared_ptr<SimDevice> device) {
  const std::string key = common::DeviceNameKey(device->name);
  // The counter is raised before the device is stored, so the first device added gets 1. Adding
  // the same name again replaces the entry and gives it a new, later number.
  device->arrival = ++arrivals_;
  devices_[key] = std::move(device);
}

std::vector<std::shared_ptr<SimDevice>> DeviceTable::UsbInterfaces() const {
  std::vector<std::shared_ptr<SimDevice>> found;
  for (const auto& entry : devices_) {
    if (entry.second->kind == SimDevice::Kind::kUsb && entry.second->present) found.push_back(entry.second);
  }
  // Sorting by arrival lists the interfaces in the order they were added, not in key order.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a->arrival < b->arrival; });
  return found;
}

void DeviceTable::Remove(const std::string& name) { devices_.erase(common::DeviceNameKey(name)); }

// Closing clears the open flag, the pending and received bytes and the XOFF hold. It then tells
// the peer the current virtual time, cut to 32 bits, and releases the peer.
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
