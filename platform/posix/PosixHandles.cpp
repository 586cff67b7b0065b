// The host's handle table: every kernel object of the seam by its handle value.
#include "platform/os/Handles.h"

#include <unistd.h>

#include "platform/os/LastError.h"
#include "platform/posix/PosixObjects.h"

namespace os::posix {
namespace {

std::mutex& TableLock() {
  static std::mutex lock;
  return lock;
}

std::map<Handle, std::shared_ptr<KernelObject>>& Table() {
  static std::map<Handle, std::shared_ptr<KernelObject>> table;
  return table;
}

}  // namespace

std::mutex& WaitLock() {
  static std::mutex lock;
  return lock;
}

std::condition_variable& WaitCondition() {
  static std::condition_variable condition;
  return condition;
}

void DeviceFileObject::Closing() {
  std::lock_guard<std::mutex> guard(lock);
  if (fd >= 0) ::close(fd);
  fd = -1;
}

Handle AddObject(std::shared_ptr<KernelObject> object) {
  std::lock_guard<std::mutex> guard(TableLock());
  // Multiples of 4 from 4 up, as Windows gives them; never 0 or the invalid value.
  static Handle next = 0;
  next += 4;
  Table()[next] = std::move(object);
  return next;
}

std::shared_ptr<KernelObject> FindObject(Handle handle) {
  std::lock_guard<std::mutex> guard(TableLock());
  auto found = Table().find(handle);
  if (found == Table().end()) {
    SetLastError(kErrorInvalidHandle);
    return nullptr;
  }
  return found->second;
}

}  // namespace os::posix

namespace os {

bool CloseHandle(Handle handle) {
  std::shared_ptr<posix::KernelObject> object;
  {
    std::lock_guard<std::mutex> guard(posix::TableLock());
    auto found = posix::Table().find(handle);
    if (found == posix::Table().end()) {
      SetLastError(kErrorInvalidHandle);
      return false;
    }
    object = std::move(found->second);
    posix::Table().erase(found);
  }
  object->Closing();
  return true;
}

}  // namespace os
