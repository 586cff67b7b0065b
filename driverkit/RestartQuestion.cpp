// The restart question of the installer and the uninstaller.
#include "driverkit/RestartQuestion.h"

#include "platform/os/MessageBox.h"

namespace driverkit {

bool AskRestart(const char* caption) {
  const char* text =
      "Restart the computer can take effect.\nPlease restart the computer."
      "\n\n[Yes] I want to restart my computer now.\n[No] I will restart my computer later.";
  return os::MessageBoxA(nullptr, text, caption, os::kMbYesNo | os::kMbIconQuestion) == os::kIdYes;
}

}  // namespace driverkit
