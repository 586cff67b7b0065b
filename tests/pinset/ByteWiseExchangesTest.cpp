// The user setting exchanges over the byte-wise interfaces (serial and parallel) on the virtual
// clock, against the virtual printer: byte reads, input draining and when each command reaches the
// printer, 5Fh dropped inside texts, the search for the 37h header, stray and automatic status
// bytes, split and late answers, a silent printer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/PrinterLink.h"
#include "pinset/protocol/PinValue.h"
#include "pinset/protocol/SettingExchanges.h"
#include "pinset/protocol/UserSettingCommands.h"
#include "platform/sim/SimDevices.h"
#include "printer-sim/engine/Printouts.h"
#include "printer-sim/engine/SimPrinterPeer.h"
#include "printer-sim/engine/VirtualPrinter.h"
#include "tests/fixtures/PortFixture.h"

using namespace pinset;

namespace {

struct Interface {
  const char* name;
  int kind;
  const char* port;
  // A one-byte read that finds nothing ends after the device's read time-out: 100 ms plus 10 ms
  // per byte on a serial port, 10 ms plus 10 ms per byte on a parallel port.
  uint32_t emptyReadMs;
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
    start_ = sim::NowMs();
  }
  // As another program may have left the printer: automatic status back on (GS a 1), the status
  // it sent for that already taken.
  void LeaveAutomaticStatusBackOn() {
    printer_->Receive(pinset::Bytes{0x1D, 0x61, 0x01}, sim::NowMs());
    printer_->TakeReplyBytes(sim::NowMs());
  }
  pinset::Bytes Wire() const {
    pinset::Bytes all;
    for (const TranscriptEntry& e : printer_->Transcript()) all.insert(all.end(), e.bytes.begin(), e.bytes.end());
    return all;
  }
  // When each write reached the printer, counted from the opening of the link.
  std::vector<uint32_t> ArrivalTimes() const {
    std::vector<uint32_t> times;
    for (const TranscriptEntry& e : printer_->Transcript()) times.push_back(e.atMs - start_);
    return times;
  }
  uint32_t Elapsed() const { return sim::NowMs() - start_; }
  // The until-quiet drain on a quiet line: five reads 50 ms apart that find nothing.
  uint32_t QuietDrainMs() const { return 5 * (50 + GetParam().emptyReadMs); }
  // The five-read drain on a quiet line; also a byte read that finds nothing.
  uint32_t FiveReadDrainMs() const { return 5 * EmptyByteReadMs(); }
  uint32_t EmptyByteReadMs() const { return 100 + GetParam().emptyReadMs; }

  PrinterOptions options_;
  std::unique_ptr<VirtualPrinter> printer_;
  uint32_t start_ = 0;
};

TEST_P(ByteWiseExchangesTest, CheckCommunicationDrainsThenReadsTheIdByte) {
  Connect();
  EXPECT_EQ(CheckCommunication(link_), CommunicationCheck::kConnected);
  pinset::Bytes expected = kInitializePrinter;
  for (const pinset::Bytes* b : {&kSelectPeripheral, &kDisableStatusBack, &kTransmitPrinterId3}) {
    expected.insert(expected.end(), b->begin(), b->end());
  }
  EXPECT_EQ(Wire(), expected);
  // Initialize, ESC = 1 and GS a 0 go once the line is quiet, GS I 3 after the five-read drain,
  // and the ID is there for the first byte read.
  const uint32_t quiet = QuietDrainMs();
  EXPECT_EQ(ArrivalTimes(), (std::vector<uint32_t>{quiet, quiet, quiet, quiet + FiveReadDrainMs()}));
  EXPECT_EQ(Elapsed(), quiet + FiveReadDrainMs() + 100);
}

// Answers a previous user of the port left unread: the until-quiet drain reads past all of them
// (their 00h bytes count as quiet, the bytes after them do not) before the check starts.
TEST_P(ByteWiseExchangesTest, CheckCommunicationDrainsLeftoverAnswersUntilTheLineIsQuiet) {
  Connect();
  for (const pinset::Bytes* query : {&kTransmitFirmware, &kTransmitFontLanguage, &kTransmitPrinterName}) {
    ASSERT_EQ(link_.Write(query->data(), static_cast<uint32_t>(query->size())), 3);
  }
  // Each answer is its text between 5Fh and 00h.
  size_t leftover = 0;
  for (const std::string& text : {options_.firmwareText, FontLanguage(printer_->State()), options_.modelName}) {
    leftover += text.size() + 2;
  }
  ASSERT_GT(leftover, 16u);  // more than the five-read drain and the ID's read and retries could take
  EXPECT_EQ(CheckCommunication(link_), CommunicationCheck::kConnected);
  // Every leftover byte found at once by a read 50 ms after the one before, the last of them a
  // 00h; then four more reads that find nothing.
  const uint32_t drained = static_cast<uint32_t>(leftover) * 50 + 4 * (50 + GetParam().emptyReadMs);
  EXPECT_EQ(ArrivalTimes().at(3), drained);  // the initialize command
}

TEST_P(ByteWiseExchangesTest, ASilentPrinterFailsTheChecksWithinSeconds) {
  options_.faults.silent = true;
  Connect();
  const uint32_t start = sim::NowMs();
  EXPECT_EQ(CheckCommunication(link_), CommunicationCheck::kNoPrinterId);
  EXPECT_LT(sim::NowMs() - start, 5000u);
  // Both drains, the byte read and its ten retries: every read ends with nothing.
  EXPECT_EQ(sim::NowMs() - start, QuietDrainMs() + FiveReadDrainMs() + 11 * EmptyByteReadMs());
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

// Each character of a text costs a byte read of 100 ms (the answer is there at once); each text
// is followed by a drain, and the next command goes once that drain has found the line quiet.
TEST_P(ByteWiseExchangesTest, ConnectCheckReadsTextsByteByByteAndDrainsAfterEach) {
  Connect();
  PrinterTexts texts;
  ASSERT_TRUE(ConnectCheck(link_, texts, Progress{}));
  ASSERT_EQ(texts.firmwareVersion, "V1.00");
  ASSERT_EQ(texts.printerModel, "P-8");
  // Read with its 5Fh header and its 00h.
  const auto readMs = [](const std::string& text) { return static_cast<uint32_t>(text.size() + 2) * 100; };
  const uint32_t quiet = QuietDrainMs();
  const uint32_t fiveReads = FiveReadDrainMs();
  const uint32_t selectPeripheral = fiveReads;  // after the initialize command's drain
  const uint32_t firmware = selectPeripheral + quiet;
  const uint32_t language = firmware + readMs(texts.firmwareVersion) + quiet;
  const uint32_t model = language + readMs(texts.fontLanguage) + quiet;
  const uint32_t disableStatusBack = model + readMs(texts.printerModel) + fiveReads;
  const uint32_t id = disableStatusBack + fiveReads;
  EXPECT_EQ(ArrivalTimes(), (std::vector<uint32_t>{0, selectPeripheral, firmware, language, model, disableStatusBack, id}));
  EXPECT_EQ(Elapsed(), id + 100);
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

// The status the printer sends for the initialize command, with automatic status back left on,
// goes in the five-read drain: the texts, the ID and a check after it all come out right.
TEST_P(ByteWiseExchangesTest, AutomaticStatusBackIsDrainedBeforeTheTextsAndTheId) {
  Connect();
  LeaveAutomaticStatusBackOn();
  PrinterTexts texts;
  ASSERT_TRUE(ConnectCheck(link_, texts, Progress{}));
  EXPECT_EQ(texts.firmwareVersion, "V1.00");
  EXPECT_EQ(texts.printerModel, "P-8");

  LeaveAutomaticStatusBackOn();
  const size_t written = printer_->Transcript().size();
  EXPECT_EQ(CheckCommunication(link_), CommunicationCheck::kConnected);
  // The five-read drain before GS I 3 found the status bytes waiting, so it took less time than on
  // a quiet line.
  const std::vector<uint32_t> times = ArrivalTimes();
  ASSERT_EQ(times.size(), written + 4);
  EXPECT_LT(times[written + 3] - times[written + 2], FiveReadDrainMs());
  SwitchTable read;
  const PowerSave powerSave = GetStatus(link_, read);
  EXPECT_EQ(powerSave.entranceSeconds, printer_->State().powerSaveSeconds);
  for (const auto& row : read.rows) EXPECT_EQ(row, (std::array<int32_t, 9>{0, Off, Off, Off, Off, Off, Off, Off, Off}));
}

// Identity answers later than a byte read waits: each text ends at its first empty read and stays
// empty (the next check asks again), the drains take the late answers away, the ID still comes
// through and the switches read after it are right.
TEST_P(ByteWiseExchangesTest, LateIdentityAnswersLeaveTheTextsEmptyAndSpoilNothingAfter) {
  options_.faults.identityDelayMs = 700;
  Connect();
  PrinterTexts texts;
  EXPECT_TRUE(ConnectCheck(link_, texts, Progress{}));
  EXPECT_EQ(texts.firmwareVersion, "");
  EXPECT_EQ(texts.fontLanguage, "");
  EXPECT_EQ(texts.printerModel, "");
  EXPECT_LT(Elapsed(), 10000u);

  SwitchTable table;
  for (auto& row : table.rows) row = {0, Off, On, Off, Off, Off, Off, Off, On};
  SetStatus(link_, table, {true, 90}, Progress{});
  SwitchTable read;
  const PowerSave powerSave = GetStatus(link_, read);
  EXPECT_EQ(read.rows, table.rows);
  EXPECT_TRUE(powerSave.enabled);
  EXPECT_EQ(powerSave.entranceSeconds, 90);
}

INSTANTIATE_TEST_SUITE_P(Interfaces, ByteWiseExchangesTest,
                         ::testing::Values(Interface{"Serial", 0, "COM1", 110}, Interface{"Parallel", 1, "LPT1", 20}),
                         [](const ::testing::TestParamInfo<Interface>& info) { return std::string(info.param.name); });

}  // namespace
