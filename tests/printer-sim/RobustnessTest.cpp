// Bad input never crashes the printer: it skips what it cannot parse, logs it, and answers again.
#include <gtest/gtest.h>

#include <random>

#include "tests/printer-sim/PrinterTestSupport.h"

namespace {

// The query sent after every bad input in both tests; a printer that still replies to it with the
// single byte the checks expect is taken as working.
const Bytes kVersionQuery = {0x1D, 0x49, 0x03};

// One malformed stream; `name` is printed with any failing check so that the case can be told
// apart in the loop.
struct BadInput {
  const char* name;
  Bytes bytes;
  // When this is false, the reply on the first connection is not compared; only the log and the
  // answer after reconnecting are checked.
  bool answersOnSameConnection;  // false: the printer is still waiting for the rest of a command
};

// Each case runs the same way: bad bytes, a query on the same connection, a disconnect, then a
// query on a fresh connection that must always be answered.
TEST(PrinterRobustness, BadInputIsSkippedAndThePrinterAnswersAgain) {
  const BadInput cases[] = {
      {"unknown ESC", {0x1B, 0xEE}, true},
      {"unknown GS", {0x1D, 0xEE}, true},
      {"stray control bytes", {0x01, 0x02, 0x03, 0x7F}, true},
      {"FS q image size zero", {0x1C, 0x71, 0x01, 0x00, 0x00, 0x01, 0x00}, true},
      {"GS 8 L longer than the NV memory", {0x1D, 0x38, 0x4C, 0xFF, 0xFF, 0xFF, 0xFF, 0x30, 0x43}, true},
      {"flash download longer than the NV memory", {0x08, 0x5E, 0x37, 0xFF, 0xFF, 0xFF, 0x7F}, true},
      {"GS ( L define with planes that do not fit", {0x1D, 0x28, 0x4C, 0x0B, 0x00, 0x30, 0x43, 0x30, 'A', 'A', 0x01, 0x08, 0x00, 0x08, 0x00, 0x31}, true},
      {"switch write with bad pins", Bytes{0x1D, 0x28, 0x45, 0x0A, 0x00, 0x03, 0x01} + Text("0x0x0x0x"), true},
      {"FS l with a wrong header", {0x1C, 0x6C, 0x00, 0x00}, true},
      {"FS l font longer than the NV memory", {0x1C, 0x6C, 0x64, 0x73, 0x58, 0x06, 0xFF, 0xFF}, true},
      {"ESC g 0 image set longer than the NV memory", Bytes{0x1B, 0x67, 0x00, 0xFF} + Bytes(2 * 255, 0xFF), true},
      {"truncated FS q", {0x1C, 0x71, 0x02, 0x10, 0x00, 0x10, 0x00, 0xFF}, false},
      {"truncated GS ( E", {0x1D, 0x28, 0x45, 0x0A}, false},
  };
  for (const BadInput& c : cases) {
    // A new printer per case, so that a command one case leaves half-read cannot swallow the next
    // case's bytes.
    VirtualPrinter printer;
    printer.Connect(0);
    printer.Receive(c.bytes, 0);
    // The last arguments rise from call to call (0 to 4) through each case.
    const Bytes reply = Ask(printer, kVersionQuery, 1);
    if (c.answersOnSameConnection) {
      EXPECT_EQ(reply, Bytes{0x63}) << c.name;
    }
    // Dropping the connection must also drop a truncated command, which is why the reconnect query
    // below is checked even for the truncated cases.
    printer.Disconnect(2);
    // Every bad input leaves at least one log entry rather than being skipped silently.
    EXPECT_FALSE(printer.Log().empty()) << c.name;
    printer.Connect(3);
    EXPECT_EQ(Ask(printer, kVersionQuery, 4), Bytes{0x63}) << c.name;
  }
}

TEST(PrinterRobustness, RandomStreamsInRandomChunksNeverBreakIt) {
  // A fixed seed, so that every run feeds the same 200 streams and a failing round can be
  // reproduced from its number.
  std::mt19937 random(8);
  for (int round = 0; round < 200; ++round) {
    VirtualPrinter printer;
    // The length is 1 to 600 bytes, because random() % 600 gives 0 to 599 and one is added.
    Bytes noise(1 + random() % 600);
    for (uint8_t& b : noise) b = static_cast<uint8_t>(random());
    // Bias towards command prefixes so that the framing of each family is exercised.
    for (size_t i = 0; i < noise.size(); i += 1 + random() % 8) noise[i] = Bytes{0x1B, 0x1C, 0x1D, 0x08, 0x10}[random() % 5];
    for (size_t at = 0; at < noise.size();) {
      // Pieces are 1 to 64 bytes, cut to what is left; for example, at 590 of 600 with a draw of
      // 40 the piece is 10, so commands are split across Receive calls at random points.
      const size_t piece = std::min(noise.size() - at, static_cast<size_t>(1 + random() % 64));
      // The offset doubles as the rising last argument.
      printer.Receive(noise.data() + at, piece, static_cast<uint32_t>(at));
      at += piece;
    }
    // 1000 lies beyond any offset, which is at most 599, so the arguments keep rising after the
    // noise.
    printer.Disconnect(1000);
    printer.Connect(1001);
    // Only the last reply byte is compared, and ASSERT stops the test at the first round that
    // fails.
    ASSERT_EQ(Ask(printer, kVersionQuery, 1002).back(), 0x63) << "round " << round;
  }
}

}  // namespace
