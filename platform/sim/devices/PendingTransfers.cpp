// The device driver's side of overlapped transfers.
#include "platform/sim/devices/PendingTransfers.h"

#include <algorithm>

#include "platform/os/DeviceIo.h"
#include "platform/sim/devices/DeviceTable.h"
#include "platform/sim/kernel/SyncObjects.h"

namespace sim::devices {
namespace {

// Visits every overlapped transfer of every open device file. The kind check is what makes the
// static_cast to DeviceFile valid.
template <typename Visit>
void ForEachPending(const kernel::HandleTable& handles, Visit visit) {
  for (const auto& entry : handles.All()) {
    if (entry.second->kind() != kernel::KernelObject::Kind::kDeviceFile) continue;
    auto& file = static_cast<DeviceFile&>(*entry.second);
    for (auto& pending : file.pending) visit(*file.device, pending.first, pending.second);
  }
}

}  // namespace

void AdvancePending(const kernel::HandleTable& handles, kernel::Scheduler& scheduler, uint64_t nowMs) {
  ForEachPending(handles, [&](SimDevice& device, const void* key, Transfer& transfer) {
    // Transfers that had already finished are skipped, so each event is set only on the turn its
    // transfer finishes.
    if (transfer.finished || !Advance(device, transfer, nowMs)) return;
    // The key is the address of the caller's overlapped record, and the event handle is read from
    // it.
    const auto* overlapped = static_cast<const os::Overlapped*>(key);
    // A null or non-event handle sets nothing. WakeAllLocked makes every blocked thread test its
    // condition again, including a thread waiting on this event.
    if (auto event = handles.GetAs<kernel::Event>(overlapped->event)) {
      event->Set();
      scheduler.WakeAllLocked();
    }
  });
}

std::optional<uint64_t> PendingWake(const kernel::HandleTable& handles, uint64_t nowMs) {
  std::optional<uint64_t> earliest;
  // Finished transfers are left out, because time can no longer move them.
  ForEachPending(handles, [&](SimDevice& device, const void*, Transfer& transfer) {
    if (transfer.finished) return;
    if (std::optional<uint64_t> wake = NextWake(device, transfer, nowMs)) {
      earliest = earliest ? std::min(*earliest, *wake) : *wake;
    }
  });
  return earliest;
}

}  // namespace sim::devices
