// Downloads and prints over the serial, parallel and USB ports against the virtual printer: the pieces
// and pauses of each kind on the virtual clock, and the stored logos printed over the same port.
#include <gtest/gtest.h>

#include "logoloft/download/DownloadHeader.h"
#include "logoloft/transfer/StoredLogoPrint.h"
#include "platform/sim/SimDevices.h"
#include "tests/transfer/TransferFixture.h"

using namespace logoloft;

namespace {

struct PortCase {
  const char* name;
  int interfaceKind;
  const char* portName;
  uint32_t openMs;     // the port's settling sleep before the header goes
  uint32_t pieceSize;
  uint32_t pauseMs;
};

constexpr const char* kUsbPath = "\\\\?\\usb#vid_2f1a&pid_001f#5&1a2b3c4d&0&1#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";

const PortCase kPorts[] = {
    {"serial", 0, "COM1", 200, 1024, 800},
    {"parallel", 1, "LPT1", 0, 4096, 200},
    {"USB", 2, kUsbPath, 0, 4096, 200},
};

class PortTransferTest : public TransferTest {
 protected:
  // A fresh machine whose COM1, LPT1 and USB printer lead to a new virtual printer.
  void FreshPorts() {
    FreshPrinter();
    sim::AddComPort("COM1", SimPrinterFactory(*printer_));
    sim::AddParallelPort("LPT1", SimPrinterFactory(*printer_));
    sim::AddUsbPrinter(kUsbPath, SimPrinterFactory(*printer_));
  }
};

TEST_F(PortTransferTest, ADownloadGoesOutInTheKindsPiecesAndPauses) {
  for (const PortCase& port : kPorts) {
    SCOPED_TRACE(port.name);
    FreshPorts();
    const std::vector<DownloadItem> items = SampleItems(1, {"one-colour.bmp", "gradient.bmp"});
    ASSERT_GT(items[0].data.size(), 4096u) << "the record must take several pieces of either kind";
    UploadSession session(items, 1, LinkTarget(port.interfaceKind, port.portName), messages);
    session.Start();
    RunTimer(session);

    // Header when the port is ready; 6000 ms for FS q, 1000 ms to the first tick; the pieces of
    // each record `pauseMs` apart; 100 ms from the end of one record to the next.
    std::vector<std::pair<size_t, uint32_t>> expected = {{3, port.openMs}};
    uint32_t atMs = port.openMs + 6000 + 1000;
    for (const DownloadItem& item : items) {
      for (size_t sent = 0; sent < item.data.size(); sent += port.pieceSize) {
        expected.push_back({std::min<size_t>(port.pieceSize, item.data.size() - sent), atMs});
        if (sent + port.pieceSize < item.data.size()) atMs += port.pauseMs;
      }
      atMs += 100;
    }
    std::vector<std::pair<size_t, uint32_t>> seen;
    for (const TranscriptEntry& entry : printer_->Transcript()) seen.push_back({entry.bytes.size(), entry.atMs});
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(printer_->ReceivedBytes().size(), 3 + items[0].data.size() + items[1].data.size());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Download Completed!"});
    EXPECT_EQ(sim::MessageBoxes()[0].atMs, atMs);
    EXPECT_FALSE(sim::DeviceFactsOf(port.portName)->open);
    EXPECT_EQ(printer_->State().nvBitImages.size(), 2u);
  }
}

TEST_F(PortTransferTest, StoredLogosPrintOverEachKind) {
  for (const PortCase& port : kPorts) {
    SCOPED_TRACE(port.name);
    FreshPorts();
    LogoPrintChoice choice;
    choice.all = false;
    choice.selection = "2";
    choice.quality = NvPrintMode::DoubleHeight;
    const std::optional<std::vector<int>> printed =
        PrintStoredLogos(LinkTarget(port.interfaceKind, port.portName), choice, messages);
    ASSERT_TRUE(printed);
    EXPECT_EQ(*printed, std::vector<int>{2});
    EXPECT_EQ(printer_->ReceivedBytes(), (Bytes{0x1C, 0x70, 0x02, 0x02}));
    EXPECT_FALSE(sim::DeviceFactsOf(port.portName)->open);
  }
}

TEST_F(PortTransferTest, APrinterSwitchedOffShowsTheOpenFailureAndSendsNothing) {
  FreshPorts();
  sim::SetPrinterPower("COM1", false);
  const std::vector<DownloadItem> items = SampleItems(1, {"one-colour.bmp"});
  UploadSession session(items, 1, LinkTarget(0, "COM1"), messages);
  session.Start();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error : Openport failed!"});
  EXPECT_FALSE(session.NextTimerMs());
  EXPECT_TRUE(printer_->Transcript().empty());
}

}  // namespace
