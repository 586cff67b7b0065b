// The font download on the virtual clock, run by a stand-in for the status dialog that owns its
// timers: the 64-byte first write, the 4096-byte chunks 20 ms apart, the exact-multiple image that
// ends through the "4096 or fewer" branch, a link failure in the middle and at the last write,
// the progress bar, and the end of the program after success.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "pinset/app/FontDownload.h"
#include "pinset/app/MainDialog.h"
#include "pinset/app/PinsetIds.h"
#include "pinset/fonts/FontImages.h"
#include "platform/os/MessageBox.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimResources.h"
#include "tests/pinset-app/LinkedPrinterFixture.h"
#include "ui/headless/HeadlessDialog.h"

using namespace pinset;

namespace {

constexpr int kProgressBar = 10;
constexpr int kBig5Position = 4;
constexpr int kBig5Resource = 141;

const ui::DialogTemplate& DownloadWindowTemplate() {
  static const ui::DialogTemplate t = [] {
    ui::DialogTemplate d;
    d.id = 130;
    d.symbol = "IDD_TEST_STATUS";
    d.caption = "Printer Status";
    d.controls = {{kProgressBar, ui::ControlClass::Progress, "", 0, 0, 100, 10, 0}};
    return d;
  }();
  return t;
}

// The status dialog as far as the download needs it: it starts the download and hands it its timers.
class DownloadWindow : public ui::Dialog, public FontDownloadWindow {
 public:
  DownloadWindow(printerlink::PrinterLink& link, int position)
      : ui::Dialog(DownloadWindowTemplate()), download(link, *this), position_(position) {}
  bool OnInitDialog() override {
    Host().Progress(kProgressBar).SetRange(0, 100);
    started = download.Start(position_);
    return true;
  }
  void OnTimer(int timerId) override {
    if (!download.OnTimer(timerId)) otherTimers.push_back(timerId);
  }
  ui::DialogHost& WindowHost() override { return Host(); }
  ui::ProgressControl& ProgressBar() override { return Host().Progress(kProgressBar); }
  void ReadPrinterTextsAgain() override { calls.push_back("texts"); }
  void EnableAllButtons() override { calls.push_back("buttons"); }

  FontDownload download;
  bool started = false;
  std::vector<std::string> calls;
  std::vector<int> otherTimers;

 private:
  int position_;
};

class FontDownloadTest : public LinkedPrinterTest {
 protected:
  void TearDown() override {
    host.reset();
    window.reset();
    link.Close();
  }

  // An image of `size` bytes, each byte its position's low 8 bits, as the BIG5 resource.
  static std::vector<uint8_t> PutImage(size_t size) {
    std::vector<uint8_t> image(size);
    for (size_t i = 0; i < size; ++i) image[i] = static_cast<uint8_t>(i);
    sim::PutResource("BIN", kBig5Resource, image);
    return image;
  }
  void Start() {
    window = std::make_unique<DownloadWindow>(link, kBig5Position);
    host = std::make_unique<ui::HeadlessDialog>(*window);
    host->Start();
  }
  // Lets time pass until the window ends or `limitMs` passed.
  void RunFor(uint32_t limitMs) {
    for (uint32_t t = 0; t < limitMs && host->IsOpen() && window->download.Running(); t += 10) host->AdvanceClock(10);
    host->AdvanceClock(20);  // the finished or failed timer
  }
  std::unique_ptr<DownloadWindow> window;
  std::unique_ptr<ui::HeadlessDialog> host;
};

TEST_F(FontDownloadTest, SendsTheFirst64BytesThenChunksOf4096TwentyMillisecondsApart) {
  const std::vector<uint8_t> image = PutImage(64 + 3 * 4096 + 100);
  Start();
  const uint32_t t0 = sim::NowMs();
  EXPECT_EQ(host->Control(kProgressBar).pos, 11) << "10, then one step of 1";
  RunFor(1000);
  EXPECT_EQ(Writes(), (std::vector<std::pair<uint32_t, size_t>>{
                          {t0, 64}, {t0 + 10, 4096}, {t0 + 30, 4096}, {t0 + 50, 4096}, {t0 + 70, 100}}));
  EXPECT_EQ(printer.ReceivedBytes(), image);
  EXPECT_EQ(window->calls, (std::vector<std::string>{"texts", "buttons"}));
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Success to Download Font!, And Reboot Printer"}));
  EXPECT_EQ(sim::MessageBoxes()[0].caption, "Information");
  EXPECT_FALSE(host->IsOpen());
  EXPECT_EQ(host->Result(), ui::kIdOk);
  EXPECT_EQ(host->Control(kProgressBar).pos, 0);
  EXPECT_TRUE(window->otherTimers.empty());
}

TEST_F(FontDownloadTest, AnImageThatEndsOnAWholeChunkSendsItsLast4096BytesThroughTheLastWrite) {
  PutImage(64 + 2 * 4096);
  Start();
  const uint32_t t0 = sim::NowMs();
  RunFor(1000);
  // The last 4096 bytes go as the rest: no 10 ms wait after them, the finished timer follows.
  EXPECT_EQ(Writes(), (std::vector<std::pair<uint32_t, size_t>>{{t0, 64}, {t0 + 10, 4096}, {t0 + 30, 4096}}));
  EXPECT_EQ(host->Result(), ui::kIdOk);
}

TEST_F(FontDownloadTest, EveryFourthChunkStepsTheProgressBar) {
  PutImage(64 + 9 * 4096 + 1);
  Start();
  std::vector<int> positions;
  while (window->download.Running()) {
    host->AdvanceClock(10);
    positions.push_back(host->Control(kProgressBar).pos);
  }
  // Chunks 2 to 10 (counters 4 and 8 step the bar), then the rest sets 100, and the end 0.
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  EXPECT_EQ(positions, (std::vector<int>{11, 12, 13, 100, 0}));
}

TEST_F(FontDownloadTest, ALinkFailureInTheMiddleFailsTheDownloadAndKeepsTheWindowOpen) {
  PutImage(64 + 5 * 4096 + 100);
  printer.Faults().closeAfterBytes = 64 + 2 * 4096;
  Start();
  RunFor(1000);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Fail to download Font!"}));
  EXPECT_EQ(sim::MessageBoxes()[0].caption, "Warning");
  EXPECT_EQ(sim::MessageBoxes()[0].type, os::kMbOk | os::kMbIconExclamation);
  EXPECT_TRUE(host->IsOpen());
  EXPECT_EQ(window->calls, (std::vector<std::string>{"buttons"}));
  EXPECT_EQ(host->Control(kProgressBar).pos, 0);
  EXPECT_FALSE(host->HasTimer(FontDownload::kChunkTimer));
}

TEST_F(FontDownloadTest, AFailedLastWriteShowsBothMessages) {
  PutImage(64 + 2 * 4096 + 100);
  // The line drops after the first chunk; the socket reports it from the last write on.
  printer.Faults().closeAfterBytes = 64 + 4096;
  Start();
  RunFor(1000);
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Font Download Error at less than 4096", "Fail to download Font!"}));
  EXPECT_EQ(sim::MessageBoxes()[0].caption, "Pinset");
  EXPECT_EQ(sim::MessageBoxes()[0].type, os::kMbOk | os::kMbIconInformation);
  EXPECT_TRUE(host->IsOpen());
}

TEST_F(FontDownloadTest, WithoutItsImageResourceNothingIsSentAndTheFailureIsShown) {
  Start();
  EXPECT_FALSE(window->started);
  EXPECT_TRUE(printer.ReceivedBytes().empty());
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Fail to download Font!"}));
  EXPECT_TRUE(host->IsOpen());
}

TEST_F(FontDownloadTest, TheRealBig5ImageGoesWholeAndTheVirtualPrinterInstallsIt) {
  const FontImageInfo& big5 = *FontNamed("BIG5");
  sim::PutResource("BIN", big5.resourceId, BuildFontImage(big5));
  Start();
  RunFor(60000);
  EXPECT_EQ(host->Result(), ui::kIdOk);
  EXPECT_EQ(printer.ReceivedBytes().size(), 1025807u);
  EXPECT_EQ(printer.Transcript().size(), 1u + 250u + 1u) << "64 bytes, 250 chunks of 4096, the rest";
  EXPECT_TRUE(printer.State().fontInstalled);
  EXPECT_EQ(printer.State().font.blockCount, 4007);
}

// Pinset's main window whose "Run Manager" runs the download window: its OK ends the program.
struct DownloadingServices : MainDialogServices {
  bool RunManager(ui::DialogHost& owner, printerlink::PrinterLink& link, printerlink::LinkKind) override {
    DownloadWindow window(link, kBig5Position);
    return owner.RunModal(window) == ui::kIdOk;
  }
};

TEST_F(FontDownloadTest, ASuccessfulDownloadEndsTheProgram) {
  link.Close();
  PutImage(64 + 4096 + 1);
  DownloadingServices services;
  MainDialog main(services);
  ui::HeadlessDialog mainHost(main);
  mainHost.Script().modalSteps.push_back([](ui::HeadlessDialog& d) {
    for (int i = 0; i < 100 && d.IsOpen(); ++i) d.AdvanceClock(10);
  });
  mainHost.Start();
  ASSERT_TRUE(mainHost.Click(kIdcEthernet));
  ASSERT_TRUE(mainHost.Click(kIdcCheckCommunication));
  ASSERT_TRUE(mainHost.Click(kIdcRunManager));
  EXPECT_FALSE(mainHost.IsOpen());
  EXPECT_EQ(Messages().back(), "Success to Download Font!, And Reboot Printer");
}

}  // namespace
