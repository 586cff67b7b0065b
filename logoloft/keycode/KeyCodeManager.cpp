// The actions of the key-code list dialog on the printer's NV graphics.
#include "logoloft/keycode/KeyCodeManager.h"

#include "logoloft/keycode/NvCommands.h"
#include "logoloft/keycode/NvQueries.h"
#include "platform/os/MessageBox.h"

namespace logoloft {

namespace {

// The pause between the list request and the reading of its reply.
constexpr uint32_t kListSettleMs = 1000;
constexpr const char* kDataWriteErrorText = "ERROR: Data Write Error";

}  // namespace

// Close runs even after a failed Open, so the channel is left closed before the communication
// error is shown.
bool KeyCodeManager::OpenOrSay() {
  if (channel_.Open()) return true;
  channel_.Close();
  channel_.Messages().Show(kCommunicationErrorText, os::kMbOk);
  return false;
}

AddressList KeyCodeManager::GetAddressList() {
  AddressList result;
  // A channel that did not open returns the outcome NotOpened with no codes.
  if (!OpenOrSay()) return result;
  const bool usb = channel_.UsesUsb();
  const KeyCodeListAnswer answer =
      ReadKeyCodeList(channel_, false, kListSettleMs, usb ? ReplyReads::Blocks : ReplyReads::Bytes);
  channel_.Close();
  TransferMessages& messages = channel_.Messages();
  // The checks run in order: a failed write first, with USB and other interfaces showing different
  // texts, then a refusal, then an empty list; only Listed fills `codes`.
  if (!answer.written) {
    result.outcome = AddressListOutcome::WriteFailed;
    messages.Show(usb ? kFailedToWriteText : kDataWriteErrorText, os::kMbOk);
  } else if (answer.list.status == KeyCodeListStatus::NotAccepted) {
    result.outcome = AddressListOutcome::NotAccepted;
    messages.Show("ERROR: Fail to get Image address list!", os::kMbOk);
  } else if (answer.list.status == KeyCodeListStatus::Empty) {
    result.outcome = AddressListOutcome::Empty;
    messages.Show("NOTIFY: Empty NV Image list!", os::kMbOk);
  } else {
    result.outcome = AddressListOutcome::Listed;
    result.codes = answer.list.codes;
  }
  return result;
}

// Each single action has its own opening and closing of the channel.
bool KeyCodeManager::SendOne(const Bytes& bytes, const char* failedText) {
  if (!OpenOrSay()) return false;
  const bool sent = channel_.Write(bytes);
  channel_.Close();
  if (!sent) channel_.Messages().Show(failedText, os::kMbOk);
  return sent;
}

bool KeyCodeManager::Remove(const std::string& code) {
  // Only the first two characters of `code` go into the delete command.
  return SendOne(DeleteKeyCodeCommand(KeyCodeOfText(code)), kFailedToWriteText);
}

bool KeyCodeManager::RemoveAll() { return SendOne(DeleteAllKeyCodesCommand(), kFailedToWriteText); }

bool KeyCodeManager::Print(const std::string& code) {
  return SendOne(PrintKeyCodeCommand(KeyCodeOfText(code)), kFailedToWriteText);
}

bool KeyCodeManager::PrintAll(const std::vector<std::string>& codes) {
  // Every code is printed on one opening; an empty list sends nothing and returns true once the
  // channel has opened.
  if (!OpenOrSay()) return false;
  bool sent = true;
  for (const std::string& code : codes) {
    sent = channel_.Write(PrintKeyCodeCommand(KeyCodeOfText(code)));
    if (!sent) break;
  }
  channel_.Close();
  if (!sent) channel_.Messages().Show(kFailedToWriteText, os::kMbOk);
  return sent;
}

bool KeyCodeManager::PrintCustom(const std::string& text) {
  // The same command as Print; only the failure text differs.
  return SendOne(PrintKeyCodeCommand(KeyCodeOfText(text)), kDataWriteErrorText);
}

}  // namespace logoloft
