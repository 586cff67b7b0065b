// The seam's device files on the simulated machine: serial, parallel and USB printer devices.
#include "platform/os/DeviceIo.h"

#include "platform/os/LastError.h"
#include "platform/sim/api/DeviceFiles.h"
#include "platform/sim/kernel/SyncObjects.h"

namespace os {
namespace {

using sim::devices::DeviceFile;
using sim::devices::Transfer;
using sim::kernel::MachineGuard;

// Signals the event of an overlapped operation that has finished.
void SignalCompletion(MachineGuard& guard, const Overlapped* overlapped) {
  // A plain, non-overlapped operation has no event to signal.
  if (overlapped == nullptr) return;
  if (auto event = guard.machine().handles.GetAs<sim::kernel::Event>(overlapped->event)) {
    event->Set();
    // Threads blocked on the event are woken so they look at it again.
    guard.machine().scheduler.WakeAllLocked();
  }
}

bool Report(MachineGuard& guard, const Transfer& transfer, uint32_t* transferred) {
  // transferred gets the bytes moved even when the transfer ended in an error.
  if (transferred != nullptr) *transferred = transfer.done;
  if (transfer.error != 0) {
    sim::api::SetErrorLocked(guard, transfer.error);
    return false;
  }
  return true;
}

// Starts a read or write: a plain one runs to its end; an overlapped one goes as far as it can now
// and is left pending otherwise.
bool Start(Handle file, Transfer transfer, uint32_t* transferred, Overlapped* overlapped) {
  MachineGuard guard;
  std::shared_ptr<DeviceFile> device = sim::api::FindDeviceFile(guard, file);
  if (!device) return false;
  if (overlapped == nullptr) {
    sim::api::CompleteTransfer(guard, *device->device, transfer);
    return Report(guard, transfer, transferred);
  }
  // The event is reset first, so a signal left by an earlier operation does not pass for this
  // one's completion.
  if (auto event = guard.machine().handles.GetAs<sim::kernel::Event>(overlapped->event)) event->Reset();
  const bool finished = sim::devices::Advance(*device->device, transfer, guard.machine().scheduler.NowLocked());
  // Kept even when finished at once: GetOverlappedResult may still be asked for the outcome.
  Transfer& kept = device->pending[overlapped] = std::move(transfer);
  if (finished) {
    SignalCompletion(guard, overlapped);
    return Report(guard, kept, transferred);
  }
  // An unfinished operation returns false with kErrorIoPending; its outcome comes later from
  // GetOverlappedResult, or its event is signalled by CancelIo or on completion.
  sim::api::SetErrorLocked(guard, kErrorIoPending);
  return false;
}

}  // namespace

Handle CreateFileA(const char* name, uint32_t, uint32_t, uint32_t, uint32_t flagsAndAttributes) {
  MachineGuard guard;
  // A null name counts as not found, as does a device in the table that is not present.
  std::shared_ptr<sim::devices::SimDevice> device = name ? guard.machine().devices.Find(name) : nullptr;
  if (!device || !device->present) {
    sim::api::SetErrorLocked(guard, kErrorFileNotFound);
    return kInvalidHandleValue;
  }
  // Only one open handle per device at a time; a second open gets kErrorAccessDenied.
  if (device->open) {
    sim::api::SetErrorLocked(guard, kErrorAccessDenied);  // opened without sharing by someone else
    return kInvalidHandleValue;
  }
  const uint64_t now = guard.machine().scheduler.NowLocked();
  // The printer callback gets the open time cut to 32 bits. A device without one has no peer, so
  // GetCommModemStatus reports its lines down.
  device->peer = device->printer ? device->printer(static_cast<uint32_t>(now)) : nullptr;
  device->open = true;
  const bool overlapped = (flagsAndAttributes & kFileFlagOverlapped) != 0;
  return guard.machine().handles.Add(std::make_shared<DeviceFile>(device, overlapped));
}

bool ReadFile(Handle file, uint8_t* buffer, uint32_t count, uint32_t* transferred, Overlapped* overlapped) {
  // Zeroed first, so every early failure leaves 0. A null buffer is allowed only with a count of
  // 0; otherwise the call returns false at once.
  if (transferred != nullptr) *transferred = 0;
  if (buffer == nullptr && count > 0) return false;
  // The transfer is stamped with the time before Start takes its guard.
  return Start(file, sim::devices::StartRead(buffer, count, sim::api::NowMs()), transferred, overlapped);
}

bool WriteFile(Handle file, const uint8_t* data, uint32_t count, uint32_t* transferred, Overlapped* overlapped) {
  if (transferred != nullptr) *transferred = 0;
  if (data == nullptr && count > 0) return false;
  // Same checks as ReadFile, for the write direction.
  return Start(file, sim::devices::StartWrite(data, count, sim::api::NowMs()), transferred, overlapped);
}

bool GetOverlappedResult(Handle file, Overlapped* overlapped, uint32_t& transferred, bool wait) {
  MachineGuard guard;
  std::shared_ptr<DeviceFile> device = sim::api::FindDeviceFile(guard, file);
  if (!device) return false;
  auto found = device->pending.find(overlapped);
  if (found == device->pending.end()) {
    sim::api::SetErrorLocked(guard, kErrorInvalidParameter);
    return false;
  }
  Transfer& transfer = found->second;
  // With wait, the caller blocks on the virtual clock until the transfer finishes. Without it, one
  // Advance is tried, and a transfer still running gives kErrorIoIncomplete and stays pending.
  if (wait) {
    sim::api::CompleteTransfer(guard, *device->device, transfer);
  } else if (!sim::devices::Advance(*device->device, transfer, guard.machine().scheduler.NowLocked())) {
    sim::api::SetErrorLocked(guard, kErrorIoIncomplete);
    return false;
  }
  // Copied before the erase, which destroys the record that transfer refers to.
  const Transfer finished = transfer;
  device->pending.erase(overlapped);
  SignalCompletion(guard, overlapped);
  // The record is gone now, so asking again with the same Overlapped fails with
  // kErrorInvalidParameter.
  return Report(guard, finished, &transferred);
}

bool CancelIo(Handle file) {
  MachineGuard guard;
  std::shared_ptr<DeviceFile> device = sim::api::FindDeviceFile(guard, file);
  if (!device) return false;
  // Every unfinished operation is marked aborted and its event set. The records stay, so
  // GetOverlappedResult still reports kErrorOperationAborted for each.
  for (auto& entry : device->pending) {
    if (!entry.second.finished) {
      entry.second.finished = true;
      entry.second.error = kErrorOperationAborted;
      SignalCompletion(guard, static_cast<const Overlapped*>(entry.first));
    }
  }
  return true;
}

bool FlushFileBuffers(Handle file) {
  MachineGuard guard;
  // Nothing is buffered; the call succeeds for any open device file.
  return sim::api::FindDeviceFile(guard, file) != nullptr;
}

bool DeviceIoControl(Handle device, uint32_t controlCode, const void*, uint32_t, void* out, uint32_t outSize,
                     uint32_t* returned) {
  MachineGuard guard;
  std::shared_ptr<DeviceFile> file = sim::api::FindDeviceFile(guard, device);
  if (!file) return false;
  if (returned != nullptr) *returned = 0;
  // Only the parallel status query is served: one status byte into a buffer of at least one byte.
  if (controlCode != kIoctlParQueryInformation || file->device->kind != sim::devices::SimDevice::Kind::kParallel ||
      out == nullptr || outSize < 1) {
    sim::api::SetErrorLocked(guard, kErrorInvalidParameter);
    return false;
  }
  *static_cast<uint8_t*>(out) = file->device->parallelStatus;
  if (returned != nullptr) *returned = 1;
  return true;
}

}  // namespace os
