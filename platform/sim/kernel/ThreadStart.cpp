// Starting a simulated thread with its kernel object.
#include "platform/sim/kernel/ThreadStart.h"

#include "platform/sim/kernel/Machine.h"

namespace sim::kernel {

std::shared_ptr<ThreadObject> StartThreadLocked(Machine& machine, std::function<uint32_t()> body) {
  auto object = std::make_shared<ThreadObject>();
  auto exitCode = std::make_shared<uint32_t>(0);
  // The object is kept alive by the running thread, whatever happens to the handles.
  auto onEnd = [object, exitCode, &machine] {
    object->ended = true;
    object->terminated = object->record->stopped;
    if (!object->terminated) object->exitCode = *exitCode;
    for (const auto& entry : machine.handles.All()) {
      if (entry.second->kind() == KernelObject::Kind::kMutex) {
        static_cast<Mutex&>(*entry.second).AbandonIfOwnedBy(*object->record);
      }
    }
  };
  ThreadRecord& record = machine.scheduler.SpawnLocked(
      [body = std::move(body), exitCode] { *exitCode = body(); }, std::move(onEnd));
  object->record = &record;
  return object;
}

}  // namespace sim::kernel
