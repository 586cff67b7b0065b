// The replies of the key-code and flash families: collecting them into their fixed buffers and
// reading the key-code list and the remaining capacity.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "logoloft/keycode/NvCommands.h"
#include "logoloft/keycode/NvReplies.h"

using namespace logoloft;

namespace {

// Hands out the scripted reads in turn; an empty one (or none left) is a read that brought nothing.
struct ScriptedReads {
  // A read that brings nothing is an empty entry; once the queue runs out, every further call also
  // brings nothing.
  std::deque<Bytes> reads;
  // Every call is counted, empty ones too, so tests can check how many tries a collector made
  // before it gave up.
  int calls = 0;
  ReplyReader Reader() {
    // Each call copies at most count bytes of the next scripted read and drops the rest of that
    // read instead of keeping it for the next call.
    return [this](uint8_t* buffer, uint32_t count) {
      ++calls;
      if (reads.empty()) return 0;
      Bytes next = reads.front();
      reads.pop_front();
      const uint32_t n = next.size() < count ? static_cast<uint32_t>(next.size()) : count;
      std::copy(next.begin(), next.begin() + n, buffer);
      return static_cast<int>(n);
    };
  }
};

Bytes Repeated(size_t count, uint8_t value) { return Bytes(count, value); }

TEST(NvReplies, KeyCodeListReplies) {
  struct Case {
    const char* what;
    Bytes reply;
    KeyCodeListStatus status;
    std::vector<std::string> codes;
  };
  // The full reply is 3 head bytes and 126 two-character codes, 3 + 252 = 255 bytes.
  Bytes full = {0x37, 0x72, 0x41};
  for (int i = 0; i < 126; ++i) {
    full.push_back('A');
    full.push_back(static_cast<uint8_t>('0' + i % 10));
  }  // 255 bytes without a 00h
  // An odd trailing byte is dropped, an unknown status or a three-byte reply with no 00h is
  // NotAccepted, and so is a reply with the capacity head.
  const std::vector<Case> cases = {
      {"two codes", {0x37, 0x72, 0x40, 0x41, 0x42, 0x43, 0x44, 0x00}, KeyCodeListStatus::Listed, {"AB", "CD"}},
      {"status 41h", {0x37, 0x72, 0x41, 0x30, 0x31, 0x00}, KeyCodeListStatus::Listed, {"01"}},
      {"empty list", {0x37, 0x72, 0x40, 0x00}, KeyCodeListStatus::Empty, {}},
      {"odd trailing byte", {0x37, 0x72, 0x40, 0x41, 0x42, 0x43, 0x00}, KeyCodeListStatus::Listed, {"AB"}},
      {"unknown status", {0x37, 0x72, 0x42, 0x41, 0x42, 0x00}, KeyCodeListStatus::NotAccepted, {}},
      {"three bytes", {0x37, 0x72, 0x40}, KeyCodeListStatus::NotAccepted, {}},
      {"capacity head", {0x37, 0x31, 0x40, 0x00}, KeyCodeListStatus::NotAccepted, {}},
      {"nothing", {}, KeyCodeListStatus::NotAccepted, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const KeyCodeList list = ParseKeyCodeList(c.reply);
    EXPECT_EQ(list.status, c.status);
    EXPECT_EQ(list.codes, c.codes);
  }
  const KeyCodeList filled = ParseKeyCodeList(full);
  EXPECT_EQ(filled.status, KeyCodeListStatus::Listed);
  ASSERT_EQ(filled.codes.size(), 126u);
  // The last code is the one for i = 125, so 'A' followed by '0' + 125 % 10 = '5'.
  EXPECT_EQ(filled.codes.back(), "A5");
}

TEST(NvReplies, RemainingCapacityReplies) {
  struct Case {
    const char* what;
    Bytes reply;
    uint32_t bytes;
  };
  // Digits are read up to the first non-digit, so "12x9" gives 12. Eight digits fit the field, but
  // nine give 0, and so does a reply with no digit or one that is too short.
  const std::vector<Case> cases = {
      {"262144", {0x37, 0x31, '2', '6', '2', '1', '4', '4', 0x00}, 262144},
      {"wrong head", {0x37, 0x30, '2', '6', 0x00}, 0},
      {"digits then junk", {0x37, 0x31, '1', '2', 'x', '9', 0x00}, 12},
      {"eight digits fill the field", {0x37, 0x31, '9', '9', '9', '9', '9', '9', '9', '9', 0x00}, 99999999},
      {"nine digits overflow it", {0x37, 0x31, '1', '2', '3', '4', '5', '6', '7', '8', '9', 0x00}, 0},
      {"no digit", {0x37, 0x31, 0x00}, 0},
      {"too short", {0x37}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ParseRemainingCapacity(c.reply), c.bytes);
  }
}

TEST(NvReplies, BlockReadsStopAtTheTerminatorAfterSixEmptyReadsOrAtTheBufferEnd) {
  ScriptedReads split;
  split.reads = {{0x37, 0x72}, {}, {0x40, 0x41, 0x42, 0x00}, {0x99}};
  // The empty second read does not end the collection. The third read brings the 00h, so
  // collection stops there and the fourth read is never asked for.
  EXPECT_EQ(CollectByBlocks(split.Reader()), (Bytes{0x37, 0x72, 0x40, 0x41, 0x42, 0x00}));
  EXPECT_EQ(split.calls, 3);

  ScriptedReads silent;
  // Six reads in a row that bring nothing end the collection with an empty result.
  EXPECT_TRUE(CollectByBlocks(silent.Reader()).empty());
  EXPECT_EQ(silent.calls, 6);

  ScriptedReads endless;
  for (int i = 0; i < 5; ++i) endless.reads.push_back(Repeated(100, 'A'));
  // Two 100-byte reads do not fill the buffer and the third does, so collection stops at exactly
  // kKeyCodeBlockBuffer bytes.
  const Bytes kept = CollectByBlocks(endless.Reader());
  EXPECT_EQ(kept.size(), kKeyCodeBlockBuffer);
  EXPECT_EQ(endless.calls, 3);
}

TEST(NvReplies, ByteReadsStopAtTheTerminatorAfterTwentyOneEmptyReadsOrAtTheBufferEnd) {
  ScriptedReads reply;
  reply.reads = {{0x37}, {}, {0x72}, {0x40}, {0x00}, {0x55}};
  // Each call hands over one byte and the empty read is skipped. Collection stops at 00h, so 0x55
  // is left unread.
  EXPECT_EQ(CollectByBytes(reply.Reader()), (Bytes{0x37, 0x72, 0x40, 0x00}));

  ScriptedReads silent;
  EXPECT_TRUE(CollectByBytes(silent.Reader()).empty());
  // Byte collection tries 21 times before it gives up on a silent printer.
  EXPECT_EQ(silent.calls, 21);

  ScriptedReads endless;
  for (int i = 0; i < 200; ++i) endless.reads.push_back({'A'});
  // With no 00h ever sent, the result is cut at kKeyCodeByteBuffer bytes even though 200 bytes are
  // on offer.
  EXPECT_EQ(CollectByBytes(endless.Reader()).size(), kKeyCodeByteBuffer);
}

// A one-character key code is padded with 00h, and a flash download header for number 256 is
// refused as nullopt rather than framed.
TEST(NvCommands, FramesAndCodes) {
  EXPECT_EQ(PrintKeyCodeCommand(KeyCodeOfText("A0")),
            (Bytes{0x1D, 0x28, 0x4C, 0x06, 0x00, 0x30, 0x45, 0x41, 0x30, 0x01, 0x01}));
  EXPECT_EQ(KeyCodeOfText("7"), (KeyCode{'7', 0x00}));
  EXPECT_EQ(*FlashDownloadHeader(2, 300), (Bytes{0x08, 0x5E, 0x37, 0x2E, 0x01, 0x00, 0x00, 0x43, 0x02}));
  EXPECT_FALSE(FlashDownloadHeader(256, 10).has_value());
  EXPECT_EQ(FlashPrintCommand(5), (Bytes{0x08, 0x5E, 0x4C, 0x04, 0x00, 0x45, 0x05, 0x01, 0x01}));
}

}  // namespace
