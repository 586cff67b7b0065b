// The user setting exchanges over a block interface (Ethernet) on the virtual clock: against the
// virtual printer, and against scripted replies for what a printer of the family may send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/PrinterLink.h"
#include "pinset/protocol/PinValue.h"
#include "pinset/protocol/SettingExchanges.h"
#include "pinset/protocol/UserSettingCommands.h"
#include "printer-sim/engine/SimPrinterPeer.h"
#include "printer-sim/engine/VirtualPrinter.h"
#include "tests/fixtures/ScriptedPeer.h"

using namespace pinset;

namespace {

class BlockExchangesTest : public LinkTest {
 protected:
  void OpenLink() {
    printerlink::PortSettings settings;
    settings.portName = kPrinterIp;
    settings.tcpPort = kPrinterPort;
    ASSERT_TRUE(link_.Create(settings));
    ASSERT_TRUE(link_.Open());
  }
  void ServeVirtualPrinter() {
    sim::Listen(kPrinterIp, kPrinterPort, SimPrinterFactory(printer_));
    OpenLink();
  }
  Bytes Wire() const {
    Bytes all;
    for (const TranscriptEntry& entry : printer_.Transcript()) all.insert(all.end(), entry.bytes.begin(), entry.bytes.end());
    return all;
  }
  static Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  }

  VirtualPrinter printer_;
  printerlink::PrinterLink link_;
};

TEST_F(BlockExchangesTest, CheckCommunicationReadsTheIdAsOneBlock) {
  ServeVirtualPrinter();
  EXPECT_EQ(CheckCommunication(link_), CommunicationCheck::kConnected);
  EXPECT_EQ(Wire(), Join({kInitializePrinter, kSelectPeripheral, kDisableStatusBack, kTransmitPrinterId3}));
  EXPECT_EQ(SleepDurations(), (std::vector<uint32_t>{200}));
}

TEST_F(BlockExchangesTest, CheckCommunicationOnASilentPrinterFailsWithoutRetries) {
  ServeVirtualPrinter();
  printer_.Faults().silent = true;
  EXPECT_EQ(CheckCommunication(link_), CommunicationCheck::kNoPrinterId);
  // The block read: 200 ms, then two reads of 1000 ms each.
  EXPECT_EQ(sim::NowMs(), 2200u);
}

TEST_F(BlockExchangesTest, ConnectCheckReadsTheTextsOnceAndTheIdByteWithRetries) {
  ServeVirtualPrinter();
  PrinterTexts texts;
  std::vector<int> positions;
  Progress progress{[&](int p) { positions.push_back(p); }, nullptr};
  ASSERT_TRUE(ConnectCheck(link_, texts, progress));
  EXPECT_EQ(texts.firmwareVersion, "V1.00");
  EXPECT_EQ(texts.printerModel, "P-8");
  EXPECT_FALSE(texts.fontLanguage.empty());
  EXPECT_EQ(positions, (std::vector<int>{10, 30, 50, 70, 90}));
  EXPECT_EQ(Wire(), Join({kInitializePrinter, kSelectPeripheral, kTransmitFirmware, kTransmitFontLanguage,
                          kTransmitPrinterName, kDisableStatusBack, kTransmitPrinterId3}));

  // The texts are known: the second check asks only for the ID.
  const size_t before = Wire().size();
  ASSERT_TRUE(ConnectCheck(link_, texts, progress));
  const Bytes wire = Wire();
  EXPECT_EQ(Bytes(wire.begin() + static_cast<std::ptrdiff_t>(before), wire.end()),
            Join({kInitializePrinter, kSelectPeripheral, kDisableStatusBack, kTransmitPrinterId3}));
}

TEST_F(BlockExchangesTest, ConnectCheckOnEthernetRetriesTheIdByteTenTimes) {
  // A printer that answers the identity texts but sends its ID only on the tenth retry.
  ListenScripted({{9000, {0x63}}});
  OpenLink();
  PrinterTexts texts;
  texts.firmwareVersion = "V1.00";  // known: no text queries
  std::vector<int> positions;
  Progress progress{[&](int p) { positions.push_back(p); }, nullptr};
  EXPECT_TRUE(ConnectCheck(link_, texts, progress));
  EXPECT_EQ(positions, (std::vector<int>{50, 70, 90}));

  sim::ResetAll();
  ListenScripted();
  OpenLink();
  positions.clear();
  EXPECT_FALSE(ConnectCheck(link_, texts, progress));
  EXPECT_EQ(positions, (std::vector<int>{50, 70, 90, 0}));
  // The first byte read and ten retries, each 100 ms and a read of 1000 ms.
  EXPECT_EQ(sim::NowMs(), 11u * 1100u);
}

// Stray status bytes in front of the ID: ConnectCheck reads past them byte by byte with its
// retries; CheckCommunication takes the block's first byte and has no retries on Ethernet.
TEST_F(BlockExchangesTest, StrayBytesBeforeTheIdPassOnlyTheCheckThatRetries) {
  ServeVirtualPrinter();
  printer_.Faults().strayBytes = 3;
  PrinterTexts texts;
  texts.firmwareVersion = "V1.00";
  EXPECT_TRUE(ConnectCheck(link_, texts, Progress{}));
  EXPECT_EQ(CheckCommunication(link_), CommunicationCheck::kNoPrinterId);
}

TEST_F(BlockExchangesTest, SetStatusThenGetStatusRoundTripsThroughThePrinter) {
  ServeVirtualPrinter();
  SwitchTable table;  // all Keep
  table.rows[3] = std::array<int32_t, 9>{0, On, Off, Off, Off, Off, Off, Off, Off};  // switch 4: pin 1 on
  table.rows[7] = std::array<int32_t, 9>{0, Off, Off, Off, Off, Off, Off, Off, On};  // switch 12: pin 8 on
  int steps = 0;
  SetStatus(link_, table, {true, 45}, Progress{nullptr, [&] { ++steps; }});
  EXPECT_EQ(steps, 6);

  Bytes expected = kEnterUserSettingMode;
  for (size_t row = 0; row < kSwitchNumbers.size(); ++row) {
    const Bytes set = SetMemorySwitch(kSwitchNumbers[row], table.rows[row]);
    expected.insert(expected.end(), set.begin(), set.end());
  }
  expected = Join({expected, kLeaveUserSettingMode, WritePowerSave({true, 45}), kSelectPeripheral});
  EXPECT_EQ(Wire(), expected);
  EXPECT_EQ(printer_.State().memorySwitches.at(4), "00000001");
  EXPECT_EQ(printer_.State().memorySwitches.at(12), "10000000");

  SwitchTable read;
  const PowerSave powerSave = GetStatus(link_, read);
  EXPECT_TRUE(powerSave.enabled);
  EXPECT_EQ(powerSave.entranceSeconds, 45);
  EXPECT_EQ(read.rows[3], (std::array<int32_t, 9>{0, On, Off, Off, Off, Off, Off, Off, Off}));
  EXPECT_EQ(read.rows[7], (std::array<int32_t, 9>{0, Off, Off, Off, Off, Off, Off, Off, On}));
}

TEST_F(BlockExchangesTest, GetStatusKeepsPinsWhoseCharactersAreNotZeroOrOne) {
  // Switch 1 answers with odd characters in pins 8 and 1; the others do not answer at all.
  ListenScripted({{0, {0x37, 0x21, 'x', '1', '0', '1', '0', '1', '0', '?', 0x00}}});
  OpenLink();
  SwitchTable table;
  GetStatus(link_, table);
  EXPECT_EQ(table.rows[0], (std::array<int32_t, 9>{0, Keep, Off, On, Off, On, Off, On, Keep}));
  for (size_t row = 1; row < 8; ++row) {
    EXPECT_EQ(table.rows[row], (std::array<int32_t, 9>{})) << row;  // no answer: all Keep
  }
  // Keep goes back as "2" by the next SetStatus.
  EXPECT_EQ(SetMemorySwitch(1, table.rows[0])[7], '2');
  EXPECT_EQ(SetMemorySwitch(1, table.rows[0])[14], '2');
}

}  // namespace
