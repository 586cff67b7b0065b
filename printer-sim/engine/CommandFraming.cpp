// Command lengths of the printer family's command set.
#include "printer-sim/engine/CommandFraming.h"

namespace {

// Largest body a download command may declare: more than any NV memory of the family holds.
constexpr uint32_t kMaxDeclaredBody = 4u * 1024u * 1024u;
// FS q limits per image: 1023 bytes across, 288 bytes down.
constexpr int kMaxNvBitImageX = 1023;
constexpr int kMaxNvBitImageY = 288;

// Complete carries the command's full length. NeedMore carries 0 and means the bytes so far may
// still become a command. Invalid carries how many bytes were judged and why.
Frame Complete(size_t length) { return Frame{FrameStatus::Complete, length, {}}; }
Frame NeedMore() { return Frame{FrameStatus::NeedMore, 0, {}}; }
Frame Invalid(size_t length, std::string why) { return Frame{FrameStatus::Invalid, length, std::move(why)}; }

// Low byte first: bytes 10h 02h give 0210h, which is 528.
uint32_t Le16(const uint8_t* p) { return p[0] | (p[1] << 8); }
// p[3] is widened before the shift by 24. As an int, a byte of 80h or more would shift into the
// sign bit.
uint32_t Le32(const uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// A command of fixed length: complete once that many bytes are there.
Frame Fixed(size_t length, size_t count) { return count >= length ? Complete(length) : NeedMore(); }

// Commands of the form prefix pL pH body (GS ( x, FS ( x): `head` bytes before pL.
Frame WithLength16(const uint8_t* d, size_t count, size_t head) {
  if (count < head + 2) return NeedMore();
  // Body length counts from after pL pH; GS ( with head 3 and pL=3, pH=0 is 3+2+3 = 8 bytes.
  return Fixed(head + 2 + Le16(d + head), count);
}

Frame FrameEscG(const uint8_t* d, size_t count) {
  if (count < 3) return NeedMore();
  if (d[2] != 0) return Complete(3);  // ESC g n: print
  if (count < 4) return NeedMore();
  // With 0 as its first parameter, the next byte counts the images. A table of two-byte lengths,
  // high byte first, follows.
  const size_t n = d[3];
  const size_t table = 4;
  // The whole table must be there before the lengths can be summed.
  if (count < table + 2 * n) return NeedMore();
  size_t body = 0;
  // With n=2 and entries 00 10 and 00 20, body is 16+32 = 48, so the command is 4+4+48 = 56 bytes.
  for (size_t i = 0; i < n; ++i) body += (d[table + 2 * i] << 8) | d[table + 2 * i + 1];
  if (body > kMaxDeclaredBody) return Invalid(table + 2 * n, "ESC g 0 image set does not fit the NV memory");
  return Fixed(table + 2 * n + body, count);
}

Frame FrameBitImage(const uint8_t* d, size_t count) {
  if (count < 5) return NeedMore();
  const uint8_t m = d[2];
  // Only modes 0, 1, 32 and 33 are accepted; any other mode is refused after the three bytes
  // judged.
  if (m != 0 && m != 1 && m != 32 && m != 33) return Invalid(3, "ESC * with an unknown mode");
  const size_t columns = Le16(d + 3);
  // Modes 32 and 33 take three bytes per column, modes 0 and 1 one. m=33 with nL=0 and nH=1 is 256
  // columns, which makes 5+768 = 773 bytes.
  return Fixed(5 + columns * (m >= 32 ? 3 : 1), count);
}

Frame FrameEsc(const uint8_t* d, size_t count) {
  if (count < 2) return NeedMore();
  switch (d[1]) {
    case '@': case '2': case '<': case 'i': case 'm':
      // These stand alone with no parameter.
      return Complete(2);
    case '!': case 'E': case '-': case 'a': case '3': case 't': case 'J': case 'd': case '=':
    case 'r': case 'M': case 'G': case 'V': case '{': case 'R': case ' ': case 'U': case 'e':
      // These take one parameter byte.
      return Fixed(3, count);
    case '$': case '\\':
      return Fixed(4, count);
    case 'p':
      return Fixed(5, count);
    case 'g':
      return FrameEscG(d, count);
    case '*':
      return FrameBitImage(d, count);
    default:
      return Invalid(2, "unknown ESC command");
  }
}

Frame FrameGs8(const uint8_t* d, size_t count) {
  if (count < 3) return NeedMore();
  if (d[2] != 'L') return Invalid(3, "unknown GS 8 command");
  if (count < 7) return NeedMore();
  // The length is the four bytes 3 to 6, low byte first, and the body follows them.
  const uint32_t body = Le32(d + 3);
  // Checking it first refuses a huge declared length outright instead of waiting for bytes that
  // would never fit.
  if (body > kMaxDeclaredBody) return Invalid(7, "GS 8 L length does not fit the NV memory");
  return Fixed(7 + body, count);
}

Frame FrameGsV(const uint8_t* d, size_t count) {
  if (count < 3) return NeedMore();
  const uint8_t m = d[2];
  // These modes cut without a feed amount.
  if (m == 0 || m == 1 || m == 48 || m == 49) return Complete(3);
  // These modes carry one feed byte after the mode.
  if (m == 65 || m == 66) return Fixed(4, count);
  return Invalid(3, "GS V with an unknown mode");
}

Frame FrameGs(const uint8_t* d, size_t count) {
  if (count < 2) return NeedMore();
  switch (d[1]) {
    case '(':
      // GS ( has a function byte at offset 2, then pL pH.
      return WithLength16(d, count, 3);
    case '8':
      return FrameGs8(d, count);
    case 'V':
      return FrameGsV(d, count);
    case 'I': case 'a': case '!': case 'B': case 'H': case 'h': case 'w': case 'f': case 'r':
    case '/':
      return Fixed(3, count);
    case 'L': case 'W': case 'P':
      return Fixed(4, count);
    default:
      return Invalid(2, "unknown GS command");
  }
}

// FS q n is followed by n images, each a four-byte header of x and y, low byte first, and then
// 8·x·y data bytes.
Frame FrameFsQ(const uint8_t* d, size_t count) {
  if (count < 3) return NeedMore();
  size_t at = 3;
  uint64_t total = 0;
  for (int image = 0; image < d[2]; ++image) {
    // The next header lies past the previous image's data, so reaching it also waits for that data
    // to arrive.
    if (count < at + 4) return NeedMore();
    const int x = static_cast<int>(Le16(d + at));
    const int y = static_cast<int>(Le16(d + at + 2));
    if (x < 1 || y < 1 || x > kMaxNvBitImageX || y > kMaxNvBitImageY) {
      return Invalid(at + 4, "FS q image size out of range");
    }
    // x=2 and y=3 give 48 data bytes, so a single such image frames as 3+4+48 = 55 bytes.
    const size_t data = static_cast<size_t>(8) * x * y;
    total += data;
    // The running total is 64 bits wide and is checked after each image, so the sum of many images
    // cannot wrap.
    if (total > kMaxDeclaredBody) return Invalid(at + 4, "FS q images do not fit the NV memory");
    at += 4 + data;
  }
  return Fixed(at, count);
}

Frame FrameFontDownload(const uint8_t* d, size_t count) {
  static const uint8_t kMagic[] = {0x1C, 0x6C, 0x64, 0x73, 0x58, 0x06};
  const size_t check = count < sizeof(kMagic) ? count : sizeof(kMagic);
  // Bytes from 2 up to the header's length are compared as soon as each arrives, so a wrong byte
  // is refused without waiting for the rest.
  for (size_t i = 2; i < check; ++i) {
    if (d[i] != kMagic[i]) return Invalid(i, "FS l without the font image header");
  }
  if (count < 8) return NeedMore();
  // The block count is the pair at bytes 6 and 7, low byte first. Each block is 256 bytes after a
  // 15-byte head, so 2 blocks give 527 bytes.
  const size_t blocks = Le16(d + 6);
  if (256 * blocks > kMaxDeclaredBody) return Invalid(8, "FS l font image does not fit the NV memory");
  return Fixed(15 + 256 * blocks, count);
}

Frame FrameFs(const uint8_t* d, size_t count) {
  if (count < 2) return NeedMore();
  switch (d[1]) {
    case 'q':
      return FrameFsQ(d, count);
    case 'p':
      return Fixed(4, count);
    case 'l':
      return FrameFontDownload(d, count);
    case '(':
      return WithLength16(d, count, 3);
    case '&': case '.':
      // These two stand alone.
      return Complete(2);
    case '!': case '-': case 'W': case 'C':
      return Fixed(3, count);
    case 'S':
      return Fixed(4, count);
    default:
      return Invalid(2, "unknown FS command");
  }
}

// The vendor family starting 08h: flash logos, power save and printouts.
Frame FrameVendor(const uint8_t* d, size_t count) {
  if (count < 2) return NeedMore();
  // 08 39 is always four bytes long.
  if (d[1] == 0x39) return Fixed(4, count);
  // Any other second byte than 5Eh is refused, with only the first byte judged.
  if (d[1] != 0x5E) return Invalid(1, "stray 08h");
  if (count < 3) return NeedMore();
  switch (d[2]) {
    case 0x37: {
      if (count < 7) return NeedMore();
      // Flash logo download: a four-byte length at bytes 3 to 6, so the command is 7 bytes plus
      // the body.
      const uint32_t body = Le32(d + 3);
      if (body > kMaxDeclaredBody) return Invalid(7, "flash logo download length does not fit");
      return Fixed(7 + body, count);
    }
    case 0x4C:
      if (count < 6) return NeedMore();
      // Delete-all carries no parameters after its function byte, whatever its length says.
      if (d[5] == 0x41) return Complete(6);
      // Otherwise the two-byte length at bytes 3 and 4 counts from byte 5, so a length of 4 gives
      // 9 bytes.
      return Fixed(5 + Le16(d + 3), count);
    case 0x50:
      if (count < 4) return NeedMore();
      // Function 31h stops at its function byte. Function 30h carries two more bytes.
      if (d[3] == 0x31) return Complete(4);
      if (d[3] == 0x30) return Fixed(6, count);
      return Invalid(4, "unknown power save function");
    default:
      return Invalid(3, "unknown 08 5E command");
  }
}

Frame FrameDle(const uint8_t* d, size_t count) {
  if (count < 2) return NeedMore();
  // DLE 04 and DLE 05 take one parameter, and DLE 14 takes three.
  if (d[1] == 0x04 || d[1] == 0x05) return Fixed(3, count);
  if (d[1] == 0x14) return Fixed(5, count);
  return Invalid(1, "stray DLE");
}

}  // namespace

// Only the command at the start of data is framed, and count 0 is always NeedMore.
Frame FrameCommand(const uint8_t* data, size_t count) {
  if (count == 0) return NeedMore();
  switch (data[0]) {
    case 0x1B: return FrameEsc(data, count);
    case 0x1D: return FrameGs(data, count);
    case 0x1C: return FrameFs(data, count);
    case 0x08: return FrameVendor(data, count);
    case 0x10: return FrameDle(data, count);
    case 0x00: case 0x06: case 0x09: case 0x0A: case 0x0C: case 0x0D: case 0x15: case 0x18:
      // These control bytes are one byte each.
      return Complete(1);
    default:
      // Any other byte below 20h is refused. Bytes from 20h up are each one character of text.
      if (data[0] < 0x20) return Invalid(1, "unknown control byte");
      return Complete(1);
  }
}
