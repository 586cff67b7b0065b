// The progress text and the .prn save of the key-code and two-colour download dialogs.
#include "logoloft/keycode/NvDownloadView.h"

#include <cstdio>

#include "logoloft/download/PrnFile.h"
#include "platform/os/MessageBox.h"

namespace logoloft {

std::string DownloadProgressText(const std::string& name, size_t index, size_t count) {
  char counter[40];
  // The index counts from 0 but shows from 1: index 0 of 3 gives " ( 1 / 3 ) ".
  std::snprintf(counter, sizeof counter, " ( %d / %d ) ", static_cast<int>(index + 1), static_cast<int>(count));
  return "Downloding... " + name + counter;
}

bool SaveNvPrnFile(const std::string& path, int modelType, const std::vector<DownloadItem>& items,
                   TransferMessages& messages) {
  const PrnSaveResult saved = SavePrnFile(path, modelType, items);
  // On a refusal its reason is shown and false returned; the finished message appears only after a
  // written file.
  if (!saved.ok()) {
    messages.Show(saved.refusal->reason.c_str(), os::kMbOk);
    return false;
  }
  messages.Show("Print files Save finished", os::kMbOk | os::kMbIconExclamation);
  return true;
}

}  // namespace logoloft
