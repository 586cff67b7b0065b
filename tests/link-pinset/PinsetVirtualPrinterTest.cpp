// The Pinset link over TCP against the virtual printer: an identity query, paced writes, silence.
#include <gtest/gtest.h>

#include "link/PrinterLink.h"
#include "printer-sim/engine/SimPrinterPeer.h"
#include "printer-sim/engine/VirtualPrinter.h"
#include "tests/fixtures/ScriptedPeer.h"

namespace {

// Fixture that puts a virtual printer on the printer's address and port and opens the link to it,
// so each test starts connected.
class PinsetVirtualPrinterTest : public LinkTest {
 protected:
  void SetUp() override {
    LinkTest::SetUp();
    sim::Listen(kPrinterIp, kPrinterPort, SimPrinterFactory(printer_));
    printerlink::PortSettings settings;
    settings.portName = kPrinterIp;
    settings.tcpPort = kPrinterPort;
    ASSERT_TRUE(link_.Create(settings));
    ASSERT_TRUE(link_.Open());
  }

  // Reads until the terminating 00h or until a read brings nothing.
  std::vector<uint8_t> ReadText() {
    std::vector<uint8_t> text;
    uint8_t buffer[20];
    // Keeps reading while nothing has arrived or the last byte is not 00h; the 20-byte buffer
    // means a longer reply takes several reads, and a read that returns 0 or less ends the loop
    // with whatever came.
    while (text.empty() || text.back() != 0x00) {
      const int got = link_.Read(buffer, sizeof buffer, 1000);
      if (got <= 0) break;
      text.insert(text.end(), buffer, buffer + got);
    }
    return text;
  }

  VirtualPrinter printer_;
  printerlink::PrinterLink link_;
};

TEST_F(PinsetVirtualPrinterTest, PrinterNameQueryIsAnswered) {
  const uint8_t query[] = {0x1D, 0x49, 0x43};
  ASSERT_EQ(link_.Write(query, sizeof query), 3);
  // The answer is 5Fh, the model name and the 00h terminator.
  EXPECT_EQ(ReadText(), (std::vector<uint8_t>{0x5F, 'P', '-', '8', 0x00}));
}

// With the silent fault set the printer takes the query but never answers, so the Read runs out
// its full 1000 ms.
TEST_F(PinsetVirtualPrinterTest, SilentPrinterGivesNoReplyAfterTheBoundedWait) {
  printer_.Faults().silent = true;
  const uint8_t query[] = {0x1D, 0x49, 0x43};
  ASSERT_EQ(link_.Write(query, sizeof query), 3);
  uint8_t buffer[20];
  const uint32_t startMs = sim::NowMs();
  EXPECT_EQ(link_.Read(buffer, sizeof buffer, 1000), 0);
  EXPECT_EQ(sim::NowMs() - startMs, 1000u);
}

// The virtual printer's transcript shows the same pacing as the scripted peer: 10000 bytes arrive
// as three pieces at 0, 500 and 1000 ms, in order.
TEST_F(PinsetVirtualPrinterTest, PrinterReceivesThePacedPiecesInOrder) {
  const std::vector<uint8_t> text(10000, 'A');
  const uint32_t startMs = sim::NowMs();
  ASSERT_EQ(link_.Write(text.data(), static_cast<uint32_t>(text.size())), 10000);
  std::vector<uint32_t> offsets;
  for (const TranscriptEntry& entry : printer_.Transcript()) offsets.push_back(entry.atMs - startMs);
  EXPECT_EQ(offsets, (std::vector<uint32_t>{0, 500, 1000}));
  EXPECT_EQ(printer_.ReceivedBytes(), text);
}

}  // namespace
