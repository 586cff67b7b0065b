// Test fixture for scenes with several simulated threads: starts threads through the seam's
// CreateThread from lambdas and logs what each thread did at which virtual time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/Threads.h"
#include "platform/sim/SimClock.h"
#include "tests/platform/SimFixture.h"

class SimThreadFixture : public SimFixture {
 protected:
  using Body = std::function<uint32_t()>;

  // The fixture keeps the body until it is destroyed, after TearDown has replaced the machine, so
  // no simulated thread outlives its body.
  os::Handle StartSeamThread(Body body) {
    bodies_.push_back(std::make_unique<Body>(std::move(body)));
    return os::CreateThread([](void* body) { return (*static_cast<Body*>(body))(); }, bodies_.back().get());
  }

  // Simulated threads take turns, so the log needs no lock of its own.
  void Log(const std::string& what) { log_.push_back(what + "@" + std::to_string(sim::NowMs())); }
  std::vector<std::string> log_;

 private:
  std::vector<std::unique_ptr<Body>> bodies_;
};
