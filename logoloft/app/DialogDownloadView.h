// The download view of the key-code and two-colour download dialogs over their controls: progress
// bar 1021, progress text 1081, free memory 1079, used key codes 1073 and the buttons a download
// disables.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "logoloft/keycode/NvDownloadView.h"
#include "ui/DialogHost.h"

namespace logoloft {

class DialogDownloadView : public NvDownloadView {
 public:
  // `host` reaches the dialog's window once it runs; `controls`: the buttons disabled while a
  // download runs.
  DialogDownloadView(std::function<ui::DialogHost&()> host, std::vector<int> controls)
      : host_(std::move(host)), controls_(std::move(controls)) {}

  void SetStep(int step) override;
  void StepIt() override;
  void SetProgressRange(int maximum) override;
  void SetProgressPos(int pos) override;
  void ShowProgressText(const std::string& text) override;
  void EnableControls(bool enable) override;
  void ShowFreeMemory(int32_t bytes) override;
  // Shown sorted, as the sorted list box keeps them.
  void ShowUsedCodes(const std::vector<std::string>& codes) override;

 private:
  std::function<ui::DialogHost&()> host_;
  std::vector<int> controls_;
};

}  // namespace logoloft
