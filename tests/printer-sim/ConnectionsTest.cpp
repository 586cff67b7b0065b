// Several connections to one printer: each has its own stream and replies, so a host that stops in
// the middle of a command holds up no other, and is given up after the idle time-out.
#include <gtest/gtest.h>

#include "printer-sim/engine/PrinterConnection.h"
#include "tests/printer-sim/PrinterTestSupport.h"

namespace {

const Bytes kStatusQuery = {0x10, 0x04, 0x01};
// The start of a GS ( L that declares 65535 bytes, and nothing more.
const Bytes kStalledCommand = {0x1D, 0x28, 0x4C, 0xFF, 0xFF};

Bytes Ask(PrinterConnection& connection, const Bytes& bytes, uint32_t nowMs) {
  connection.Receive(bytes.data(), bytes.size(), nowMs);
  Bytes replies;
  PrinterReply reply;
  while (connection.TakeReply(nowMs, reply)) replies = replies + reply.bytes;
  return replies;
}

TEST(PrinterConnections, AStalledCommandHoldsUpNoOtherConnection) {
  VirtualPrinter printer;
  PrinterConnection stalled(printer, 0);
  EXPECT_TRUE(Ask(stalled, kStalledCommand, 0).empty());
  PrinterConnection second(printer, 100);
  EXPECT_EQ(Ask(second, kStatusQuery, 100), Bytes{0x12});
  // The stalled command is still taken whole when its bytes come (a function the printer ignores).
  const Bytes rest = Bytes{0x30, 0x7F} + Bytes(65533, 0x00);
  stalled.Receive(rest.data(), rest.size(), 200);
  EXPECT_EQ(Ask(stalled, kStatusQuery, 200), Bytes{0x12});
  EXPECT_EQ(Ask(second, kStatusQuery, 300), Bytes{0x12});
}

TEST(PrinterConnections, OnlyAnIncompleteCommandTimesOut) {
  VirtualPrinter printer;
  PrinterConnection stalled(printer, 0);
  PrinterConnection idle(printer, 0);
  stalled.Receive(kStalledCommand.data(), 3, 1000);
  stalled.Receive(kStalledCommand.data() + 3, 2, 2000);  // fresh bytes restart the wait
  idle.Receive(kStatusQuery.data(), kStatusQuery.size(), 1000);
  EXPECT_FALSE(stalled.CommandTimedOut(2000 + kIncompleteCommandTimeoutMs - 1));
  EXPECT_TRUE(stalled.CommandTimedOut(2000 + kIncompleteCommandTimeoutMs));
  EXPECT_FALSE(idle.CommandTimedOut(1000 + 10 * kIncompleteCommandTimeoutMs));
  stalled.Disconnect(12000);
  EXPECT_FALSE(stalled.CommandTimedOut(50000));
  EXPECT_NE(printer.Log().back().find("connection ended inside a command"), std::string::npos);
}

TEST(PrinterConnections, ThePageEndsWhenTheLastConnectionEnds) {
  VirtualPrinter printer;
  PrinterConnection first(printer, 0);
  PrinterConnection second(printer, 0);
  const Bytes text = Text("AB");
  first.Receive(text.data(), 1, 1);
  second.Receive(text.data() + 1, 1, 2);
  first.Disconnect(3);
  EXPECT_EQ(printer.Pages().size(), 0u);
  second.Disconnect(4);
  ASSERT_EQ(printer.Pages().size(), 1u);
  EXPECT_GT(CountPixels(printer.Pages()[0], kBlack), 0);
}

}  // namespace
