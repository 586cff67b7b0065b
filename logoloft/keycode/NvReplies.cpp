// Collecting and reading the replies of the key-code and flash families.
#include "logoloft/keycode/NvReplies.h"

#include <algorithm>
#include <array>

namespace logoloft {

namespace {

// Each loop runs while failures <= its limit, so block reads stop at the 6th empty read and byte
// reads at the 21st; successful reads do not reset the count.
constexpr int kMaxBlockFailures = 5;
constexpr int kMaxByteFailures = 20;

}  // namespace

Bytes CollectByBlocks(const ReplyReader& read) {
  Bytes reply;
  int failures = 0;
  do {
    std::array<uint8_t, kKeyCodeBlockBuffer> area{};
    const int got = read(area.data(), static_cast<uint32_t>(area.size()));
    if (got <= 0) {
      ++failures;
      continue;
    }
    // This is the space left in the 255-byte reply. For example, with 250 bytes held and a read of
    // 10, only 5 are appended. The loop condition keeps room at 1 or more.
    const size_t room = kKeyCodeBlockBuffer - reply.size();
    reply.insert(reply.end(), area.begin(), area.begin() + std::min(static_cast<size_t>(got), room));
    // The terminator is looked for in the read's own last byte, so a 00h that fell beyond the
    // buffer's end still ends the collection.
    if (area[got - 1] == 0x00) break;
  } while (failures <= kMaxBlockFailures && reply.size() < kKeyCodeBlockBuffer &&
           (reply.empty() || reply.back() != 0x00));
  return reply;
}

Bytes CollectByBytes(const ReplyReader& read) {
  Bytes reply;
  int failures = 0;
  while (failures <= kMaxByteFailures && reply.size() < kKeyCodeByteBuffer &&
         (reply.empty() || reply.back() != 0x00)) {
    uint8_t byte = 0;
    // Any result other than 1 counts as a failure, and the failures add up over the whole reply.
    if (read(&byte, 1) != 1) {
      ++failures;
      continue;
    }
    reply.push_back(byte);
  }
  return reply;
}

KeyCodeList ParseKeyCodeList(const Bytes& reply) {
  KeyCodeList list;
  // Anything shorter than 4 bytes, or without 37h 72h followed by 40h or 41h, stays NotAccepted
  // with no codes.
  if (reply.size() < 4 || reply[0] != 0x37 || reply[1] != 0x72 ||
      (reply[2] != 0x40 && reply[2] != 0x41)) {
    return list;
  }
  if (reply[3] == 0x00) {
    list.status = KeyCodeListStatus::Empty;
    return list;
  }
  list.status = KeyCodeListStatus::Listed;
  // Pairs start at index 3. For 37 72 40 'A' 'B' 'C' 00, "AB" is taken, then 'C' 00 stops the
  // loop, so the list holds one code.
  for (size_t i = 3; i + 1 < reply.size(); i += 2) {
    if (reply[i] == 0x00 || reply[i + 1] == 0x00) break;  // the terminator ends the codes
    list.codes.push_back(std::string{static_cast<char>(reply[i]), static_cast<char>(reply[i + 1])});
  }
  return list;
}

uint32_t ParseRemainingCapacity(const Bytes& reply) {
  if (reply.size() < 2 || reply[0] != 0x37 || reply[1] != 0x31) return 0;
  size_t end = 2;
  while (end < reply.size() && reply[end] != 0x00) ++end;
  // end - 2 is the digit count. For 37 31 '1' '2' '3' 00, end is 5, there are 3 digits and the
  // value is 123. Nine or more digits give 0.
  if (end - 2 > kCapacityDigitsField - 1) return 0;
  uint32_t value = 0;
  // The loop stops at the first non-digit, so "12x" reads 12 and a leading non-digit reads 0.
  // Eight digits at most cannot overflow 32 bits.
  for (size_t i = 2; i < end && reply[i] >= '0' && reply[i] <= '9'; ++i) value = value * 10 + (reply[i] - '0');
  return value;
}

}  // namespace logoloft
