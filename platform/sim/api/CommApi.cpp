// The seam's communications calls on the simulated machine's serial and parallel devices.
#include "platform/os/Comm.h"

#include "platform/sim/api/DeviceFiles.h"

namespace os {
namespace {

using sim::devices::SimDevice;
using sim::kernel::MachineGuard;

// The device behind an open handle when it is of a kind that takes the call.
std::shared_ptr<SimDevice> CommDevice(MachineGuard& guard, Handle handle, bool serialOnly) {
  // FindDeviceFile itself sets kErrorInvalidHandle for a handle that is not an open device file.
  std::shared_ptr<sim::devices::DeviceFile> file = sim::api::FindDeviceFile(guard, handle);
  if (!file) return nullptr;
  const SimDevice::Kind kind = file->device->kind;
  // USB devices take no comm call at all; with serialOnly, anything but a kCom device (a parallel
  // port, say) is also turned away with kErrorInvalidParameter.
  if (kind == SimDevice::Kind::kUsb || (serialOnly && kind != SimDevice::Kind::kCom)) {
    sim::api::SetErrorLocked(guard, kErrorInvalidParameter);
    return nullptr;
  }
  return file->device;
}

}  // namespace

bool GetCommState(Handle device, Dcb& dcb) {
  MachineGuard guard;
  auto com = CommDevice(guard, device, true);
  if (!com) return false;
  dcb = com->dcb;
  return true;
}

bool SetCommState(Handle device, const Dcb& dcb) {
  MachineGuard guard;
  auto com = CommDevice(guard, device, true);
  if (!com) return false;
  // Accepted: nonzero baud rate, 5 to 8 data bits, parity 0 to 4, stop bits 0 to 2; a rejected DCB
  // leaves the stored one as it was.
  if (dcb.BaudRate == 0 || dcb.ByteSize < 5 || dcb.ByteSize > 8 || dcb.Parity > 4 || dcb.StopBits > 2) {
    sim::api::SetErrorLocked(guard, kErrorInvalidParameter);
    return false;
  }
  com->dcb = dcb;
  return true;
}

bool GetCommTimeouts(Handle device, CommTimeouts& timeouts) {
  MachineGuard guard;
  auto port = CommDevice(guard, device, false);
  if (!port) return false;
  timeouts = port->timeouts;
  return true;
}

bool SetCommTimeouts(Handle device, const CommTimeouts& timeouts) {
  MachineGuard guard;
  auto port = CommDevice(guard, device, false);
  if (!port) return false;
  port->timeouts = timeouts;
  return true;
}

bool GetCommModemStatus(Handle device, uint32_t& modemStatus) {
  MachineGuard guard;
  auto com = CommDevice(guard, device, true);
  if (!com) return false;
  // CTS and DSR read as on only while the device is powered, has a peer attached at open, and the
  // clock has reached heldUntilMs; otherwise the status is 0.
  const bool linesUp = com->powerOn && com->peer && guard.machine().scheduler.NowLocked() >= com->heldUntilMs;
  modemStatus = linesUp ? (kMsCtsOn | kMsDsrOn) : 0;
  return true;
}

bool ClearCommError(Handle device, uint32_t& errors, ComStat& status) {
  MachineGuard guard;
  auto com = CommDevice(guard, device, true);
  if (!com) return false;
  // Arrivals due by now are moved into received first, so cbInQue counts them; errors always read
  // 0 and the output queue empty.
  sim::devices::TakeArrivals(*com, guard.machine().scheduler.NowLocked());
  errors = 0;
  status.cbInQue = static_cast<uint32_t>(com->received.size());
  status.cbOutQue = 0;
  return true;
}

bool PurgeComm(Handle device, uint32_t flags) {
  MachineGuard guard;
  // The file is fetched to reach its pending operations; CommDevice checks the same handle, so
  // file is non-null whenever port is.
  std::shared_ptr<sim::devices::DeviceFile> file = sim::api::FindDeviceFile(guard, device);
  auto port = CommDevice(guard, device, false);
  if (!port) return false;
  // purges counts every successful PurgeComm, whatever its flags.
  ++port->purges;
  // Due arrivals are taken before the clear, so bytes that have already arrived are dropped too.
  if (flags & kPurgeRxClear) {
    sim::devices::TakeArrivals(*port, guard.machine().scheduler.NowLocked());
    port->received.clear();
  }
  // Unfinished overlapped writes are aborted under kPurgeTxAbort and reads under kPurgeRxAbort;
  // each is marked finished with kErrorOperationAborted.
  for (auto& entry : file->pending) {
    const bool abort = entry.second.write ? (flags & kPurgeTxAbort) : (flags & kPurgeRxAbort);
    if (abort && !entry.second.finished) {
      entry.second.finished = true;
      entry.second.error = kErrorOperationAborted;
    }
  }
  return true;
}

}  // namespace os
