// The host's kernel objects behind the seam's handles: events, mutexes, threads and device files in
// one handle table, and the one lock and condition every wait uses.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/os/Comm.h"
#include "platform/os/DeviceIo.h"
#include "platform/os/Handles.h"

namespace os::posix {

class KernelObject {
 public:
  virtual ~KernelObject() = default;
  // Under WaitLock(): whether a wait by the calling thread would end now, and what that wait takes.
  virtual bool SignalledForCaller() const { return false; }
  virtual void AcquireForCaller() {}
  // CloseHandle of the last handle: releases what the object holds outside the process.
  virtual void Closing() {}
};

class EventObject : public KernelObject {
 public:
  EventObject(bool manualReset, bool signalled) : manualReset(manualReset), signalled(signalled) {}
  bool SignalledForCaller() const override { return signalled; }
  void AcquireForCaller() override {
    if (!manualReset) signalled = false;
  }
  const bool manualReset;
  bool signalled;
};

class MutexObject : public KernelObject {
 public:
  bool SignalledForCaller() const override { return count == 0 || owner == std::this_thread::get_id(); }
  void AcquireForCaller() override {
    owner = std::this_thread::get_id();
    ++count;
  }
  std::thread::id owner;
  uint32_t count = 0;
};

class ThreadObject : public KernelObject {
 public:
  bool SignalledForCaller() const override { return ended; }
  bool ended = false;
  uint32_t exitCode = 0;
};

// An open serial, parallel or printer-class device (or a plain file standing in for a printer).
class DeviceFileObject : public KernelObject {
 public:
  DeviceFileObject(int fd, std::string path, bool terminal) : fd(fd), path(std::move(path)), terminal(terminal) {}
  ~DeviceFileObject() override { Closing(); }
  void Closing() override;

  int fd;
  const std::string path;
  const bool terminal;  // a termios device: serial port or pseudo-terminal
  // What the program set; guarded by `lock`, which is also held while an I/O call reads them.
  std::mutex lock;
  CommTimeouts timeouts;
  bool dcbSet = false;
  Dcb dcb;  // the last line settings set, with the fields termios cannot show
  // Finished overlapped operations whose outcome has not been asked for: done, error.
  std::map<const Overlapped*, std::pair<uint32_t, uint32_t>> results;
};

// The lock every wait and every signalled state is under, and the condition all waits sleep on.
std::mutex& WaitLock();
std::condition_variable& WaitCondition();

Handle AddObject(std::shared_ptr<KernelObject> object);
std::shared_ptr<KernelObject> FindObject(Handle handle);
template <typename T>
std::shared_ptr<T> Find(Handle handle) {
  return std::dynamic_pointer_cast<T>(FindObject(handle));
}

}  // namespace os::posix
