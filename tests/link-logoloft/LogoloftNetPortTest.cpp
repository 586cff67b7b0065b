// The Logoloft dialogs' TCP connection: its message boxes, piece-by-piece sends, reads and reopening.
#include "link/NetPort.h"

#include <gtest/gtest.h>

#include "platform/os/MessageBox.h"
#include "tests/fixtures/ScriptedPeer.h"

namespace {

// port_ targets kPrinterIp:kPrinterPort and is built once per test. Tests open, close and reopen
// it as they need.
class LogoloftNetPortTest : public LinkTest {
 protected:
  printerlink::NetPort port_{kPrinterIp, kPrinterPort};
};

// Each failure shows exactly one box: first when the socket cannot be created, then when no
// listener answers the connect. No socket stays open, and once a listener exists a successful Open
// adds no third box.
TEST_F(LogoloftNetPortTest, RefusedConnectionShowsTheApplicationBox) {
  sim::FailSocketCreation(true);
  EXPECT_FALSE(port_.Open());
  sim::FailSocketCreation(false);
  EXPECT_FALSE(port_.Open());
  EXPECT_FALSE(port_.IsOpen());
  EXPECT_EQ(sim::OpenSocketCount(), 0);
  const std::vector<sim::MessageBoxRecord> boxes = sim::MessageBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Error : Failed to Create socket!");
  EXPECT_EQ(boxes[1].text, kConnectFailedText);
  for (const sim::MessageBoxRecord& box : boxes) {
    EXPECT_EQ(box.caption, "Logoloft");
    EXPECT_EQ(box.type, os::kMbOk);
    EXPECT_FALSE(box.hasOwner);
  }

  ListenScripted();
  EXPECT_TRUE(port_.Open());
  EXPECT_EQ(sim::MessageBoxes().size(), 2u);
}

// The last piece holds the remainder, for example 130 bytes in 64-byte pieces gives 64, 64 and 2.
// A pause comes between pieces, so count − 1 sleeps, none after the last piece.
TEST_F(LogoloftNetPortTest, SendInPiecesCutsAndPausesAsAsked) {
  const struct {
    size_t count;
    uint32_t pieceSize;
    uint32_t pauseMs;
    std::vector<size_t> pieces;
  } cases[] = {
      {64, 64, 500, {64}},
      {130, 64, 500, {64, 64, 2}},
      {8193, 4096, 10, {4096, 4096, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    sim::ResetClock();
    // Each case listens and opens afresh and closes at its end, so the peer log holds only that
    // case's chunks.
    std::shared_ptr<PeerLog> log = ListenScripted();
    ASSERT_TRUE(port_.Open());
    const std::vector<uint8_t> data = Pattern(c.count);
    EXPECT_TRUE(port_.SendInPieces(data.data(), static_cast<uint32_t>(data.size()), c.pieceSize,
                                   c.pauseMs));
    EXPECT_EQ(log->ChunkSizes(), c.pieces);
    EXPECT_EQ(SleepDurations(), std::vector<uint32_t>(c.pieces.size() - 1, c.pauseMs));
    EXPECT_EQ(log->AllBytes(), data);
    port_.Close();
  }
}

TEST_F(LogoloftNetPortTest, AFailedSendFailsTheWholeWrite) {
  const std::vector<uint8_t> data = Pattern(200);
  // Without Open, SendInPieces returns false.
  EXPECT_FALSE(port_.SendInPieces(data.data(), 200, 64, 500)) << "sent before Open";

  // This peer takes only the first 100 bytes. That cuts the second 64-byte piece short, and the
  // whole call reports failure.
  std::shared_ptr<PeerLog> log = ListenScripted({}, 100);
  ASSERT_TRUE(port_.Open());
  EXPECT_FALSE(port_.SendInPieces(data.data(), 200, 64, 500));
  EXPECT_EQ(log->AllBytes(), std::vector<uint8_t>(data.begin(), data.begin() + 100));
}

// Close counts as one disconnect and clears IsOpen. Reopening the same port makes a second
// connection, on which the reply scripted at 50 ms is read. Read after Close returns 0.
TEST_F(LogoloftNetPortTest, ReopensAfterCloseAndReadsTheReply) {
  std::shared_ptr<PeerLog> log = ListenScripted({{50, {0x14}}});
  ASSERT_TRUE(port_.Open());
  port_.Close();
  EXPECT_FALSE(port_.IsOpen());
  EXPECT_EQ(log->disconnects, 1);

  ASSERT_TRUE(port_.Open());
  EXPECT_EQ(log->connections, 2);
  uint8_t reply[20] = {};
  EXPECT_EQ(port_.Read(reply, sizeof reply, 1000), 1);
  EXPECT_EQ(reply[0], 0x14);
  port_.Close();
  EXPECT_EQ(port_.Read(reply, sizeof reply, 1000), 0);
  EXPECT_EQ(log->disconnects, 2);
}

}  // namespace
