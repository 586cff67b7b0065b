// Reports a simulated thread that runs on without ever waiting while other simulated threads wait
// for it: the virtual clock cannot move then, and the test would hang. It watches in real time,
// and only ever stops a run that would otherwise never end.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace sim::kernel {

class Scheduler;

class Watchdog {
 public:
  Watchdog(std::mutex& lock, const Scheduler& scheduler);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  void Watch();

  std::mutex& lock_;
  const Scheduler& scheduler_;
  std::condition_variable stop_;
  bool stopping_ = false;
  uint32_t limitMs_;
  std::thread thread_;
};

}  // namespace sim::kernel
