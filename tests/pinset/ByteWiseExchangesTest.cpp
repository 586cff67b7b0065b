// The user setting exchanges over the byte-wise interfaces (serial and parallel) on the virtual
// clock, against the virtual printer: byte reads, input draining, 5Fh dropped inside texts, the
// search for the 37h header, stray and automatic status bytes, split answers, a silent printer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/PrinterLink.h"
#include "pinset/protocol/PinValue.h"
#include "pinset/protocol/SettingExchanges.h"
#include "pinset/protocol/UserSettingCommands.h"
#include "platform/sim/SimDevices.h"
#include "printer-sim/engine/SimPrinterPeer.h"
#include "printer-sim/engine/VirtualPrinter.h"
#include "tests/fixtures/PortFixture.h"

using namespace pinset;

namespace {

struct Interface {
  const char* name;
  int kind;
  const char* port;
};

class ByteWiseExchangesTest : public PortTest, public ::testing::WithParamInterface<Interface> {
 protected:
  void SetUp() override {
    PortTest::SetUp();
    printer_ = std::make_unique<VirtualPrinter>(options_);
  }
  // The link goes before the printer it talks to.
  void TearDown() override { link_.Close(); }
  // The printer on the interface's port, and Pinset's link opened to it.
  void Connect() {
    printer_ = std::make_unique<VirtualPrinter>(options_);
    const Interface& i = GetParam();
    (i.kind == 0 ? sim::AddComPort : sim::AddParallelPort)(i.port, SimPrinterFactory(*printer_));
    printerlink::PortSettings settings = PinsetSettings(i.port);
    settings.interfaceKind = i.kind;
    ASSERT_TRUE(link_.Create(settings));
    ASSERT_TRUE(link_.Open());
  }
  pinset::Bytes Wire() const {
    pinset::Bytes all;
    for (const TranscriptEntry& e : printer_->Transcript()) all.insert(all.end(), e.bytes.begin(), e.bytes.end());
    return all;
  }

  PrinterOptions options_;
  std::unique_ptr<VirtualPrinter> printer_;
};

TEST_P(ByteWiseExchangesTest, CheckCommunicationDrainsThenReadsTheIdByte) {
  Connect();
  EXPECT_EQ(CheckCommunication(link_), CommunicationCheck::kConnected);
  pinset::Bytes expected = kInitializePrinter;
  for (const pinset::Bytes* b : {&kSelectPeripheral, &kDisableStatusBack, &kTransmitPrinterId3}) {
    expected.insert(expected.end(), b->begin(), b->end());
  }
  EXPECT_EQ(Wire(), expected);
}

TEST_P(ByteWiseExchangesTest, ASilentPrinterFailsTheChecksWithinSeconds) {
  options_.faults.silent = true;
  Connect();
  const uint32_t start = sim::NowMs();
  EXPECT_EQ(CheckCommunication(link_), CommunicationCheck::kNoPrinterId);
  EXPECT_LT(sim::NowMs() - start, 5000u);
  PrinterTexts texts;
  const uint32_t again = sim::NowMs();
  EXPECT_FALSE(ConnectCheck(link_, texts, Progress{}));
  EXPECT_LT(sim::NowMs() - again, 10000u);
  EXPECT_TRUE(texts.printerModel.empty());
}

TEST_P(ByteWiseExchangesTest, IdentityTextsDropEvery5FhByteWiseAndSurviveSplitAnswers) {
  options_.modelName = "P_8_X";
  options_.faults.splitRepliesBytes = 2;
  Connect();
  PrinterTexts texts;
  ASSERT_TRUE(ConnectCheck(link_, texts, Progress{}));
  EXPECT_EQ(texts.printerModel, "P8X");
  EXPECT_EQ(texts.firmwareVersion, "V1.00");
}

TEST_P(ByteWiseExchangesTest, StatusBytesBeforeTheIdAreReadPastByTheRetries) {
  options_.faults.strayBytes = 2;
  Connect();
  PrinterTexts texts;
  texts.firmwareVersion = "V1.00";
  EXPECT_TRUE(ConnectCheck(link_, texts, Progress{}));
  EXPECT_EQ(CheckCommunication(link_), CommunicationCheck::kConnected);
}

TEST_P(ByteWiseExchangesTest, SetThenGetRoundTripsAndSwitchesTwoToSixFindTheirHeader) {
  Connect();
  SwitchTable table;
  for (size_t row = 0; row < 8; ++row) {
    for (int pin = 1; pin <= 8; ++pin) table.rows[row][pin] = (pin + static_cast<int>(row)) % 3 == 0 ? On : Off;
  }
  SetStatus(link_, table, {false, 60}, Progress{});
  EXPECT_EQ(printer_->State().memorySwitches.at(4), "00100100");  // pins 3 and 6 on, pin 8 first

  SwitchTable read;
  const PowerSave powerSave = GetStatus(link_, read);
  EXPECT_FALSE(powerSave.enabled);
  EXPECT_EQ(powerSave.entranceSeconds, 60);
  EXPECT_EQ(read.rows, table.rows);
}

TEST_P(ByteWiseExchangesTest, AStrayByteBeforeASwitchAnswerIsSearchedPastOnlyForSwitchesTwoToSix) {
  Connect();
  SwitchTable table;
  for (auto& row : table.rows) row = {0, On, Off, Off, Off, Off, Off, Off, Off};
  SetStatus(link_, table, {true, 30}, Progress{});
  printer_->Faults().strayBytes = 1;
  SwitchTable read;
  GetStatus(link_, read);
  for (size_t row = 1; row <= 5; ++row) EXPECT_EQ(read.rows[row], table.rows[row]) << row;
  // Switch 1 takes the stray byte for its header: its characters come one place late.
  EXPECT_NE(read.rows[0], table.rows[0]);
}

INSTANTIATE_TEST_SUITE_P(Interfaces, ByteWiseExchangesTest,
                         ::testing::Values(Interface{"Serial", 0, "COM1"}, Interface{"Parallel", 1, "LPT1"}),
                         [](const ::testing::TestParamInfo<Interface>& info) { return std::string(info.param.name); });

}  // namespace
