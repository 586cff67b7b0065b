// The simulated machine's handle table: one handle space for every kind of kernel object, with
// values as Windows gives them (multiples of four, never 0 or the invalid value).
#pragma once

#include <map>
#include <memory>

#include "platform/os/Handles.h"
#include "platform/sim/kernel/KernelObject.h"

namespace sim::kernel {

class HandleTable {
 public:
  os::Handle Add(std::shared_ptr<KernelObject> object);
  // The object behind the handle, or null when it is not open.
  std::shared_ptr<KernelObject> Get(os::Handle handle) const;
  // The object when it is of type T (checked by its kind), or null.
  template <typename T>
  std::shared_ptr<T> GetAs(os::Handle handle) const {
    std::shared_ptr<KernelObject> object = Get(handle);
    if (!object || object->kind() != T::kKind) return nullptr;
    return std::static_pointer_cast<T>(object);
  }
  // Takes the handle out; the object lives on while something else holds it (a running thread).
  std::shared_ptr<KernelObject> Remove(os::Handle handle);
  size_t CountOf(KernelObject::Kind kind) const;
  // Every open object, for clean-ups that look for what a thread left (abandoned mutexes).
  const std::map<os::Handle, std::shared_ptr<KernelObject>>& All() const { return objects_; }

 private:
  std::map<os::Handle, std::shared_ptr<KernelObject>> objects_;
  os::Handle next_ = 0x100;
};

}  // namespace sim::kernel
