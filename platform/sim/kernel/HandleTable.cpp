// The simulated machine's handle table.
#include "platform/sim/kernel/HandleTable.h"

#include <algorithm>

namespace sim::kernel {

os::Handle HandleTable::Add(std::shared_ptr<KernelObject> object) {
  os::Handle handle = next_;
  // Handles start at 0x100 and step by 4 (0x100, 0x104, 0x108 and so on), and a removed handle is
  // never given out again.
  next_ += 4;
  objects_[handle] = std::move(object);
  return handle;
}

std::shared_ptr<KernelObject> HandleTable::Get(os::Handle handle) const {
  auto found = objects_.find(handle);
  // A handle that is closed or was never given out yields null.
  return found == objects_.end() ? nullptr : found->second;
}

std::shared_ptr<KernelObject> HandleTable::Remove(os::Handle handle) {
  auto found = objects_.find(handle);
  // An unknown handle removes nothing and yields null.
  if (found == objects_.end()) return nullptr;
  std::shared_ptr<KernelObject> object = std::move(found->second);
  objects_.erase(found);
  return object;
}

size_t HandleTable::CountOf(KernelObject::Kind kind) const {
  return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(),
                                           [kind](const auto& entry) { return entry.second->kind() == kind; }));
}

}  // namespace sim::kernel
