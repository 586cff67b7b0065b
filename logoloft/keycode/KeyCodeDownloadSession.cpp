// The key-code download dialog's work.
#include "logoloft/keycode/KeyCodeDownloadSession.h"

#include <utility>

#include "logoloft/download/KeyCodes.h"
#include "logoloft/download/ModelTypes.h"
#include "logoloft/keycode/NvCommands.h"
#include "logoloft/keycode/NvPacing.h"
#include "logoloft/keycode/NvQueries.h"
#include "platform/os/Clock.h"
#include "platform/os/MessageBox.h"

namespace logoloft {

namespace {

// Pauses in milliseconds: the used-code list is read 200 ms after its request over TCP and 1000 ms
// after it on other links.
constexpr uint32_t kTcpListSettleMs = 200;
constexpr uint32_t kLinkListSettleMs = 1000;
constexpr uint32_t kTcpDeleteSettleMs = 500;
// Waits after delete-all: 500 ms over TCP, 5000 ms on other links, 3000 ms before a typed-code
// download over USB; after a TCP download, 1000 ms per entry.
constexpr uint32_t kDeleteSettleMs = 5000;
constexpr uint32_t kUsbUserDeleteSettleMs = 3000;
constexpr uint32_t kTcpSettlePerLogoMs = 1000;

}  // namespace

KeyCodeDownloadSession::KeyCodeDownloadSession(std::vector<DownloadItem> items, NvTarget target,
                                               TransferMessages& messages, NvDownloadView& view)
    : items_(std::move(items)), channel_(std::move(target), messages), view_(view) {}

void KeyCodeDownloadSession::SetFreeMemory(int32_t bytes) {
  freeMemory_ = bytes;
  view_.ShowFreeMemory(bytes);
}

void KeyCodeDownloadSession::Open() {
  // These models answer nothing over USB, so the full capacity is shown and the channel is never
  // opened.
  if (channel_.UsesUsb() && IsSilentUsbModel(channel_.Target().modelName)) {
    SetFreeMemory(kFullNvGraphicsMemory);
    return;
  }
  ReadUsedCodes();
  const CapacityAnswer capacity = ReadRemainingCapacity(channel_);
  // When the capacity query could not open the channel, the full 262144 bytes are shown instead.
  SetFreeMemory(capacity.opened ? static_cast<int32_t>(capacity.bytes) : kFullNvGraphicsMemory);
}

void KeyCodeDownloadSession::ReadUsedCodes() {
  // The list is emptied and shown first, so a failed open or an unlisted answer leaves an empty
  // list in view rather than the previous codes.
  usedCodes_.clear();
  view_.ShowUsedCodes(usedCodes_);
  if (!channel_.Open()) {
    channel_.Close();
    return;
  }
  const KeyCodeListAnswer answer = ReadKeyCodeList(
      channel_, true, channel_.UsesTcp() ? kTcpListSettleMs : kLinkListSettleMs, ReplyReads::Blocks);
  channel_.Close();
  // Only a Listed answer replaces the codes; any other status keeps the emptied list.
  if (answer.list.status != KeyCodeListStatus::Listed) return;
  usedCodes_ = answer.list.codes;
  view_.ShowUsedCodes(usedCodes_);
}

void KeyCodeDownloadSession::GetAddress() {
  if (channel_.UsesUsb() && IsSilentUsbModel(channel_.Target().modelName)) {
    channel_.Messages().Show("If it is USB I/F, it dosen't support this function!", os::kMbOk);
    return;
  }
  ReadUsedCodes();
}

bool KeyCodeDownloadSession::DeleteAddress() {
  if (!channel_.Open()) {
    channel_.Close();
    return false;
  }
  const bool sent = channel_.WritePaced(DeleteAllKeyCodesCommand());
  channel_.Messages().Show(sent ? "Completed printer flash memory delete!\r\nWait a few minute!"
                                : "Data Write Error",
                           os::kMbOk);
  channel_.Close();
  return sent;
}

bool KeyCodeDownloadSession::BeginDownload() {
  // Each entry is worth 10 progress units: with 3 entries the range is 30 and the position moves
  // to 10, 20, 30 as each is sent.
  view_.SetProgressRange(10 * static_cast<int>(items_.size()));
  view_.SetProgressPos(0);
  // Free memory starts each download at the full 262144 bytes and drops by each entry's size as it
  // goes out.
  SetFreeMemory(kFullNvGraphicsMemory);
  view_.EnableControls(false);
  if (channel_.Open()) return true;
  channel_.Close();
  // The controls were disabled just above, so a failed open enables them again before returning.
  view_.EnableControls(true);
  return false;
}

void KeyCodeDownloadSession::EndEarly(const char* text) {
  if (text != nullptr) channel_.Messages().Show(text, os::kMbOk);
  channel_.Close();
  view_.EnableControls(true);
}

bool KeyCodeDownloadSession::SendEntries(
    const std::function<std::optional<KeyCode>(size_t index)>& codeFor) {
  if (items_.empty()) {
    EndEarly(kImageListErrorText);
    return false;
  }
  for (size_t i = 0; i < items_.size(); ++i) {
    // Over USB the channel is closed and opened again before every entry, so each entry goes out
    // on its own opening.
    if (channel_.UsesUsb()) {
      channel_.Close();
      if (!channel_.Open()) {
        EndEarly(nullptr);
        return false;
      }
    }
    DownloadItem& item = items_[i];
    // The key code takes two bytes at kKeyCodeOffset, so an entry shorter than that is refused
    // before anything is written into it.
    if (item.data.size() < kKeyCodeOffset + 2) {
      EndEarly(kImageListErrorText);
      return false;
    }
    const std::optional<KeyCode> code = codeFor(i);
    // The asker has already called EndEarly with its own message, so nothing more is shown or
    // closed here.
    if (!code) return false;  // the asker has ended the download
    // The code is written into the session's own copy of the entry, so Items() shows it after the
    // download.
    WriteKeyCode(item.data, *code);
    if (!channel_.WritePaced(item.data, &view_)) {
      EndEarly(kImageWriteErrorText);
      return false;
    }
    view_.ShowProgressText(DownloadProgressText(item.name, i, items_.size()));
    view_.SetProgressPos(10 * static_cast<int>(i + 1));
    // For example 262144 minus a 10000-byte entry gives 252144.
    SetFreeMemory(freeMemory_ - item.size);
  }
  return true;
}

void KeyCodeDownloadSession::FinishDownload() {
  channel_.Close();
  // Over TCP the session waits 1000 ms per entry, 5 seconds for 5 entries, before the list is read
  // again.
  if (channel_.UsesTcp()) os::Sleep(static_cast<uint32_t>(items_.size()) * kTcpSettlePerLogoMs);
  if (!channel_.UsesUsb()) GetAddress();
  channel_.Messages().Show(kDownloadFinishedText, os::kMbOk | os::kMbIconExclamation);
  view_.EnableControls(true);
}

bool KeyCodeDownloadSession::AutoDownload() {
  // The download goes on whatever DeleteAddress returned, after the interface's settle pause.
  DeleteAddress();
  os::Sleep(channel_.UsesTcp() ? kTcpDeleteSettleMs : kDeleteSettleMs);
  if (!BeginDownload()) return false;
  const bool sent = SendEntries([this](size_t index) -> std::optional<KeyCode> {
    const std::optional<KeyCode> code = AutomaticKeyCode(index);
    // When no automatic code exists for the index the lambda ends the download itself, so
    // SendEntries returns false without a second message.
    if (!code) EndEarly(kImageListErrorText);
    return code;
  });
  if (sent) FinishDownload();
  return sent;
}

bool KeyCodeDownloadSession::UserDefinedDownload(const KeyCodeAsker& ask) {
  // Only over USB are all graphics deleted before a typed-code download; other links keep what is
  // stored.
  if (channel_.UsesUsb()) {
    DeleteAddress();
    os::Sleep(kUsbUserDeleteSettleMs);
  }
  if (!BeginDownload()) return false;
  const bool sent = SendEntries([&](size_t index) -> std::optional<KeyCode> {
    // The asker is given the used codes as last read, to choose from or avoid.
    const std::optional<std::string> typed = ask(index, usedCodes_);
    if (!typed) {
      EndEarly("Cancel to download image!");
      return std::nullopt;
    }
    // Only the first two typed characters become the code.
    return KeyCodeOfText(*typed);
  });
  if (sent) FinishDownload();
  return sent;
}

bool KeyCodeDownloadSession::SaveFile(const std::string& path) {
  // No channel is opened; the entries are written to the file as the session holds them.
  return SaveNvPrnFile(path, kModelTypeKeyCode, items_, channel_.Messages());
}

}  // namespace logoloft
