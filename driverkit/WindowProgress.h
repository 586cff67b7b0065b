// The progress a removal or an installation reports, shown on a window: a status text and a
// progress bar of the window, by their ids.
#pragma once

#include "driverkit/RemovalProgress.h"
#include "ui/DialogHost.h"

namespace driverkit {

class WindowProgress : public RemovalProgress {
 public:
  WindowProgress(ui::DialogHost& window, int statusId, int progressId)
      : window_(window), statusId_(statusId), progressId_(progressId) {}

  void SetStatusText(const char* text) override;
  void StepProgress() override;
  void SetProgress(int position) override;
  // Paints the window now: the work runs inside one message, so nothing else would paint it.
  void Refresh() override;

 private:
  ui::DialogHost& window_;
  int statusId_;
  int progressId_;
};

}  // namespace driverkit
