// The devices of the simulated machine by name, and the open device files that refer to them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sim/devices/DeviceTransfer.h"
#include "platform/sim/devices/SimDevice.h"
#include "platform/sim/kernel/KernelObject.h"

namespace sim::devices {

class DeviceTable {
 public:
  // The device a CreateFileA name opens ("COM1", "\\.\COM10", "lpt1", a USB device path), or null.
  std::shared_ptr<SimDevice> Find(const std::string& name) const;
  // Adds or replaces the device under its name.
  void Add(std::shared_ptr<SimDevice> device);
  void Remove(const std::string& name);
  // The USB device interfaces present, in the order they arrived.
  std::vector<std::shared_ptr<SimDevice>> UsbInterfaces() const;

 private:
  std::map<std::string, std::shared_ptr<SimDevice>> devices_;  // by upper-case name
  uint64_t arrivals_ = 0;
};

// An open handle to a device. Closing the handle closes the device and tells the printer.
class DeviceFile : public kernel::KernelObject {
 public:
  static constexpr Kind kKind = Kind::kDeviceFile;
  DeviceFile(std::shared_ptr<SimDevice> device, bool overlapped)
      : KernelObject(kKind), device(std::move(device)), overlapped(overlapped) {}
  void Closing(uint64_t nowMs) override;

  std::shared_ptr<SimDevice> device;
  bool overlapped;
  // Overlapped operations by the caller's record of them, from their start until GetOverlappedResult
  // has given their outcome (also when they finished at once).
  std::map<const void*, Transfer> pending;
};

}  // namespace sim::devices
