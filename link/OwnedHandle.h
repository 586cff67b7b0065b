// A kernel handle of the seam with one owner: closed when the owner resets it or goes.
#pragma once

#include "platform/os/Handles.h"

namespace printerlink {

class OwnedHandle {
 public:
  OwnedHandle() = default;
  explicit OwnedHandle(os::Handle handle) { Reset(handle); }
  ~OwnedHandle() { Reset(); }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;

  // Closes the handle held, if any, and holds `handle` (kInvalidHandleValue counts as none).
  void Reset(os::Handle handle = os::kNullHandle) {
    if (Valid()) os::CloseHandle(handle_);
    handle_ = handle == os::kInvalidHandleValue ? os::kNullHandle : handle;
  }
  bool Valid() const { return handle_ != os::kNullHandle; }
  os::Handle Get() const { return handle_; }

 private:
  os::Handle handle_ = os::kNullHandle;
};

}  // namespace printerlink
