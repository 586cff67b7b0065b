// Logoloft's own implementations of the main window's hooks.
#pragma once

#include <string>
#include <vector>

#include "logoloft/app/MainWindowServices.h"

namespace logoloft {

class LogoloftServices : public MainWindowServices {
 public:
  // `infPath`: NV.inf, where the two-colour dialogs keep the stored count.
  explicit LogoloftServices(std::string infPath) : infPath_(std::move(infPath)) {}

  // Model type 2: the key-code download dialog; type 4: the two-colour download dialog.
  void OpenKeyCodeDownload(ui::DialogHost& owner, const LogoloftContext& context,
                           const std::vector<DownloadItem>& items) override;
  // Model type 2: the key-code list dialog; type 4: the flash logo list dialog.
  void OpenKeyCodeList(ui::DialogHost& owner, const LogoloftContext& context) override;

 private:
  std::string infPath_;
};

}  // namespace logoloft
