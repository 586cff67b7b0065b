// The key-code and two-colour dialogs when the printer stops taking bytes, headless on the virtual
// clock: every action shows its own text in a plain "Logoloft" box, closes the port, leaves the
// list, NV.inf and the printer's memory as they were and writes nothing after the write that
// failed. "Print" without a selection and a cancelled "Save File.." send nothing at all.
#include <gtest/gtest.h>

#include <ostream>

#include "logoloft/app/KeyCodeIds.h"
#include "logoloft/app/LogoloftIds.h"
#include "logoloft/catalogue/CommonKeys.h"
#include "logoloft/keycode/FlashLogoManager.h"
#include "logoloft/keycode/NvCommands.h"
#include "platform/os/MessageBox.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimDevices.h"
#include "platform/sim/SimMessageBoxes.h"
#include "tests/logoloft-app/KeyCodeDialogsFixture.h"

using namespace logoloft;

namespace {

constexpr const char* kCom = "COM1";
constexpr const char* kLpt = "LPT1";
// How long the serial printer holds its line once it has taken its bytes: longer than a write keeps
// trying (20 s), so the write fails, and short enough that anything written after it gets through.
constexpr uint32_t kHoldMs = 30000;

const std::vector<std::string> kSerial = {"INTERFACE=0", "PORTNAME=COM1", "BAUDRATE=19200"};
const std::vector<std::string> kParallel = {"INTERFACE=1", "PORTNAME=LPT1"};
const std::vector<std::string> kStoredCodes = {"00", "01", "02"};
constexpr int kStoredFlashLogos = 3;

class NvWriteFailureTest : public KeyCodeDialogsTest {
 protected:
  void SetUp() override {
    KeyCodeDialogsTest::SetUp();
    sim::AddComPort(kCom, SimPrinterFactory(*printer));
    sim::AddParallelPort(kLpt, SimPrinterFactory(*printer));
  }

  // The window of `modelType` on `communication`, with NV graphics 00, 01 and 02 in the printer
  // and IMAGE=3 in NV.inf.
  void OpenStored(int modelType, const Strings& communication) {
    OpenWithThreeLogos(modelType, communication);
    printer->Connect(sim::NowMs());
    for (const std::string& code : kStoredCodes) {
      printer->Receive(*EncodeNvGraphics(Bitmap(16, 8, kBlack), KeyCodeOfText(code), 576), sim::NowMs());
    }
    printer->Disconnect(sim::NowMs());
    ASSERT_EQ(printer->KeyCodes(), kStoredCodes);
    ASSERT_TRUE(WriteImageCount(kInfPath, kStoredFlashLogos));
  }

  Bytes SentSince(size_t before) const {
    const Bytes all = printer->ReceivedBytes();
    return Bytes(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
  }

  // The boxes shown since `before` are this one text, in a plain OK box of Logoloft.
  static void ExpectOnlyBox(size_t before, const std::string& text) {
    const std::vector<sim::MessageBoxRecord> boxes = sim::MessageBoxes();
    ASSERT_EQ(boxes.size(), before + 1) << (boxes.size() > before ? boxes.back().text : "no box");
    EXPECT_EQ(boxes.back().text, text);
    EXPECT_EQ(boxes.back().caption, "Logoloft");
    EXPECT_EQ(boxes.back().type, os::kMbOk);
  }
};

// An action of the key-code list (model type 2) or the flash logo list (model type 4) on a serial
// printer that takes `sent` and then holds its line down for kHoldMs; no hold when `sent` is empty.
struct ListCase {
  const char* name;
  int modelType;
  int selected;  // the entry chosen before the action; -1: none
  bool header;   // "Add Header" chosen
  int button;
  Bytes sent;    // every byte the printer takes during the action
  const char* message;
};
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

const ListCase kListCases[] = {
    // The list request after ESC @ is not written: nothing is read.
    {"GetAddressList", 2, 1, false, kIdcGetAddressList, {0x1B, 0x40}, "ERROR: Data Write Error"},
    {"Remove", 2, 1, false, kIdcNvRemove, {0x1D}, "ERROR: Failed to write data!"},
    {"RemoveAll", 2, 1, false, kIdcNvRemoveAll, {0x1D}, "ERROR: Failed to write data!"},
    {"Print", 2, 1, false, kIdcNvPrint, {0x1D}, "ERROR: Failed to write data!"},
    // 00 is printed, 01 fails, 02 is not tried.
    {"PrintAll", 2, 1, false, kIdcNvPrintAll, {0x1D, 0x28, 0x4C, 0x06, 0x00, 0x30, 0x45, '0', '0', 0x01, 0x01},
     "ERROR: Failed to write data!"},
    {"CustomPrint", 2, 1, false, kIdcCustomPrint, {0x1D}, "ERROR: Data Write Error"},
    {"PrintWithoutSelection", 2, -1, false, kIdcNvPrint, {}, "NOTIFY: Select address!"},
    {"FlashRemoveAll", 4, 2, false, kIdcNvRemoveAll, {0x08}, "ERROR: Failed to write data!"},
    // The caption fails: the print command does not follow it.
    {"FlashPrintWithHeader", 4, 2, true, kIdcNvPrint, {'-'}, "ERROR: Failed to write data!"},
    // Logo 0 is printed, logo 1 fails, 2 to 77 are not tried.
    {"FlashPrintAll", 4, 2, false, kIdcNvPrintAll, {0x08, 0x5E, 0x4C, 0x04, 0x00, 0x45, 0x00, 0x01, 0x01},
     "ERROR: Failed to write data!"},
    {"FlashPrintWithoutSelection", 4, -1, false, kIdcNvPrint, {}, "NOTIFY: Select address!"},
};

class ListWriteFailureTest : public NvWriteFailureTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListWriteFailureTest, ShowsItsTextAndWritesNothingAfterTheFailure) {
  const ListCase& c = GetParam();
  OpenStored(c.modelType, kSerial);
  InDialog(kIdcPrint, [&](ui::HeadlessDialog& d) {
    if (c.modelType == 2) {
      ASSERT_TRUE(d.Click(kIdcGetAddressList));
    }
    if (c.header) {
      ASSERT_TRUE(d.Click(kIdcFlashAddHeader));
    }
    if (c.selected >= 0) {
      ASSERT_TRUE(d.SelectItem(kIdcNvList, c.selected));
    }
    const size_t before = printer->ReceivedBytes().size();
    const size_t boxes = sim::MessageBoxes().size();
    if (!c.sent.empty()) sim::HoldHandshake(kCom, static_cast<uint32_t>(c.sent.size()), kHoldMs);
    ASSERT_TRUE(d.Click(c.button));
    sim::AdvanceMs(kHoldMs);  // the line is up again: a write left pending would arrive now
    EXPECT_EQ(SentSince(before), c.sent);
    ExpectOnlyBox(boxes, c.message);
    EXPECT_FALSE(sim::DeviceFactsOf(kCom)->open);
    if (c.modelType == 2) {
      EXPECT_EQ(d.Control(kIdcNvList).items, kStoredCodes);
      for (int button : {kIdcNvRemove, kIdcNvRemoveAll, kIdcNvPrint}) EXPECT_TRUE(d.Control(button).enabled);
    } else {
      const auto& colours = d.Control(kIdcNvList).itemData;
      ASSERT_EQ(colours.size(), 78u);
      EXPECT_EQ(colours[kStoredFlashLogos - 1], kStoredLogoColour);
      EXPECT_EQ(colours[kStoredFlashLogos], kFreeLogoColour);
    }
    ASSERT_TRUE(d.Click(ui::kIdOk));
  });
  EXPECT_EQ(printer->KeyCodes(), kStoredCodes);
  EXPECT_EQ(ReadImageCount(kInfPath), kStoredFlashLogos);
}

INSTANTIATE_TEST_SUITE_P(Actions, ListWriteFailureTest, ::testing::ValuesIn(kListCases),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// A write to a parallel printer that is switched off: the port opens, and each write gives up with
// nothing written after the device's write time-out (3000 ms + 5 ms a byte; 10000 ms + 5 ms a
// byte when the two-colour download opens). The time taken shows which writes were tried.
struct StalledCase {
  const char* name;
  int modelType;
  int mainButton;    // the main window's button that opens the dialog
  int dialogButton;  // pressed once the printer is off; 0: off before the dialog opens
  const char* message;
  uint32_t stalledMs;  // from switching off (or from the dialog opening) to the end of the action
  bool dialogStays;
};
void PrintTo(const StalledCase& c, std::ostream* os) { *os << c.name; }

const StalledCase kStalledCases[] = {
    // The 11-byte firmware query fails: no reply is awaited, the dialog ends without its own text.
    {"FlashListFirmwareQuery", 4, kIdcPrint, 0, "ERROR: Failed to write data!", 3055, false},
    {"FlashDownloadFirmwareQuery", 4, kIdcDownload, 0, "ERROR: Failed to write data!", 3055, false},
    // ESC @ of the used-code request fails silently, ESC @ of the capacity request with the text;
    // neither request itself is tried.
    {"KeyCodeDownloadCapacity", 2, kIdcDownload, 0, "Error : Data Write Error!", 3010 + 3010, true},
    // The 10-byte delete-all.
    {"DeleteAddress", 2, kIdcDownload, kIdcDeleteAddress, "Data Write Error", 3050, true},
    // The 9-byte header, under the raised time-out; no block is tried.
    {"FlashDownloadHeader", 4, kIdcDownload, kIdcAutoDownload, "ERROR: Failed to write image data!", 10045, true},
};

class StalledWriteTest : public NvWriteFailureTest, public ::testing::WithParamInterface<StalledCase> {};

TEST_P(StalledWriteTest, ShowsItsTextAfterTheOneWriteThatFailed) {
  const StalledCase& c = GetParam();
  OpenStored(c.modelType, kParallel);
  const size_t boxes = sim::MessageBoxes().size();
  if (c.dialogButton == 0) sim::SetPrinterPower(kLpt, false);
  uint32_t startMs = sim::NowMs();
  bool stayed = false;
  InDialog(c.mainButton, [&](ui::HeadlessDialog& d) {
    stayed = d.IsOpen();
    const bool keyCodes = stayed && c.modelType == 2;
    std::string freeMemory = "0";  // what the key-code download shows when the capacity was not asked
    if (c.dialogButton != 0) {
      if (keyCodes) freeMemory = d.Control(kIdcFreeMemory).text;
      sim::SetPrinterPower(kLpt, false);
      startMs = sim::NowMs();
      ASSERT_TRUE(d.Click(c.dialogButton));
      EXPECT_EQ(d.Control(kIdcNvProgress).pos, 0);
      EXPECT_TRUE(d.Control(c.dialogButton).enabled);
      EXPECT_TRUE(d.Control(ui::kIdOk).enabled);
    }
    EXPECT_EQ(sim::NowMs() - startMs, c.stalledMs);
    if (keyCodes) {
      EXPECT_EQ(d.Control(kIdcFreeMemory).text, freeMemory);
      EXPECT_EQ(d.Control(kIdcUsedAddresses).items, c.dialogButton == 0 ? Strings{} : kStoredCodes);
    }
  });
  EXPECT_EQ(stayed, c.dialogStays);
  ExpectOnlyBox(boxes, c.message);
  EXPECT_FALSE(sim::DeviceFactsOf(kLpt)->open);
  EXPECT_EQ(printer->KeyCodes(), kStoredCodes);
  EXPECT_EQ(ReadImageCount(kInfPath), kStoredFlashLogos);
}

INSTANTIATE_TEST_SUITE_P(Actions, StalledWriteTest, ::testing::ValuesIn(kStalledCases),
                         [](const ::testing::TestParamInfo<StalledCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(NvWriteFailureTest, ACancelledSaveSaysSoAndSendsNothing) {
  for (int modelType : {2, 4}) {
    SCOPED_TRACE(modelType);
    OpenStored(modelType, kParallel);
    InDialog(kIdcDownload, [&](ui::HeadlessDialog& d) {
      const size_t before = printer->ReceivedBytes().size();
      const size_t boxes = sim::MessageBoxes().size();
      const size_t asked = host->Script().fileRequests.size();
      ASSERT_TRUE(d.Click(kIdcNvSaveFile));  // no file answer: the save dialog is cancelled
      ExpectOnlyBox(boxes, "Cancel to save file!");
      EXPECT_TRUE(SentSince(before).empty());
      ASSERT_EQ(host->Script().fileRequests.size(), asked + 1);
      EXPECT_TRUE(host->Script().fileRequests.back().save);
    });
  }
}

}  // namespace
