// The key-code and two-colour dialogs as the main window opens them through LogoloftServices,
// headless on the virtual clock against the virtual printer: download three logos, list them, print
// one, remove one and all; the two-colour download with its header and IMAGE, the coloured list, and
// ".prn" saves equal to what a download sends.
#include <gtest/gtest.h>

#include <algorithm>

#include "logoloft/app/KeyCodeIds.h"
#include "logoloft/app/LogoloftIds.h"
#include "logoloft/catalogue/CommonKeys.h"
#include "logoloft/keycode/FlashLogoManager.h"
#include "logoloft/keycode/NvCommands.h"
#include "platform/os/SystemInfo.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimFiles.h"
#include "platform/sim/SimMessageBoxes.h"
#include "tests/logoloft-app/KeyCodeDialogsFixture.h"

using namespace logoloft;

namespace {

// Model type 2 is the key-code model; its Download and Print buttons open the download manager and
// the address list, one after the other.
TEST_F(KeyCodeDialogsTest, KeyCodeModelDownloadsListsPrintsAndRemoves) {
  OpenWithThreeLogos(2);
  InDialog(kIdcDownload, [&](ui::HeadlessDialog& d) {
    EXPECT_NE(d.Caption().find(" NV Download Manager"), std::string::npos);
    // 262144 is 256 × 1024, the MEMORYSIZE of 256 that the fixture gives PutInf in kilobytes,
    // shown before anything is stored.
    EXPECT_EQ(d.Control(kIdcFreeMemory).text, "262144");
    EXPECT_TRUE(d.Control(kIdcUsedAddresses).items.empty());
    // The answer is queued before Save file is clicked, so the file dialog takes this path; the
    // file itself is checked only after the download.
    host->Script().fileAnswers.push_back({"C:\\out\\keys.prn"});
    ASSERT_TRUE(d.Click(kIdcNvSaveFile));
    ASSERT_TRUE(d.Click(kIdcAutoDownload));
    // Automatic download gives the three logos the addresses 00, 01 and 02 in order.
    EXPECT_EQ(d.Control(kIdcUsedAddresses).items, (Strings{"00", "01", "02"}));
    EXPECT_EQ(d.Control(kIdcNvProgress).pos, 30);
    EXPECT_EQ(d.Control(kIdcNvProgressText).text, "Downloding... c.bmp ( 3 / 3 ) ");
    EXPECT_TRUE(d.Control(kIdcAutoDownload).enabled);
    EXPECT_EQ(Messages().back(), "Image download finished!");
    ASSERT_TRUE(d.Click(ui::kIdOk));
  });
  EXPECT_EQ(printer->KeyCodes(), (Strings{"00", "01", "02"}));
  // The saved file is the three blocks the download sent after its delete-all.
  const Bytes sent = printer->ReceivedBytes();
  const Bytes saved = *sim::FileBytes("C:\\out\\keys.prn");
  // The sent stream must hold the delete-all command immediately followed by the saved bytes, so
  // the .prn file holds the logo blocks without the delete-all in front of them.
  Bytes deleteThenBlocks = DeleteAllKeyCodesCommand();
  deleteThenBlocks.insert(deleteThenBlocks.end(), saved.begin(), saved.end());
  EXPECT_NE(std::search(sent.begin(), sent.end(), deleteThenBlocks.begin(), deleteThenBlocks.end()), sent.end());

  InDialog(kIdcPrint, [&](ui::HeadlessDialog& d) {
    // Print stays disabled until a list has been read and an entry chosen.
    EXPECT_FALSE(d.Control(kIdcNvPrint).enabled);
    ASSERT_TRUE(d.Click(kIdcGetAddressList));
    EXPECT_EQ(d.Control(kIdcNvList).items, (Strings{"00", "01", "02"}));
    ASSERT_TRUE(d.SelectItem(kIdcNvList, 1));
    ASSERT_TRUE(d.Click(kIdcNvPrint));
    // Printing entry 1 sends its address as the two characters '0' and '1'.
    EXPECT_EQ(printer->Transcript().back().bytes, PrintKeyCodeCommand({'0', '1'}));
    ASSERT_TRUE(d.Click(kIdcNvRemove));
    EXPECT_EQ(d.Control(kIdcNvList).items, (Strings{"00", "02"}));
    EXPECT_EQ(printer->KeyCodes(), (Strings{"00", "02"}));
    // After the removal nothing is selected any more, so a second Remove only reports "Select
    // address!".
    ASSERT_TRUE(d.Click(kIdcNvRemove));
    EXPECT_EQ(Messages().back(), "NOFITY: Select address!");
    ASSERT_TRUE(d.Click(kIdcNvRemoveAll));
    EXPECT_TRUE(d.Control(kIdcNvList).items.empty());
    EXPECT_FALSE(d.Control(kIdcNvRemoveAll).enabled);
    EXPECT_TRUE(printer->KeyCodes().empty());
    ASSERT_TRUE(d.Click(ui::kIdOk));
  });
  EXPECT_EQ(host->Script().modalsRun, (std::vector<int>{kIddKeyCodeDownload, kIddKeyCodeList}));
  // Every socket the two dialogs opened must be closed once they are gone.
  EXPECT_EQ(sim::OpenSocketCount(), 0);
}

// The entry dialog always opens with "00"; each of the two typed codes is refused twice (the
// prefilled "00", then "001" cut to "00"), which gives the 4 "Exists address" messages, and
// cancelling the third entry leaves the third logo unsent.
TEST_F(KeyCodeDialogsTest, UserDefinedDownloadAsksForEachKeyCode) {
  OpenWithThreeLogos(2);
  InDialog(kIdcDownload, [&](ui::HeadlessDialog& d) {
    ASSERT_TRUE(d.Click(kIdcAutoDownload));  // 00, 01, 02 are in use now
    auto entry = [](const std::string& code) {
      return [code](ui::HeadlessDialog& e) {
        EXPECT_EQ(e.Caption(), "Set NV Image Address");
        EXPECT_EQ(e.Control(kIdcKeyCodeEdit).text, "00");
        ASSERT_TRUE(e.Click(ui::kIdOk));  // "00" is taken: the entry stays open
        EXPECT_TRUE(e.IsOpen());
        // The edit takes two characters: "001" is "00", taken as well, not a way past the check.
        ASSERT_TRUE(e.Type(kIdcKeyCodeEdit, code + "1"));
        EXPECT_EQ(e.Control(kIdcKeyCodeEdit).text, code);
        ASSERT_TRUE(e.Type(kIdcKeyCodeEdit, "001"));
        ASSERT_TRUE(e.Click(ui::kIdOk));
        EXPECT_TRUE(e.IsOpen());
        ASSERT_TRUE(e.Type(kIdcKeyCodeEdit, code));
        ASSERT_TRUE(e.Click(ui::kIdOk));
      };
    };
    host->Script().modalSteps.push_back(entry("A0"));
    host->Script().modalSteps.push_back(entry("A1"));
    host->Script().modalSteps.push_back([](ui::HeadlessDialog& e) { ASSERT_TRUE(e.Click(ui::kIdCancel)); });
    ASSERT_TRUE(d.Click(kIdcUserDefinedDownload));
    EXPECT_EQ(Messages().back(), "Cancel to download image!");
    EXPECT_TRUE(d.Control(kIdcUserDefinedDownload).enabled);
    ASSERT_TRUE(d.Click(ui::kIdOk));
  });
  EXPECT_EQ(printer->KeyCodes(), (Strings{"00", "01", "02", "A0", "A1"}));
  const Strings messages = Messages();
  EXPECT_EQ(std::count(messages.begin(), messages.end(), "ERROR: Exists address!"), 4);
}

// Model type 4 is the two-colour model; its download stores flash logos and writes their count
// into NV.inf, which ReadImageCount reads back.
TEST_F(KeyCodeDialogsTest, TwoColourModelDownloadsWritesImageAndColoursTheList) {
  OpenWithThreeLogos(4);
  InDialog(kIdcDownload, [&](ui::HeadlessDialog& d) {
    EXPECT_EQ(d.Control(kIdcNvProgressText).text, "Ready downloading.");
    host->Script().fileAnswers.push_back({"C:\\out\\flash.prn"});
    ASSERT_TRUE(d.Click(kIdcNvSaveFile));
    ASSERT_TRUE(d.Click(kIdcAutoDownload));
    EXPECT_EQ(d.Control(kIdcNvProgress).pos, 30);
    EXPECT_EQ(Messages().back(), "Image download finished!");
    ASSERT_TRUE(d.Click(ui::kIdOk));
  });
  EXPECT_EQ(printer->State().flashLogos.size(), 3u);
  EXPECT_EQ(ReadImageCount(kInfPath), 3);
  const Bytes sent = printer->ReceivedBytes();
  const Bytes saved = *sim::FileBytes("C:\\out\\flash.prn");
  // The download header for 3 logos of the saved size must sit immediately before the saved bytes
  // at the very end of what was sent, so the .prn holds the data without the header.
  const Bytes header = *FlashDownloadHeader(3, saved.size());
  ASSERT_GE(sent.size(), header.size() + saved.size());
  EXPECT_EQ(Bytes(sent.end() - saved.size() - header.size(), sent.end() - saved.size()), header);
  EXPECT_EQ(Bytes(sent.end() - saved.size(), sent.end()), saved);

  InDialog(kIdcPrint, [&](ui::HeadlessDialog& d) {
    const auto& list = d.Control(kIdcNvList);
    // Each row is as tall as a menu check mark; rows 0 to 2 carry the stored colour for the three
    // logos and row 3 the free colour.
    ASSERT_EQ(list.items.size(), 78u);
    EXPECT_EQ(list.itemHeight, os::GetSystemMetrics(os::kSmCyMenuCheck));
    EXPECT_EQ(list.itemData[2], kStoredLogoColour);
    EXPECT_EQ(list.itemData[3], kFreeLogoColour);
    // The header option is set before printing logo 2, and the single page checked at the end is
    // that print.
    ASSERT_TRUE(d.Click(kIdcFlashAddHeader));
    ASSERT_TRUE(d.SelectItem(kIdcNvList, 2));
    ASSERT_TRUE(d.Click(kIdcNvPrint));
    EXPECT_EQ(printer->Transcript().back().bytes, FlashPrintCommand(2));
    ASSERT_TRUE(d.Click(kIdcNvRemoveAll));
    // After Remove all, row 0 shows the free colour again and the image count in NV.inf drops to
    // 0.
    EXPECT_EQ(d.Control(kIdcNvList).itemData[0], kFreeLogoColour);
    ASSERT_TRUE(d.Click(ui::kIdOk));
  });
  EXPECT_TRUE(printer->State().flashLogos.empty());
  EXPECT_EQ(ReadImageCount(kInfPath), 0);
  EXPECT_EQ(printer->Pages().size(), 1u);  // logo 2 under its caption
}

// No modal steps are queued: each dialog gives up right after it opens, so the two clicks give two
// identical firmware messages and nothing is stored.
TEST_F(KeyCodeDialogsTest, OldTwoColourFirmwareClosesBothDialogsAtOnce) {
  printer->Faults().refuseTwoColour = true;
  OpenWithThreeLogos(4);
  ASSERT_TRUE(host->Click(kIdcDownload));
  ASSERT_TRUE(host->Click(kIdcPrint));
  EXPECT_EQ(Messages(), Strings(2, "This F/W version is not supported!!!\n Please update printer F/W!!"));
  EXPECT_TRUE(printer->State().flashLogos.empty());
}

}  // namespace
