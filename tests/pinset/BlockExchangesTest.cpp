// The user setting exchanges over the block interfaces (Ethernet and USB) on the virtual clock:
// against the virtual printer, and against scripted replies for what a printer of the family may
// send. Where the two kinds behave alike the cases run on both; the ID read of ConnectCheck, a
// byte read with retries on Ethernet and one block read on USB, has cases of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/LinkKind.h"
#include "link/PrinterLink.h"
#include "pinset/protocol/PinValue.h"
#include "pinset/protocol/SettingExchanges.h"
#include "pinset/protocol/UserSettingCommands.h"
#include "printer-sim/engine/SimPrinterPeer.h"
#include "printer-sim/engine/VirtualPrinter.h"
#include "tests/fixtures/PortFixture.h"
#include "tests/fixtures/UsbScene.h"

using namespace pinset;
using printerlink::LinkKind;

namespace {

const std::string kUsbPath = UsbPath("2f1a", "001f", "5&1a2b3c4d&0&1");

class BlockExchangesTest : public PortTest {
 protected:
  // The link goes before the printer it talks to.
  void TearDown() override { link_.Close(); }

  // Pinset's link opened to the printer on `kind`, as its main window fills the record.
  void OpenLink(LinkKind kind) {
    printerlink::PortSettings settings = PinsetSettings(kind == LinkKind::USB ? "P-8:" + kUsbPath : kPrinterIp);
    if (kind == LinkKind::Ethernet) settings.tcpPort = kPrinterPort;
    ASSERT_TRUE(link_.Create(settings));
    ASSERT_EQ(link_.Kind(), kind);
    ASSERT_TRUE(link_.Open());
    start_ = sim::NowMs();
  }
  void ServeVirtualPrinter(LinkKind kind) {
    if (kind == LinkKind::USB) {
      sim::AddUsbPrinter(kUsbPath, SimPrinterFactory(printer_));
    } else {
      sim::Listen(kPrinterIp, kPrinterPort, SimPrinterFactory(printer_));
    }
    OpenLink(kind);
  }
  // A printer that sends `replies` (times from the opening of the link), whatever it is asked.
  void ServeScripted(LinkKind kind, std::vector<sim::PeerReply> replies = {}) {
    if (kind == LinkKind::USB) {
      log_ = AddScriptedDevice(sim::AddUsbPrinter, kUsbPath, std::move(replies));
    } else {
      log_ = ListenScripted(std::move(replies));
    }
    OpenLink(kind);
  }
  // As another program may have left the printer: automatic status back on (GS a 1), the status
  // it sent for that already taken.
  void LeaveAutomaticStatusBackOn() {
    printer_.Receive(pinset::Bytes{0x1D, 0x61, 0x01}, sim::NowMs());
    printer_.TakeReplyBytes(sim::NowMs());
  }
  uint32_t Elapsed() const { return sim::NowMs() - start_; }
  pinset::Bytes Wire() const {
    pinset::Bytes all;
    for (const TranscriptEntry& entry : printer_.Transcript()) all.insert(all.end(), entry.bytes.begin(), entry.bytes.end());
    return all;
  }
  static pinset::Bytes Join(std::initializer_list<pinset::Bytes> parts) {
    pinset::Bytes all;
    for (const pinset::Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  }

  VirtualPrinter printer_;
  uint32_t start_ = 0;
};

struct BlockInterface {
  const char* name;
  LinkKind kind;
  uint32_t idReadWaitMs;  // before ConnectCheck reads the ID: a byte read on Ethernet, a block read on USB
};

class BothBlockKindsTest : public BlockExchangesTest, public ::testing::WithParamInterface<BlockInterface> {};

TEST_P(BothBlockKindsTest, CheckCommunicationReadsTheIdAsOneBlock) {
  ServeVirtualPrinter(GetParam().kind);
  EXPECT_EQ(CheckCommunication(link_), CommunicationCheck::kConnected);
  EXPECT_EQ(Wire(), Join({kInitializePrinter, kSelectPeripheral, kDisableStatusBack, kTransmitPrinterId3}));
  EXPECT_EQ(SleepDurations(), (std::vector<uint32_t>{200}));
}

TEST_P(BothBlockKindsTest, CheckCommunicationOnASilentPrinterFailsWithoutRetries) {
  ServeVirtualPrinter(GetParam().kind);
  printer_.Faults().silent = true;
  EXPECT_EQ(CheckCommunication(link_), CommunicationCheck::kNoPrinterId);
  // The block read: 200 ms, then two reads that each end after 1000 ms without an answer.
  EXPECT_EQ(SleepDurations(), (std::vector<uint32_t>{200}));
  EXPECT_EQ(Elapsed(), 2200u);
}

TEST_P(BothBlockKindsTest, ConnectCheckReadsTheTextsOnceAsBlocks) {
  ServeVirtualPrinter(GetParam().kind);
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
  // Three block reads for the texts and none of the input draining of the byte-wise interfaces.
  EXPECT_EQ(SleepDurations(), (std::vector<uint32_t>{200, 200, 200, GetParam().idReadWaitMs}));

  // The texts are known: the second check asks only for the ID.
  const size_t before = Wire().size();
  ASSERT_TRUE(ConnectCheck(link_, texts, progress));
  const pinset::Bytes wire = Wire();
  EXPECT_EQ(pinset::Bytes(wire.begin() + static_cast<std::ptrdiff_t>(before), wire.end()),
            Join({kInitializePrinter, kSelectPeripheral, kDisableStatusBack, kTransmitPrinterId3}));
}

// Stray status bytes in front of the ID: ConnectCheck on Ethernet reads past them byte by byte
// with its retries; a block read takes the block's first byte and has no retries.
TEST_P(BothBlockKindsTest, StrayBytesBeforeTheIdPassOnlyTheCheckThatRetries) {
  ServeVirtualPrinter(GetParam().kind);
  printer_.Faults().strayBytes = 3;
  PrinterTexts texts;
  texts.firmwareVersion = "V1.00";
  EXPECT_EQ(ConnectCheck(link_, texts, Progress{}), GetParam().kind == LinkKind::Ethernet);
  EXPECT_EQ(CheckCommunication(link_), CommunicationCheck::kNoPrinterId);
}

TEST_P(BothBlockKindsTest, SetStatusThenGetStatusRoundTripsThroughThePrinter) {
  ServeVirtualPrinter(GetParam().kind);
  SwitchTable table;  // all Keep
  table.rows[3] = std::array<int32_t, 9>{0, On, Off, Off, Off, Off, Off, Off, Off};  // switch 4: pin 1 on
  table.rows[7] = std::array<int32_t, 9>{0, Off, Off, Off, Off, Off, Off, Off, On};  // switch 12: pin 8 on
  int steps = 0;
  SetStatus(link_, table, {true, 45}, Progress{nullptr, [&] { ++steps; }});
  EXPECT_EQ(steps, 6);

  pinset::Bytes expected = kEnterUserSettingMode;
  for (size_t row = 0; row < kSwitchNumbers.size(); ++row) {
    const pinset::Bytes set = SetMemorySwitch(kSwitchNumbers[row], table.rows[row]);
    expected.insert(expected.end(), set.begin(), set.end());
  }
  expected = Join({expected, kLeaveUserSettingMode, WritePowerSave({true, 45}), kSelectPeripheral});
  EXPECT_EQ(Wire(), expected);
  EXPECT_EQ(printer_.State().memorySwitches.at(4), "00000001");
  EXPECT_EQ(printer_.State().memorySwitches.at(12), "10000000");
  EXPECT_FALSE(printer_.InUserSettingMode());
  // The block read of the answer to the enter command, the pause after leaving the mode and the
  // two closing waits.
  EXPECT_EQ(SleepDurations(), (std::vector<uint32_t>{200, 100, 1000, 1000}));

  SwitchTable read;
  const size_t sleepsBefore = sim::Sleeps().size();
  const PowerSave powerSave = GetStatus(link_, read);
  EXPECT_TRUE(powerSave.enabled);
  EXPECT_EQ(powerSave.entranceSeconds, 45);
  EXPECT_EQ(read.rows[3], (std::array<int32_t, 9>{0, On, Off, Off, Off, Off, Off, Off, Off}));
  EXPECT_EQ(read.rows[7], (std::array<int32_t, 9>{0, Off, Off, Off, Off, Off, Off, Off, On}));
  // A block read for each of the eight switches; the power save after 100 ms and its block read.
  std::vector<uint32_t> getWaits(8, 200);
  getWaits.insert(getWaits.end(), {100, 200});
  const std::vector<uint32_t> waits = SleepDurations();
  EXPECT_EQ(std::vector<uint32_t>(waits.begin() + static_cast<std::ptrdiff_t>(sleepsBefore), waits.end()), getWaits);
}

TEST_P(BothBlockKindsTest, GetStatusKeepsPinsWhoseCharactersAreNotZeroOrOne) {
  // Switch 1 answers with odd characters in pins 8 and 1; the others do not answer at all.
  ServeScripted(GetParam().kind, {{0, {0x37, 0x21, 'x', '1', '0', '1', '0', '1', '0', '?', 0x00}}});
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

// With automatic status back left on, the initialize command makes the printer send its status,
// and no block interface drains it: the ID block starts with the status byte and the check fails
// after its one block read. Its GS a 0 turned the status back off, so the next check connects.
TEST_P(BothBlockKindsTest, AutomaticStatusBackFailsOnlyTheFirstCheckCommunication) {
  ServeVirtualPrinter(GetParam().kind);
  LeaveAutomaticStatusBackOn();
  EXPECT_EQ(CheckCommunication(link_), CommunicationCheck::kNoPrinterId);
  EXPECT_EQ(SleepDurations(), (std::vector<uint32_t>{200}));
  EXPECT_LE(Elapsed(), 2200u);
  EXPECT_EQ(CheckCommunication(link_), CommunicationCheck::kConnected);
}

// Identity answers that come late, but within the 1000 ms of the block's read: each text is whole.
TEST_P(BothBlockKindsTest, SlowIdentityAnswersArriveWithinTheBlockRead) {
  ServeVirtualPrinter(GetParam().kind);
  printer_.Faults().identityDelayMs = 700;
  PrinterTexts texts;
  ASSERT_TRUE(ConnectCheck(link_, texts, Progress{}));
  EXPECT_EQ(texts.firmwareVersion, "V1.00");
  EXPECT_EQ(texts.printerModel, "P-8");
  EXPECT_FALSE(texts.fontLanguage.empty());
  EXPECT_EQ(SleepDurations(), (std::vector<uint32_t>{200, 200, 200, GetParam().idReadWaitMs}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BothBlockKindsTest,
                         ::testing::Values(BlockInterface{"Ethernet", LinkKind::Ethernet, 100},
                                           BlockInterface{"Usb", LinkKind::USB, 200}),
                         [](const ::testing::TestParamInfo<BlockInterface>& info) { return std::string(info.param.name); });

TEST_F(BlockExchangesTest, ConnectCheckOnEthernetRetriesTheIdByteTenTimes) {
  // A printer that answers the identity texts but sends its ID only on the tenth retry.
  ServeScripted(LinkKind::Ethernet, {{9000, {0x63}}});
  PrinterTexts texts;
  texts.firmwareVersion = "V1.00";  // known: no text queries
  std::vector<int> positions;
  Progress progress{[&](int p) { positions.push_back(p); }, nullptr};
  EXPECT_TRUE(ConnectCheck(link_, texts, progress));
  EXPECT_EQ(positions, (std::vector<int>{50, 70, 90}));

  sim::ResetAll();
  ServeScripted(LinkKind::Ethernet);
  positions.clear();
  EXPECT_FALSE(ConnectCheck(link_, texts, progress));
  EXPECT_EQ(positions, (std::vector<int>{50, 70, 90, 0}));
  // The first byte read and ten retries, each 100 ms and a read of 1000 ms.
  EXPECT_EQ(SleepDurations(), std::vector<uint32_t>(11, 100));
  EXPECT_EQ(Elapsed(), 11u * 1100u);
}

// On USB the ID is the first byte of one block read of 16, with no retries: an ID that comes after
// the block read is never seen.
TEST_F(BlockExchangesTest, ConnectCheckOnUsbReadsTheIdAsOneBlockWithoutRetries) {
  ServeScripted(LinkKind::USB, {{2500, {0x63}}});
  PrinterTexts texts;
  texts.firmwareVersion = "V1.00";
  std::vector<int> positions;
  Progress progress{[&](int p) { positions.push_back(p); }, nullptr};
  EXPECT_FALSE(ConnectCheck(link_, texts, progress));
  EXPECT_EQ(positions, (std::vector<int>{50, 70, 90, 0}));
  EXPECT_EQ(log_->AllBytes(), Join({kInitializePrinter, kSelectPeripheral, kDisableStatusBack, kTransmitPrinterId3}));
  // 200 ms, then two reads that each end after the device's 1000 ms.
  EXPECT_EQ(SleepDurations(), (std::vector<uint32_t>{200}));
  EXPECT_EQ(Elapsed(), 2200u);

  // The ID that came late is the first byte of the next check's block.
  EXPECT_TRUE(ConnectCheck(link_, texts, progress));
}

}  // namespace
