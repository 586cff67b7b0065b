// Misbehaviours of the virtual printer, and the transcript of what it received.
#include <gtest/gtest.h>

#include "printer-sim/engine/SimPrinterPeer.h"
#include "tests/printer-sim/PrinterTestSupport.h"

namespace {

// Each test that sends this query expects the one reply byte 0x63 unless a fault changes the
// answer.
const Bytes kVersionQuery = {0x1D, 0x49, 0x03};

TEST(PrinterFaults, SilentPrinterNeverAnswersButStillWorks) {
  VirtualPrinter printer;
  printer.Faults().silent = true;
  printer.Receive(kVersionQuery + Bytes{0x1C, 0x71, 0x01} + SolidNvBitImage(1, 1), 0);
  // Only replies are suppressed: the FS q image in the same stream is still stored.
  EXPECT_TRUE(printer.PendingReplies().empty());
  EXPECT_EQ(printer.State().nvBitImages.size(), 1u);
}

TEST(PrinterFaults, LateAnswersBecomeReadyAfterTheDelay) {
  VirtualPrinter printer;
  printer.Faults().replyDelayMs = 1500;
  // With a 1500 ms delay, a query received at 200 ms is ready at 200 + 1500 = 1700, so taking it
  // at 1699 finds nothing.
  printer.Receive(kVersionQuery, 200);
  PrinterReply reply;
  EXPECT_FALSE(printer.TakeReply(1699, reply));
  ASSERT_TRUE(printer.TakeReply(1700, reply));
  EXPECT_EQ(reply.readyAtMs, 1700u);
  EXPECT_EQ(reply.bytes, Bytes{0x63});
}

TEST(PrinterFaults, LineDropsAfterTheGivenBytesUntilTheNextConnection) {
  VirtualPrinter printer;
  printer.Faults().closeAfterBytes = 5;
  printer.Connect(0);
  // The first five bytes are ESC @ (2) and GS I 3 (3), so the first query is whole and is
  // answered. The second query is cut off by the drop.
  EXPECT_EQ(printer.Receive(Bytes{0x1B, 0x40, 0x1D, 0x49, 0x03, 0x1D, 0x49, 0x03}, 0), 5u);
  EXPECT_TRUE(printer.LineDropped());
  // While the line is down, nothing is accepted, so these three bytes are neither counted nor
  // recorded.
  EXPECT_EQ(printer.Receive(kVersionQuery, 1), 0u);
  EXPECT_EQ(printer.TakeReplyBytes(1), Bytes{0x63});  // the query completed before the drop
  printer.Connect(2);
  EXPECT_EQ(printer.Receive(kVersionQuery, 2), 3u);
  // The 8 bytes are the 5 taken before the drop and the 3 taken after reconnecting. The refused
  // query adds nothing.
  EXPECT_EQ(printer.ReceivedBytes().size(), 8u);
}

TEST(PrinterFaults, RefusedTwoColourCheckAndReportedIdentity) {
  PrinterOptions options;
  options.modelName = "Wren-42(2Color)";
  options.firmwareText = "V0.9 beta";
  options.faults.refuseTwoColour = true;
  VirtualPrinter printer(options);
  // The refusing printer answers the version query with something other than 0x63. The name and
  // firmware queries answer 0x5F, the configured text, then a terminating 0x00.
  EXPECT_NE(Ask(printer, kVersionQuery), Bytes{0x63});
  EXPECT_EQ(Ask(printer, Bytes{0x1D, 0x49, 0x43}), (Bytes{0x5F} + Text("Wren-42(2Color)") + Bytes{0x00}));
  EXPECT_EQ(Ask(printer, Bytes{0x1D, 0x49, 0x41}), (Bytes{0x5F} + Text("V0.9 beta") + Bytes{0x00}));
}

// What Pinset's input draining exists for: stray status bytes, answers in pieces, slow identity
// answers, and automatic status back.
TEST(PrinterFaults, AnswersComeAsTheFaultsShapeThem) {
  const Bytes nameQuery = {0x1D, 0x49, 0x43};
  struct Case {
    const char* name;
    PrinterFaults faults;
    Bytes sent;
    std::vector<PrinterReply> expected;
  };
  // With 2-byte pieces, the 5-byte default name reply "_P-8\0" comes as 2, 2 and 1 bytes, 50 ms
  // apart from 100. A slow identity answer is ready at 100 + 700 = 800 but stays queued ahead of
  // the later version reply, which is ready at 100.
  PrinterFaults split;
  split.splitRepliesBytes = 2;
  PrinterFaults stray;
  stray.strayBytes = 3;
  PrinterFaults slowIdentity;
  slowIdentity.identityDelayMs = 700;
  const std::vector<Case> cases = {
      {"split", split, nameQuery, {{100, {0x5F, 'P'}}, {150, {'-', '8'}}, {200, {0x00}}}},
      {"stray", stray, kVersionQuery, {{100, {0x14, 0x14, 0x14, 0x63}}}},
      {"slow identity", slowIdentity, nameQuery + kVersionQuery, {{800, {0x5F, 'P', '-', '8', 0x00}}, {100, {0x63}}}},
      {"status back on", PrinterFaults{}, Bytes{0x1D, 0x61, 0x0F, 0x1B, 0x40}, {{100, {0x14, 0x00, 0x00, 0x0F}}, {100, {0x14, 0x00, 0x00, 0x0F}}}},
      {"status back off", PrinterFaults{}, Bytes{0x1D, 0x61, 0x00, 0x1B, 0x40}, {}},
  };
  for (const Case& c : cases) {
    VirtualPrinter printer;
    printer.Faults() = c.faults;
    // With status back on (GS a 15), one four-byte status is queued, and the ESC @ after it queues
    // another. With GS a 0, neither is queued.
    printer.Receive(c.sent, 100);
    // The replies are read without being taken, so their ready times can be compared directly.
    const std::vector<PrinterReply> replies = printer.PendingReplies();
    ASSERT_EQ(replies.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < replies.size(); ++i) {
      EXPECT_EQ(replies[i].readyAtMs, c.expected[i].readyAtMs) << c.name << " " << i;
      EXPECT_EQ(replies[i].bytes, c.expected[i].bytes) << c.name << " " << i;
    }
  }
}

TEST(PrinterTranscript, RecordsEveryChunkWithItsTime) {
  VirtualPrinter printer;
  printer.Receive(Bytes{0x1C, 0x71}, 100);
  printer.Receive(Bytes{0x01}, 900);
  // The two chunks make one FS q 1 command, yet each call is its own transcript entry with its own
  // time.
  ASSERT_EQ(printer.Transcript().size(), 2u);
  EXPECT_EQ(printer.Transcript()[1].atMs, 900u);
  EXPECT_EQ(printer.Transcript()[1].bytes, Bytes{0x01});
}

TEST(SimPrinterPeer, EachConnectionReachesTheSamePrinter) {
  VirtualPrinter printer;
  printer.Faults().replyDelayMs = 10;
  auto factory = SimPrinterFactory(printer);
  {
    auto peer = factory(0);
    peer->Receive(kVersionQuery.data(), kVersionQuery.size(), 5);
    sim::PeerReply reply;
    EXPECT_FALSE(peer->TakeReply(14, reply));
    // A query received at 5 ms with a 10 ms delay is ready at 15.
    ASSERT_TRUE(peer->TakeReply(15, reply));
    EXPECT_EQ(reply.bytes, Bytes{0x63});
    const Bytes define = Bytes{0x1C, 0x71, 0x01} + SolidNvBitImage(1, 1);
    peer->Receive(define.data(), define.size(), 20);
    peer->Disconnect(30);
  }
  EXPECT_EQ(printer.State().nvBitImages.size(), 1u);
  auto second = factory(40);
  const Bytes print = {0x1C, 0x70, 0x01, 0x00};
  second->Receive(print.data(), print.size(), 41);
  second->Disconnect(50);
  ASSERT_EQ(printer.Pages().size(), 1u);
  // Image 1 is 8 x 8 solid dots, so the page printed on the second disconnect holds 64 black dots.
  EXPECT_EQ(CountPixels(printer.Pages()[0], kBlack), 64);
}

}  // namespace
