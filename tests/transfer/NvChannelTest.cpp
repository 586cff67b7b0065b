// The key-code channel on the virtual clock against the virtual printer: the pacing of its writes
// per interface and model, the key-code list, capacity and firmware questions.
#include <gtest/gtest.h>

#include "logoloft/keycode/NvCommands.h"
#include "logoloft/keycode/NvPacing.h"
#include "logoloft/keycode/NvQueries.h"
#include "platform/sim/SimDevices.h"
#include "tests/transfer/TransferFixture.h"

using namespace logoloft;

namespace {

// Records the last value SetStep received and counts StepIt calls, so a test can see how a paced
// write drives the progress bar.
struct CountedSteps : ProgressSteps {
  int step = 0;
  int steps = 0;
  void SetStep(int s) override { step = s; }
  void StepIt() override { ++steps; }
};

// Builds key-code targets over TCP or the serial port and reads back what the virtual printer
// logged: one transcript entry per write that reached it, with its size and its arrival time on
// the virtual clock.
class NvChannelTest : public TransferTest {
 protected:
  NvTarget Tcp(const std::string& model = "Wren-20XM") { return NvTarget{TcpTarget(), model}; }
  NvTarget Serial(const std::string& model = "Wren-20XM") {
    // FreshPrinter resets the whole simulated machine, which removes COM1, so Serial must be
    // called after each FreshPrinter and not before it.
    sim::AddComPort("COM1", SimPrinterFactory(*printer_));
    return NvTarget{LinkTarget(0, "COM1"), model};
  }
  std::vector<size_t> ChunkSizes() const {
    std::vector<size_t> sizes;
    // The sizes show how a blob was split into pieces, for example 10000 bytes in 4096-byte pieces
    // gives 4096, 4096 and 1808.
    for (const auto& entry : printer_->Transcript()) sizes.push_back(entry.bytes.size());
    return sizes;
  }
  std::vector<uint32_t> ChunkTimes() const {
    std::vector<uint32_t> times;
    // These are absolute clock readings, so callers subtract their own start time before
    // comparing.
    for (const auto& entry : printer_->Transcript()) times.push_back(entry.atMs);
    return times;
  }
};

// Plain plans leave pieceSize and pauseMs at zero for kinds 0 to 2, and only kind 3 gets 64 bytes
// every 500 ms. Paced kinds 0 to 2 get 4096 bytes every 200 ms for each listed model. Paced kind 3
// depends on the model, and for the 4096-byte model progressEvery follows count / 40960 + 1: 40959
// gives 0 + 1 = 1, and 81920 gives 2 + 1 = 3.
TEST(NvPacing, PlansPerInterfaceAndModel) {
  struct Case {
    int kind;
    const char* model;
    bool paced;
    uint32_t count;
    uint32_t piece, pause, progressEvery;
  };
  const std::vector<Case> cases = {
      {0, "Wren-20XM", false, 5000, 0, 0, 0},       {1, "Wren-20XM", false, 5000, 0, 0, 0},
      {2, "Wren-40(2Color)", false, 5000, 0, 0, 0}, {3, "Wren-20XM", false, 5000, 64, 500, 0},
      {0, "Wren-20XM", true, 5000, 4096, 200, 0},   {1, "Wren-40(2Color)", true, 5000, 4096, 200, 0},
      {2, "Wren-20XM", true, 5000, 4096, 200, 0},   {2, "Wren-42(2Color)", true, 5000, 4096, 200, 0},
      {3, "Wren-40(2Color)", true, 5000, 64, 500, 0}, {3, "Wren-42(2Color)", true, 5000, 64, 500, 0},
      {3, "Wren-20XM", true, 40959, 4096, 10, 1},   {3, "Wren-20XM", true, 81920, 4096, 10, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + c.model + (c.paced ? " paced" : " plain"));
    // Only the paced plan takes the model and the byte count; the plain plan is chosen by the kind
    // alone.
    const NvWritePlan plan = c.paced ? PacedWritePlan(c.kind, c.model, c.count) : PlainWritePlan(c.kind);
    EXPECT_EQ(plan.pacing.pieceSize, c.piece);
    EXPECT_EQ(plan.pacing.pauseMs, c.pause);
    EXPECT_EQ(plan.progressEvery, c.progressEvery);
  }
}

TEST_F(NvChannelTest, PacedWritesFollowTheInterfaceAndModelOnTheVirtualClock) {
  const Bytes blob(10000, 0x00);
  struct Case {
    const char* what;
    bool serial;
    std::string model;
    std::vector<size_t> sizes;
    std::vector<uint32_t> times;
  };
  // 10000 bytes in 64-byte pieces is 156 full pieces (9984 bytes) and a 16-byte tail, sent at 0,
  // 500, ... 78000 ms, with no pause after the last piece.
  std::vector<size_t> slowSizes(156, 64);
  slowSizes.push_back(16);
  std::vector<uint32_t> slowTimes;
  for (uint32_t i = 0; i < 157; ++i) slowTimes.push_back(500 * i);
  const std::vector<Case> cases = {
      {"serial", true, "Wren-20XM", {4096, 4096, 1808}, {0, 200, 400}},
      {"TCP", false, "Wren-20XM", {4096, 4096, 1808}, {0, 10, 20}},
      {"TCP, 64-byte model", false, "Wren-40(2Color)", slowSizes, slowTimes},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own printer, so the transcript holds only that case's writes.
    FreshPrinter();
    NvChannel channel(c.serial ? Serial(c.model) : Tcp(c.model), messages);
    ASSERT_TRUE(channel.Open());
    // The start is read after Open, so time spent opening the port is left out of the expected
    // offsets.
    const uint32_t start = sim::NowMs();
    EXPECT_TRUE(channel.WritePaced(blob));
    channel.Close();
    EXPECT_EQ(ChunkSizes(), c.sizes);
    std::vector<uint32_t> times = ChunkTimes();
    for (uint32_t& t : times) t -= start;
    EXPECT_EQ(times, c.times);
  }
}

// The TCP target is kind 3 with the 4096-byte model: 100000 bytes is 24 full pieces and a
// 1696-byte tail, 25 writes in all.
TEST_F(NvChannelTest, ALargeTcpWriteStepsTheProgressBar) {
  NvChannel channel(Tcp(), messages);
  ASSERT_TRUE(channel.Open());
  CountedSteps steps;
  // 100000 bytes: 25 pieces, a step every 100000 / 40960 + 1 = 3 pieces, none after the last.
  EXPECT_TRUE(channel.WritePaced(Bytes(100000, 0x00), &steps));
  // Pieces 3, 6, ... 24 each step the bar, which gives 8 steps, and SetStep's last value is 1.
  EXPECT_EQ(steps.step, 1);
  EXPECT_EQ(steps.steps, 8);
  EXPECT_EQ(ChunkSizes().size(), 25u);
}

// The same definition and both reads are run once over TCP and once over the serial port, each on
// a fresh printer.
TEST_F(NvChannelTest, TheKeyCodeListAndCapacityComeBackFromThePrinter) {
  for (bool serial : {false, true}) {
    SCOPED_TRACE(serial ? "serial" : "TCP");
    FreshPrinter();
    NvChannel channel(serial ? Serial() : Tcp(), messages);
    ASSERT_TRUE(channel.Open());
    // The raw definition carries the characters 'A' and '1', which the printer then lists as its
    // only key code.
    Bytes define = {0x1D, 0x38, 0x4C, 0x0C, 0x00, 0x00, 0x00, 0x30, 0x43, 0x30, 'A', '1', 0x01,
                    0x08, 0x00, 0x01, 0x00, 0x31, 0xFF};
    ASSERT_TRUE(channel.Write(define));
    // The list is read twice with different options, once byte by byte and once by blocks, and
    // both reads must return the same single code.
    const KeyCodeListAnswer bytes = ReadKeyCodeList(channel, false, 1000, ReplyReads::Bytes);
    EXPECT_TRUE(bytes.written);
    EXPECT_EQ(bytes.list.codes, std::vector<std::string>{"A1"});
    const KeyCodeListAnswer blocks = ReadKeyCodeList(channel, true, 200, ReplyReads::Blocks);
    EXPECT_EQ(blocks.list.codes, std::vector<std::string>{"A1"});
    // The channel is closed here because ReadRemainingCapacity opens it again itself and reports
    // that in capacity.opened.
    channel.Close();

    const CapacityAnswer capacity = ReadRemainingCapacity(channel);
    EXPECT_TRUE(capacity.opened);
    EXPECT_EQ(capacity.bytes, printer_->RemainingCapacity());
    // The parsed capacity must equal the printer's own count and be below 262144 once the key code
    // is defined, with no message boxes shown.
    EXPECT_LT(capacity.bytes, 262144u);
    EXPECT_TRUE(MessageTexts().empty());
  }
}

// CheckFirmware is given a channel that was never opened and opens it itself; on success the
// printer receives only the firmware query.
TEST_F(NvChannelTest, FirmwareCheckPassesOnlyFor63h) {
  NvChannel channel(Tcp("Wren-40(2Color)"), messages);
  EXPECT_TRUE(CheckFirmware(channel, false));
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(printer_->ReceivedBytes(), FirmwareQuery());

  FreshPrinter();
  // With this fault the printer refuses the check, and with true passed the check fails, shows the
  // message and waits through its retries.
  printer_->Faults().refuseTwoColour = true;
  const uint32_t start = sim::NowMs();
  EXPECT_FALSE(CheckFirmware(channel, true));
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"This F/W version is not supported!!!\n Please update printer F/W!!"});
  // 100 ms before the first read, then ten more reads 100 ms apart (and their waits for nothing).
  EXPECT_GE(sim::NowMs() - start, 1100u);
  // The socket is closed even when the check fails.
  EXPECT_EQ(sim::OpenSocketCount(), 0);
}

// COM7 is never added to the simulated machine, so every open fails: Open, ReadRemainingCapacity
// and CheckFirmware each show the same box once, which makes three.
TEST_F(NvChannelTest, WhatTheChannelSaysWhenItCannotTalk) {
  NvChannel serial(NvTarget{LinkTarget(0, "COM7"), "Wren-20XM"}, messages);
  EXPECT_FALSE(serial.Open());
  const CapacityAnswer capacity = ReadRemainingCapacity(serial);
  EXPECT_FALSE(capacity.opened);
  EXPECT_FALSE(CheckFirmware(serial, false));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>(3, "Error : Openport Failed!"));
}

}  // namespace
