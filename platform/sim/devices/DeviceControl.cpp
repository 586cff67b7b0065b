// The device controls of the simulated machine (SimDevices.h).
#include "platform/sim/SimDevices.h"

#include "platform/sim/kernel/Machine.h"

namespace sim {
namespace {

void Add(devices::SimDevice::Kind kind, const std::string& name, PeerFactory printer) {
  auto device = std::make_shared<devices::SimDevice>();
  device->kind = kind;
  device->name = name;
  device->printer = std::move(printer);
  kernel::MachineGuard guard;
  guard.machine().devices.Add(std::move(device));
}

// Changes a device's condition and lets every waiting thread look again.
template <typename Edit>
void Change(const std::string& name, Edit change) {
  kernel::MachineGuard guard;
  if (auto device = guard.machine().devices.Find(name)) {
    change(*device, guard.machine().scheduler.NowLocked());
    guard.machine().scheduler.WakeAllLocked();
  }
}

}  // namespace

void AddComPort(const std::string& name, PeerFactory printer) {
  Add(devices::SimDevice::Kind::kCom, name, std::move(printer));
}

void AddParallelPort(const std::string& name, PeerFactory printer) {
  Add(devices::SimDevice::Kind::kParallel, name, std::move(printer));
}

void AddUsbPrinter(const std::string& devicePath, PeerFactory printer) {
  Add(devices::SimDevice::Kind::kUsb, devicePath, std::move(printer));
}

void RemoveDevice(const std::string& name) {
  kernel::MachineGuard guard;
  if (auto device = guard.machine().devices.Find(name)) {
    device->present = false;
    guard.machine().devices.Remove(name);
    guard.machine().scheduler.WakeAllLocked();
  }
}

void SetPrinterPower(const std::string& name, bool on) {
  Change(name, [on](devices::SimDevice& device, uint64_t) { device.powerOn = on; });
}

void HoldHandshake(const std::string& name, uint32_t afterBytes, uint32_t forMs) {
  Change(name, [afterBytes, forMs](devices::SimDevice& device, uint64_t now) {
    device.holdForMs = forMs;
    if (afterBytes == 0) {
      device.heldUntilMs = forMs == kHoldForever ? UINT64_MAX : now + forMs;
    } else {
      device.holdAfterBytes = afterBytes;
    }
  });
}

void SetParallelStatus(const std::string& name, uint8_t status) {
  Change(name, [status](devices::SimDevice& device, uint64_t) { device.parallelStatus = status; });
}

void SetUsbReadWaitMs(const std::string& name, uint32_t ms) {
  Change(name, [ms](devices::SimDevice& device, uint64_t) { device.usbReadWaitMs = ms; });
}

std::optional<DeviceFacts> DeviceFactsOf(const std::string& name) {
  kernel::MachineGuard guard;
  auto device = guard.machine().devices.Find(name);
  if (!device) return std::nullopt;
  return DeviceFacts{device->open, device->dcb, device->timeouts, device->purges};
}

}  // namespace sim
