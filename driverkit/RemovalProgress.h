// The progress window the removal and the installation report through, and their status step.
#pragma once

#include <cstdint>

namespace driverkit {

class RemovalProgress {
 public:
  virtual ~RemovalProgress() = default;
  virtual void SetStatusText(const char* text) = 0;
  virtual void StepProgress() = 0;
  virtual void SetProgress(int position) = 0;
  virtual void Refresh() = 0;
};

// How long each status stays in view: a removal's, an installation's.
constexpr uint32_t kStatusStepSleepMs = 1000;
constexpr uint32_t kInstallStepSleepMs = 500;

// Sets the status text, steps the bar, refreshes the window and sleeps.
void StatusStep(RemovalProgress& progress, const char* text, uint32_t sleepMs = kStatusStepSleepMs);
// "Uninstall completed!", the bar at 100, refresh, sleep 1000 ms.
void ShowUninstallCompleted(RemovalProgress& progress);

}  // namespace driverkit
