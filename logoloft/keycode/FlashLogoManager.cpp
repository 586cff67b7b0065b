// The actions of the two-colour flash logo list dialog.
#include "logoloft/keycode/FlashLogoManager.h"

#include "logoloft/catalogue/CommonKeys.h"
#include "logoloft/keycode/KeyCodeManager.h"
#include "logoloft/keycode/NvCommands.h"
#include "logoloft/keycode/NvQueries.h"
#include "logoloft/transfer/StoredLogoPrint.h"
#include "platform/os/MessageBox.h"

namespace logoloft {

ColourRef FlashLogoColour(int number, int storedCount) {
  return number < storedCount ? kStoredLogoColour : kFreeLogoColour;
}

// The namespace qualifier makes the call reach the free CheckFirmware with this channel and false,
// not this member of the same name, which unqualified lookup inside the class would find first.
bool FlashLogoManager::CheckFirmware() { return logoloft::CheckFirmware(channel_, false); }

int FlashLogoManager::StoredCount() const { return ReadImageCount(infPath_); }

// Close runs even after a failed Open, so the channel is left closed before the communication
// error is shown.
bool FlashLogoManager::OpenOrSay() {
  if (channel_.Open()) return true;
  channel_.Close();
  channel_.Messages().Show(kCommunicationErrorText, os::kMbOk);
  return false;
}

bool FlashLogoManager::RemoveAll() {
  if (!OpenOrSay()) return false;
  const bool sent = channel_.Write(FlashDeleteAllCommand());
  channel_.Close();
  if (!sent) {
    channel_.Messages().Show(kFailedToWriteText, os::kMbOk);
    return false;
  }
  // The stored count in NV.inf is reset to 0 only after the delete command went out; a failed
  // write leaves it as it was.
  WriteImageCount(infPath_, 0);
  return true;
}

bool FlashLogoManager::SendLogo(int n, bool header) {
  // With `header` on, a caption that fails to write skips the print command for that logo.
  if (header && !channel_.Write(LogoHeaderBlock(n))) return false;
  return channel_.Write(FlashPrintCommand(static_cast<uint8_t>(n)));
}

bool FlashLogoManager::Print(int n, bool header) {
  if (!OpenOrSay()) return false;
  const bool sent = SendLogo(n, header);
  channel_.Close();
  if (!sent) channel_.Messages().Show(kFailedToWriteText, os::kMbOk);
  return sent;
}

bool FlashLogoManager::PrintAll(bool header) {
  if (!OpenOrSay()) return false;
  bool sent = true;
  // The condition checks `sent`, so the first failed logo stops the loop; all 78 numbers share one
  // opening, closed once after the loop.
  for (int n = 0; n <= kLastFlashLogo && sent; ++n) sent = SendLogo(n, header);
  channel_.Close();
  if (!sent) channel_.Messages().Show(kFailedToWriteText, os::kMbOk);
  return sent;
}

}  // namespace logoloft
