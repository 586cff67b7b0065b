// The read idioms of the user setting protocol over the printer link.
#include "pinset/protocol/SettingChannel.h"

#include <algorithm>

#include "platform/os/Clock.h"

namespace pinset {
namespace {

// Every read of the protocol passes this as the link's time-out.
constexpr uint32_t kReadTimeoutMs = 1000;

}  // namespace

// Every read below picks its idiom from this. Any link kind other than serial or parallel, USB
// included, reads in blocks.
bool SettingChannel::ByteWise() const {
  const printerlink::LinkKind kind = link_.Kind();
  return kind == printerlink::LinkKind::Serial || kind == printerlink::LinkKind::Parallel;
}

int SettingChannel::Send(const Bytes& command) {
  return link_.Write(command.data(), static_cast<uint32_t>(command.size()));
}

std::optional<uint8_t> SettingChannel::ReadOneNow() {
  uint8_t byte = 0;
  // A link result of zero or less, a time-out or an error, becomes nothing, so callers see silence
  // rather than the initial 0 byte.
  if (link_.Read(&byte, 1, kReadTimeoutMs) <= 0) return std::nullopt;
  return byte;
}

std::optional<uint8_t> SettingChannel::ByteRead() {
  os::Sleep(100);
  return ReadOneNow();
}

Bytes SettingChannel::ReadNow(size_t count) {
  Bytes bytes(count);
  const int got = link_.Read(bytes.data(), static_cast<uint32_t>(count), kReadTimeoutMs);
  // Shrinks the buffer to what arrived, so a failed read returns an empty block rather than
  // zero-filled bytes.
  bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return bytes;
}

Bytes SettingChannel::WaitAndRead(size_t count) {
  os::Sleep(100);
  return ReadNow(count);
}

Bytes SettingChannel::BlockRead(size_t count) {
  os::Sleep(200);
  Bytes bytes(count);
  int got = link_.Read(bytes.data(), static_cast<uint32_t>(count), kReadTimeoutMs);
  // Only a read that brought nothing is repeated, into the same buffer. That makes at most two
  // reads, each with the 1000 ms time-out.
  if (got <= 0) got = link_.Read(bytes.data(), static_cast<uint32_t>(count), kReadTimeoutMs);
  bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return bytes;
}

void SettingChannel::DrainFiveReads() {
  for (int i = 0; i < 5; ++i) ByteRead();
}

void SettingChannel::DrainUntilQuiet() {
  int emptyInARow = 0;
  for (int reads = 0; reads < kDrainReadLimit && emptyInARow < 5; ++reads) {
    os::Sleep(50);
    const std::optional<uint8_t> byte = ReadOneNow();
    // A 00h counts as an empty read, like a missing byte. Any other byte resets the run, so a
    // printer that keeps sending is stopped only by kDrainReadLimit.
    emptyInARow = (!byte || *byte == 0x00) ? emptyInARow + 1 : 0;
  }
}

std::string SettingChannel::ReadText(size_t blockSize) {
  if (!ByteWise()) return TextOfBlock(BlockRead(blockSize));
  std::string text;
  while (text.size() < kTextLimit) {
    const std::optional<uint8_t> byte = ByteRead();
    if (!byte || *byte == 0x00) break;
    // Dropped 5Fh bytes do not grow the text, so they do not count toward kTextLimit.
    if (*byte != 0x5F) text.push_back(static_cast<char>(*byte));
  }
  return text;
}

std::string TextOfBlock(const Bytes& block) {
  if (block.size() < 2) return std::string();
  // Byte 0 is skipped, so a block {xx, 'A', 'B', 00h, ...} gives "AB". With no 00h the text runs
  // to the end of the block.
  const auto end = std::find(block.begin() + 1, block.end(), 0x00);
  return std::string(block.begin() + 1, end);
}

}  // namespace pinset
