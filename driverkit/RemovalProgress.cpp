// The status steps of the removal.
#include "driverkit/RemovalProgress.h"

#include "platform/os/Clock.h"

namespace driverkit {

void StatusStep(RemovalProgress& progress, const char* text, uint32_t sleepMs) {
  progress.SetStatusText(text);
  progress.StepProgress();
  progress.Refresh();
  os::Sleep(sleepMs);
}

void ShowUninstallCompleted(RemovalProgress& progress) {
  progress.SetStatusText("Uninstall completed!");
  progress.SetProgress(100);
  progress.Refresh();
  os::Sleep(kStatusStepSleepMs);
}

}  // namespace driverkit
