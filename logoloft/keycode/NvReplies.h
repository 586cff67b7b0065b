// Collecting the printer's replies of the key-code and flash families into their fixed buffers,
// and reading them: the key-code list, the remaining capacity and the firmware check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "logoloft/encoders/Bytes.h"

namespace logoloft {

// One read of the connection: the bytes received into `buffer`, at most `count`; 0 for none.
using ReplyReader = std::function<int(uint8_t* buffer, uint32_t count)>;

// The fixed reply buffers.
constexpr size_t kKeyCodeBlockBuffer = 255;  // key-code list collected with block reads
constexpr size_t kKeyCodeByteBuffer = 90;    // key-code list collected with byte reads
constexpr size_t kCapacityDigitsField = 9;   // capacity digits with their terminator
constexpr size_t kFirmwareReplyBuffer = 20;

// Block reads: up to 255 bytes a read until a read ends with 00h, or after 6 empty reads. The reply
// stops at the end of the buffer; what a read brings beyond it is dropped.
Bytes CollectByBlocks(const ReplyReader& read);
// Byte reads: one byte a read until a 00h, or after 21 reads that brought nothing. The reply stops
// at the end of the 90-byte buffer.
Bytes CollectByBytes(const ReplyReader& read);

enum class KeyCodeListStatus { NotAccepted, Empty, Listed };
struct KeyCodeList {
  KeyCodeListStatus status = KeyCodeListStatus::NotAccepted;
  std::vector<std::string> codes;  // "%c%c" of each pair, in reply order
};
// 37h 72h, status 40h or 41h, then key-code pairs up to the 00h: every complete pair is taken, a
// trailing odd byte is not. Fewer than 4 bytes or another head is not accepted.
KeyCodeList ParseKeyCodeList(const Bytes& reply);

// 37h 31h and the capacity in decimal digits up to the 00h. 0 when the head differs, no digit
// leads, or the digits overflow their 9-byte field (more than 8 digits before the 00h).
uint32_t ParseRemainingCapacity(const Bytes& reply);

}  // namespace logoloft
