// The progress text of the key-code and two-colour download dialogs.
#include "logoloft/keycode/NvDownloadView.h"

#include <cstdio>

namespace logoloft {

std::string DownloadProgressText(const std::string& name, size_t index, size_t count) {
  char counter[40];
  std::snprintf(counter, sizeof counter, " ( %d / %d ) ", static_cast<int>(index + 1), static_cast<int>(count));
  return "Downloding... " + name + counter;
}

}  // namespace logoloft
