// The key-code and two-colour dialogs over a USB printer beside the same dialogs over a serial link,
// headless on the virtual clock: over USB the connection is opened again for every logo, the used
// list is not read back after a download, a user-defined download first deletes all and waits 3 s,
// and the replies are read in blocks (a silent printer is given up after 6 empty reads, a refused
// firmware at once).
#include <gtest/gtest.h>

#include <algorithm>

#include "logoloft/app/KeyCodeIds.h"
#include "logoloft/app/LogoloftIds.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimDevices.h"
#include "tests/fixtures/UsbScene.h"
#include "tests/logoloft-app/KeyCodeDialogsFixture.h"

using namespace logoloft;

namespace {

const std::string kUsbPrinter = UsbPath("2f1a", "001d", "5&2c0e7f1&0&1");
const char* const kDeleted = "Completed printer flash memory delete!\r\nWait a few minute!";
const char* const kFinished = "Image download finished!";

struct LinkCase {
  const char* name;
  bool usb;
  int autoDownloadOpenings;  // connections the automatic download of three logos opens
  std::vector<std::string> usedAfterDownload;
  std::vector<std::string> storedAfterTypedDownload;
  std::vector<std::string> typedDownloadMessages;
  uint32_t openSettleMs;     // the port's own wait after it opens
  uint32_t silentListReads;  // reads, each waiting 1000 ms, before a list that never comes is given up
  long firmwareRetries;      // 100 ms waits for a firmware reply before it is refused
};

const std::vector<std::string> kTyped = {"A0", "A1", "A2"};

const LinkCase kCases[] = {
    // Delete-all, then one opening for the download and one more per logo; no list read after it.
    {"Usb", true, 5, {}, kTyped, {kDeleted, kFinished}, 0, 6, 0},
    // Delete-all, one opening for all three logos, one for the list read after it.
    {"Serial", false, 3, {"00", "01", "02"}, {"00", "01", "02", "A0", "A1", "A2"}, {kFinished}, 200, 21, 11},
};

class KeyCodeLinkTest : public KeyCodeDialogsTest, public ::testing::WithParamInterface<LinkCase> {
 protected:
  void SetUp() override {
    KeyCodeDialogsTest::SetUp();
    sim::PeerFactory counted = [this, inner = SimPrinterFactory(*printer)](uint32_t nowMs) {
      ++openings;
      return inner(nowMs);
    };
    if (GetParam().usb) {
      sim::AddUsbPrinter(kUsbPrinter, counted);
    } else {
      sim::AddComPort("COM1", counted);
    }
  }

  void Open(int modelType) {
    OpenWithThreeLogos(modelType, GetParam().usb
                                      ? Strings{"INTERFACE=2", "PORTNAME=USB001:", "USBPORT=" + kUsbPrinter}
                                      : Strings{"INTERFACE=0", "PORTNAME=COM1", "BAUDRATE=19200"});
  }

  static std::vector<uint32_t> SleepsSince(uint32_t startMs) {
    std::vector<uint32_t> durations;
    for (const sim::SleepRecord& s : sim::Sleeps()) {
      if (s.atMs >= startMs) durations.push_back(s.durationMs);
    }
    return durations;
  }

  int openings = 0;
};

TEST_P(KeyCodeLinkTest, AutomaticAndTypedDownloads) {
  const LinkCase& c = GetParam();
  Open(2);
  InDialog(kIdcDownload, [&](ui::HeadlessDialog& d) {
    EXPECT_EQ(d.Control(kIdcFreeMemory).text, std::to_string(printer->RemainingCapacity()));
    const int before = openings;
    ASSERT_TRUE(d.Click(kIdcAutoDownload));
    EXPECT_EQ(openings - before, c.autoDownloadOpenings);
    EXPECT_EQ(printer->KeyCodes(), (Strings{"00", "01", "02"}));
    EXPECT_EQ(d.Control(kIdcUsedAddresses).items, c.usedAfterDownload);

    const size_t messagesBefore = Messages().size();
    const uint32_t typedStart = sim::NowMs();
    for (const std::string& code : kTyped) {
      host->Script().modalSteps.push_back([code](ui::HeadlessDialog& e) {
        ASSERT_TRUE(e.Type(kIdcKeyCodeEdit, code));
        ASSERT_TRUE(e.Click(ui::kIdOk));
      });
    }
    ASSERT_TRUE(d.Click(kIdcUserDefinedDownload));
    EXPECT_EQ(printer->KeyCodes(), c.storedAfterTypedDownload);
    const Strings messages = Messages();
    EXPECT_EQ(Strings(messages.begin() + messagesBefore, messages.end()), c.typedDownloadMessages);
    const std::vector<uint32_t> sleeps = SleepsSince(typedStart);
    EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 3000u), c.usb ? 1 : 0);
    EXPECT_TRUE(d.Control(kIdcUserDefinedDownload).enabled);
    ASSERT_TRUE(d.Click(ui::kIdOk));
  });
  EXPECT_EQ(host->Script().modalsRun,
            (std::vector<int>{kIddKeyCodeDownload, kIddKeyCodeEntry, kIddKeyCodeEntry, kIddKeyCodeEntry}));
}

TEST_P(KeyCodeLinkTest, SilentPrinterAndRefusedFirmware) {
  const LinkCase& c = GetParam();
  printer->Faults().silent = true;
  Open(2);
  InDialog(kIdcPrint, [&](ui::HeadlessDialog& d) {
    const uint32_t start = sim::NowMs();
    ASSERT_TRUE(d.Click(kIdcGetAddressList));
    EXPECT_EQ(sim::NowMs() - start, c.openSettleMs + 1000 + c.silentListReads * 1000);
    EXPECT_EQ(Messages().back(), "ERROR: Fail to get Image address list!");
    EXPECT_FALSE(d.Control(kIdcNvRemoveAll).enabled);
    ASSERT_TRUE(d.Click(ui::kIdOk));
  });

  printer->Faults().silent = false;
  printer->Faults().refuseTwoColour = true;
  Open(4);
  const uint32_t start = sim::NowMs();
  ASSERT_TRUE(host->Click(kIdcPrint));
  const std::vector<uint32_t> sleeps = SleepsSince(start);
  EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 100u), c.firmwareRetries);
  if (c.usb) {
    EXPECT_EQ(sleeps, std::vector<uint32_t>{200});  // one block read after 200 ms, no retries
  }
  EXPECT_EQ(Messages().back(), "This F/W version is not supported!!!\n Please update printer F/W!!");
}

INSTANTIATE_TEST_SUITE_P(Links, KeyCodeLinkTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.name); });

}  // namespace
