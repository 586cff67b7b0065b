// The questions the key-code and two-colour dialogs put to the printer.
#include "logoloft/keycode/NvQueries.h"

#include <array>

#include "logoloft/keycode/NvCommands.h"
#include "platform/os/Clock.h"
#include "platform/os/MessageBox.h"

namespace logoloft {

namespace {

// Only ReadRemainingCapacity uses the two settle times: a TCP channel waits 200 ms before its
// reply is read, and every other interface waits 1000 ms.
constexpr uint32_t kTcpSettleMs = 200;
constexpr uint32_t kLinkSettleMs = 1000;
constexpr uint32_t kUsbFirmwareWaitMs = 200;
constexpr uint32_t kFirmwareWaitMs = 100;
// After the first single-byte read, up to 10 more are tried 100 ms apart, so a check over a
// non-USB interface waits about 1.1 s at most.
constexpr int kFirmwareRetries = 10;

// The lambda holds the channel by reference, so the reader must not outlive it; each reader here
// is used up inside the function that makes it.
ReplyReader ReaderOf(NvChannel& channel) {
  return [&channel](uint8_t* buffer, uint32_t count) { return channel.Read(buffer, count); };
}

bool Send(NvChannel& channel, const Bytes& bytes, bool paced) {
  return paced ? channel.WritePaced(bytes) : channel.Write(bytes);
}

// The first byte of the firmware reply, read as the interface wants it; 0 when none came.
uint8_t FirmwareReplyByte(NvChannel& channel) {
  // The buffer starts zero-filled, so a reply that never arrives leaves reply[0] at 0, which never
  // matches a supported firmware.
  std::array<uint8_t, kFirmwareReplyBuffer> reply{};
  // USB makes one block read into the whole 20-byte buffer and tries once more when it brings
  // nothing; the first byte is returned whether it matches or not.
  if (channel.UsesUsb()) {
    os::Sleep(kUsbFirmwareWaitMs);
    if (channel.Read(reply.data(), static_cast<uint32_t>(reply.size())) <= 0) {
      channel.Read(reply.data(), static_cast<uint32_t>(reply.size()));
    }
    return reply[0];
  }
  os::Sleep(kFirmwareWaitMs);
  channel.Read(reply.data(), 1);
  // Other interfaces read one byte at a time and stop at the first byte equal to
  // kSupportedFirmware; the buffer is cleared before each retry so an earlier wrong byte cannot
  // outlast a read that brings nothing.
  for (int i = 0; i < kFirmwareRetries && reply[0] != kSupportedFirmware; ++i) {
    reply.fill(0);
    os::Sleep(kFirmwareWaitMs);
    channel.Read(reply.data(), 1);
  }
  return reply[0];
}

}  // namespace

KeyCodeListAnswer ReadKeyCodeList(NvChannel& channel, bool paced, uint32_t settleMs, ReplyReads reads) {
  KeyCodeListAnswer answer;
  // The list request goes out only when the initialize command was written; either failure returns
  // written false and the NotAccepted list.
  if (!Send(channel, InitializeCommand(), paced) || !Send(channel, KeyCodeListRequest(), paced)) {
    return answer;
  }
  answer.written = true;
  os::Sleep(settleMs);
  // Block reads collect up to 255 bytes and byte reads up to 90; both end at the 00h terminator.
  const Bytes reply = reads == ReplyReads::Blocks ? CollectByBlocks(ReaderOf(channel))
                                                  : CollectByBytes(ReaderOf(channel));
  answer.list = ParseKeyCodeList(reply);
  return answer;
}

CapacityAnswer ReadRemainingCapacity(NvChannel& channel) {
  CapacityAnswer answer;
  // Close runs even after a failed open, so the channel is left closed on every return path.
  if (!channel.Open()) {
    channel.Close();
    return answer;
  }
  answer.opened = true;
  // Both writes here are paced whatever the dialog chose, unlike ReadKeyCodeList and
  // CheckFirmware.
  if (!channel.WritePaced(InitializeCommand()) || !channel.WritePaced(RemainingCapacityRequest())) {
    channel.Messages().Show("Error : Data Write Error!", os::kMbOk);
    channel.Close();
    return answer;
  }
  os::Sleep(channel.UsesTcp() ? kTcpSettleMs : kLinkSettleMs);
  // A wrong head and a reply with too many digits both give 0, which also stands for no capacity
  // left.
  answer.bytes = ParseRemainingCapacity(CollectByBlocks(ReaderOf(channel)));
  channel.Close();
  return answer;
}

bool CheckFirmware(NvChannel& channel, bool paced) {
  if (!channel.Open()) {
    channel.Close();
    return false;
  }
  if (!Send(channel, FirmwareQuery(), paced)) {
    channel.Messages().Show("ERROR: Failed to write data!", os::kMbOk);
    channel.Close();
    return false;
  }
  // The channel is closed before any message appears.
  const bool supported = FirmwareReplyByte(channel) == kSupportedFirmware;
  channel.Close();
  if (!supported) {
    channel.Messages().Show("This F/W version is not supported!!!\n Please update printer F/W!!", os::kMbOk);
  }
  return supported;
}

}  // namespace logoloft
