// The command bytes of the key-code NV graphics family and of the two-colour flash logo family.
#include "logoloft/keycode/NvCommands.h"

#include <cstdint>
#include <string>

namespace logoloft {

Bytes InitializeCommand() { return {0x1B, 0x40}; }

Bytes KeyCodeListRequest() { return {0x1D, 0x28, 0x4C, 0x04, 0x00, 0x30, 0x40, 0x4B, 0x43}; }

Bytes RemainingCapacityRequest() { return {0x1D, 0x28, 0x4C, 0x02, 0x00, 0x30, 0x33}; }

Bytes DeleteKeyCodeCommand(KeyCode code) {
  // The code's two bytes close the command in the order held.
  return {0x1D, 0x28, 0x4C, 0x04, 0x00, 0x30, 0x42, code[0], code[1]};
}

Bytes DeleteAllKeyCodesCommand() { return {0x1D, 0x28, 0x4C, 0x05, 0x00, 0x30, 0x41, 0x43, 0x4C, 0x52}; }

Bytes PrintKeyCodeCommand(KeyCode code) {
  return {0x1D, 0x28, 0x4C, 0x06, 0x00, 0x30, 0x45, code[0], code[1], 0x01, 0x01};
}

Bytes FirmwareQuery() { return {0x1B, 0x40, 0x1B, 0x3D, 0x01, 0x1D, 0x61, 0x00, 0x1D, 0x49, 0x03}; }

Bytes FlashDeleteAllCommand() { return {0x08, 0x5E, 0x4C, 0x05, 0x00, 0x41}; }

Bytes FlashPrintCommand(uint8_t n) { return {0x08, 0x5E, 0x4C, 0x04, 0x00, 0x45, n, 0x01, 0x01}; }

EncodedBytes FlashDownloadHeader(size_t count, size_t blockBytes) {
  // The length adds 2 to the block bytes for the 43h and the count byte; the checks keep the count
  // within one byte and that sum within 32 bits.
  if (count > 0xFF || blockBytes > 0xFFFFFFFFu - 2) return std::nullopt;
  const uint32_t length = static_cast<uint32_t>(blockBytes + 2);
  // The length goes out low byte first: 1000 block bytes give 1002, 0x3EA, sent as EA 03 00 00.
  return Bytes{0x08, 0x5E, 0x37,
               static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
               static_cast<uint8_t>(length >> 16), static_cast<uint8_t>(length >> 24),
               0x43, static_cast<uint8_t>(count)};
}

KeyCode KeyCodeOfText(const std::string& text) {
  KeyCode code{0x00, 0x00};
  // At most two characters are copied: "A" gives 'A' then 00h, and "ABC" gives 'A' 'B'.
  for (size_t i = 0; i < code.size() && i < text.size(); ++i) code[i] = static_cast<uint8_t>(text[i]);
  return code;
}

}  // namespace logoloft
