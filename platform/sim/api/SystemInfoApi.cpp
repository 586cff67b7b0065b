// The seam's system folders and computer name on the simulated machine, and their controls.
#include "platform/os/SystemInfo.h"

#include <cstring>

#include "platform/sim/SimSystem.h"
#include "platform/sim/services/CallLog.h"

namespace sim {
namespace {

// Windows' copy of a folder into the caller's buffer: its length, or the size needed.
uint32_t CopyOut(const std::string& text, char* buffer, uint32_t size) {
  if (buffer == nullptr || size < text.size() + 1) return static_cast<uint32_t>(text.size() + 1);
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<uint32_t>(text.size());
}

// The simulated display's menu check mark, a size no default of the dialog framework shares.
constexpr int kSimMenuCheckHeight = 15;

}  // namespace

void SetComputerName(const std::string& name) {
  kernel::MachineGuard guard;
  guard.machine().system.computerName = name;
}

}  // namespace sim

namespace os {

uint32_t GetWindowsDirectoryA(char* buffer, uint32_t size) {
  sim::kernel::MachineGuard guard;
  sim::RecordCallLocked(guard.machine(), "GetWindowsDirectoryA", {size});
  return sim::CopyOut(sim::kSimWindowsDirectory, buffer, size);
}

uint32_t GetSystemDirectoryA(char* buffer, uint32_t size) {
  sim::kernel::MachineGuard guard;
  sim::RecordCallLocked(guard.machine(), "GetSystemDirectoryA", {size});
  return sim::CopyOut(sim::kSimSystemDirectory, buffer, size);
}

bool GetComputerNameA(char* buffer, uint32_t& size) {
  sim::kernel::MachineGuard guard;
  sim::kernel::Machine& m = guard.machine();
  if (!sim::BeginCallLocked(m, "GetComputerNameA", {size})) return false;
  const std::string& name = m.system.computerName;
  const uint32_t copied = sim::CopyOut(name, buffer, size);
  if (copied > name.size()) {
    size = copied;
    return sim::FailLocked(m, 111);  // ERROR_BUFFER_OVERFLOW
  }
  size = copied;
  return true;
}

int GetSystemMetrics(int index) {
  sim::kernel::MachineGuard guard;
  sim::RecordCallLocked(guard.machine(), "GetSystemMetrics", {static_cast<uint32_t>(index)});
  return index == kSmCyMenuCheck ? sim::kSimMenuCheckHeight : 0;
}

}  // namespace os
