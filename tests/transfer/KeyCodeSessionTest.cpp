// The key-code and two-colour download sessions and the list actions against the virtual printer on
// the virtual clock: downloads under automatic and typed key codes, listing, printing and removing,
// the flash header and IMAGE, the .prn saves and the failure messages.
#include <gtest/gtest.h>

#include <algorithm>

#include "logoloft/catalogue/CommonKeys.h"
#include "logoloft/download/ModelTypes.h"
#include "logoloft/download/PrnFile.h"
#include "logoloft/keycode/FlashLogoDownloadSession.h"
#include "logoloft/keycode/FlashLogoManager.h"
#include "logoloft/keycode/KeyCodeDownloadSession.h"
#include "logoloft/keycode/KeyCodeManager.h"
#include "logoloft/keycode/NvCommands.h"
#include "platform/sim/SimDevices.h"
#include "tests/transfer/TransferFixture.h"

using namespace logoloft;

namespace {

// Sample picture names that SampleItems turns into download items.
const std::vector<std::string> kThreeLogos = {"one-colour.bmp", "two-colour.bmp", "gradient.bmp"};
// The INF file in which ReadImageCount and WriteImageCount keep the flash image count; the tests
// create it empty with sim::PutFile first.
const char* kInf = "C:\\Program Files\\Logoloft\\NV.inf";

// Keeps the last value given by each view call, except StepIt, which is counted. freeMemory starts
// at -1 so a test can tell whether ShowFreeMemory was called at all.
struct RecordedView : NvDownloadView {
  int maximum = 0, pos = 0, step = 0, steps = 0;
  std::string text;
  bool enabled = true;
  int32_t freeMemory = -1;
  std::vector<std::string> used;
  void SetStep(int s) override { step = s; }
  void StepIt() override { ++steps; }
  void SetProgressRange(int m) override { maximum = m; }
  void SetProgressPos(int p) override { pos = p; }
  void ShowProgressText(const std::string& t) override { text = t; }
  void EnableControls(bool e) override { enabled = e; }
  void ShowFreeMemory(int32_t bytes) override { freeMemory = bytes; }
  void ShowUsedCodes(const std::vector<std::string>& codes) override { used = codes; }
};

class KeyCodeSessionTest : public TransferTest {
 protected:
  NvTarget Tcp(const std::string& model) { return NvTarget{TcpTarget(), model}; }
  // Registers COM1 as a simulated port that talks to the same printer_, so serial and TCP tests
  // read the same transcript and key codes.
  NvTarget Serial(const std::string& model) {
    sim::AddComPort("COM1", SimPrinterFactory(*printer_));
    return NvTarget{LinkTarget(0, "COM1"), model};
  }
  RecordedView view;
};

TEST_F(KeyCodeSessionTest, AutomaticDownloadListPrintRemoveAndRemoveAll) {
  const std::vector<DownloadItem> items = SampleItems(kModelTypeKeyCode, kThreeLogos);
  KeyCodeDownloadSession session(items, Tcp("Wren-20XM"), messages, view);
  session.Open();
  EXPECT_TRUE(view.used.empty());
  // An empty printer shows 262144 bytes free and no used codes after Open.
  EXPECT_EQ(view.freeMemory, 262144);

  ASSERT_TRUE(session.AutoDownload());
  EXPECT_EQ(printer_->KeyCodes(), (std::vector<std::string>{"00", "01", "02"}));
  EXPECT_EQ(view.used, (std::vector<std::string>{"00", "01", "02"}));
  // After the download, the free memory shown is the first figure less the size of each of the
  // three items.
  EXPECT_EQ(view.freeMemory, 262144 - items[0].size - items[1].size - items[2].size);
  // A range and final position of 30 for three items fit ten progress steps per item; the flash
  // test below shows 20 for two.
  EXPECT_EQ(view.maximum, 30);
  EXPECT_EQ(view.pos, 30);
  EXPECT_EQ(view.text, "Downloding... " + items[2].name + " ( 3 / 3 ) ");
  EXPECT_TRUE(view.enabled);
  // The automatic download first deletes all key codes, even over TCP, and so gives the delete
  // notice before the finished notice.
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{
                                "Completed printer flash memory delete!\r\nWait a few minute!",
                                "Image download finished!"}));
  // Masking with 0xF0 keeps only the icon bits of the message box type.
  EXPECT_EQ(sim::MessageBoxes()[1].type & 0xF0u, os::kMbIconExclamation);
  // No socket is left open once the session has finished.
  EXPECT_EQ(sim::OpenSocketCount(), 0);

  KeyCodeManager manager(Tcp("Wren-20XM"), messages);
  const AddressList list = manager.GetAddressList();
  EXPECT_EQ(list.outcome, AddressListOutcome::Listed);
  EXPECT_EQ(list.codes, (std::vector<std::string>{"00", "01", "02"}));
  EXPECT_TRUE(manager.Print("01"));
  // Print sends PrintKeyCodeCommand with the code's two characters as the last thing the printer
  // received.
  EXPECT_EQ(printer_->Transcript().back().bytes, PrintKeyCodeCommand({'0', '1'}));
  EXPECT_TRUE(manager.Remove("01"));
  EXPECT_EQ(printer_->KeyCodes(), (std::vector<std::string>{"00", "02"}));
  EXPECT_TRUE(manager.RemoveAll());
  EXPECT_TRUE(printer_->KeyCodes().empty());
  EXPECT_EQ(manager.GetAddressList().outcome, AddressListOutcome::Empty);
  // Listing an empty printer gives the Empty outcome and adds this notice.
  EXPECT_EQ(MessageTexts().back(), "NOTIFY: Empty NV Image list!");
}

TEST_F(KeyCodeSessionTest, OverASerialLinkTheDeleteIsGivenFiveSecondsAndPiecesComeEvery200Ms) {
  const std::vector<DownloadItem> items = SampleItems(kModelTypeKeyCode, {"gradient.bmp"});
  // The picture must be larger than 4096 bytes so that it goes out in at least two pieces and a
  // wait between them can be seen.
  ASSERT_GT(items[0].data.size(), 4096u);
  KeyCodeDownloadSession session(items, Serial("Wren-20XM"), messages, view);
  ASSERT_TRUE(session.AutoDownload());
  const auto& transcript = printer_->Transcript();
  ASSERT_GE(transcript.size(), 3u);
  EXPECT_EQ(transcript[0].bytes, DeleteAllKeyCodesCommand());
  EXPECT_EQ(transcript[1].bytes.size(), 4096u);
  std::vector<uint32_t> sleeps;
  for (const sim::SleepRecord& s : sim::Sleeps()) sleeps.push_back(s.durationMs);
  // The serial port's own closing pause, then the printer's time after the delete, then the pieces.
  const auto afterDelete = std::find(sleeps.begin(), sleeps.end(), 5000u);
  ASSERT_NE(afterDelete, sleeps.end());
  ASSERT_NE(afterDelete + 1, sleeps.end());
  EXPECT_EQ(*(afterDelete + 1), 200u);
  EXPECT_EQ(printer_->KeyCodes(), std::vector<std::string>{"00"});
}

TEST_F(KeyCodeSessionTest, TypedKeyCodesAndACancelledEntry) {
  const std::vector<DownloadItem> items = SampleItems(kModelTypeKeyCode, {"one-colour.bmp", "two-colour.bmp"});
  KeyCodeDownloadSession session(items, Tcp("Wren-20XM"), messages, view);
  std::vector<std::string> answers = {"A0", "A0"};
  // The callback gets the item's index and the codes in use; both items are given "A0", so the
  // second overwrites the first and the printer holds one code.
  ASSERT_TRUE(session.UserDefinedDownload([&](size_t index, const std::vector<std::string>&) {
    return std::optional<std::string>(answers[index]);
  }));
  // Over TCP nothing is deleted first; the same code given twice is sent twice.
  EXPECT_EQ(printer_->KeyCodes(), std::vector<std::string>{"A0"});
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Image download finished!"});

  FreshPrinter();
  KeyCodeDownloadSession cancelled(items, Tcp("Wren-20XM"), messages, view);
  // Giving no code for the second item cancels after the first is already stored as "B1". The
  // session returns false, re-enables the controls and closes its socket.
  EXPECT_FALSE(cancelled.UserDefinedDownload([](size_t index, const std::vector<std::string>&) {
    return index == 0 ? std::optional<std::string>("B1") : std::nullopt;
  }));
  EXPECT_EQ(printer_->KeyCodes(), std::vector<std::string>{"B1"});
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Cancel to download image!"});
  EXPECT_TRUE(view.enabled);
  EXPECT_EQ(sim::OpenSocketCount(), 0);
}

TEST_F(KeyCodeSessionTest, SaveFileHoldsTheBlocksADownloadSends) {
  const std::vector<DownloadItem> items = SampleItems(kModelTypeKeyCode, kThreeLogos);
  KeyCodeDownloadSession session(items, Tcp("Wren-20XM"), messages, view);
  // SaveFile is called before the download, so the file holds the blocks with the automatic codes
  // already put in.
  ASSERT_TRUE(session.SaveFile("C:\\out\\keys.prn"));
  ASSERT_TRUE(session.AutoDownload());
  Bytes sent = printer_->ReceivedBytes();
  const Bytes deleteAll = DeleteAllKeyCodesCommand();
  ASSERT_EQ(Bytes(sent.begin(), sent.begin() + deleteAll.size()), deleteAll);
  Bytes blocks;
  for (const DownloadItem& item : session.Items()) blocks.insert(blocks.end(), item.data.begin(), item.data.end());
  EXPECT_EQ(*sim::FileBytes("C:\\out\\keys.prn"), blocks);
  // The bytes sent right after the delete command are exactly the saved blocks in item order.
  EXPECT_EQ(Bytes(sent.begin() + deleteAll.size(), sent.begin() + deleteAll.size() + blocks.size()), blocks);
  // Bytes 10 and 11 of the third block carry its automatic key code "02".
  EXPECT_EQ(session.Items()[2].data[10], '0');
  EXPECT_EQ(session.Items()[2].data[11], '2');
}

TEST_F(KeyCodeSessionTest, WhatTheKeyCodeDialogsSayWhenThingsGoWrong) {
  // The port cannot be opened: Open's own message, then the dialog's.
  KeyCodeManager nowhere(NvTarget{LinkTarget(0, "COM9"), "Wren-20XM"}, messages);
  EXPECT_EQ(nowhere.GetAddressList().outcome, AddressListOutcome::NotOpened);
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Error : Openport Failed!", "ERROR: Communication Error!"}));

  // A printer that never answers: the list is not accepted; the capacity is 0.
  FreshPrinter();
  printer_->Faults().silent = true;
  KeyCodeManager silent(Tcp("Wren-20XM"), messages);
  EXPECT_EQ(silent.GetAddressList().outcome, AddressListOutcome::NotAccepted);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"ERROR: Fail to get Image address list!"});
  // Over the same silent printer, a session with no items shows 0 bytes free after Open.
  KeyCodeDownloadSession quiet({}, Tcp("Wren-20XM"), messages, view);
  quiet.Open();
  EXPECT_EQ(view.freeMemory, 0);

  // No entries: the download ends with the image list error.
  FreshPrinter();
  KeyCodeDownloadSession empty({}, Tcp("Wren-20XM"), messages, view);
  // With no items, the automatic download fails with error 2001 and gives the controls back.
  EXPECT_FALSE(empty.AutoDownload());
  EXPECT_EQ(MessageTexts().back(), "Error Code : 2001 (Image List Error)!");
  EXPECT_TRUE(view.enabled);

  // The line drops inside the first block.
  FreshPrinter();
  const std::vector<DownloadItem> items = SampleItems(kModelTypeKeyCode, {"gradient.bmp"});
  // The printer drops the connection after 100 bytes, inside the first block.
  printer_->Faults().closeAfterBytes = 100;
  KeyCodeDownloadSession dropped(items, Tcp("Wren-20XM"), messages, view);
  EXPECT_FALSE(dropped.UserDefinedDownload([](size_t, const std::vector<std::string>&) {
    return std::optional<std::string>("01");
  }));
  EXPECT_EQ(MessageTexts().back(), "Error to write image data!");
  EXPECT_TRUE(view.enabled);
}

TEST_F(KeyCodeSessionTest, UsbOnTheTwoNamedModelsAsksNothing) {
  // Link kind 2 with this model: Open shows 262144 free without querying, and GetAddress only
  // shows the USB notice.
  KeyCodeDownloadSession session({}, NvTarget{LinkTarget(2, "\\\\?\\usb#vid_0000"), "Wren-40(2Color)"}, messages, view);
  session.Open();
  EXPECT_EQ(view.freeMemory, 262144);
  session.GetAddress();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"If it is USB I/F, it dosen't support this function!"});
}

TEST_F(KeyCodeSessionTest, FlashDownloadSendsTheHeaderAndWritesImage) {
  sim::PutFile(kInf, {});
  const std::vector<DownloadItem> items = SampleItems(kModelTypeFlashLogo, {"one-colour.bmp", "two-colour.bmp"});
  FlashLogoDownloadSession session(items, Tcp("Wren-40(2Color)"), kInf, messages, view);
  ASSERT_TRUE(session.Open());
  EXPECT_EQ(view.text, "Ready downloading.");
  ASSERT_TRUE(session.SaveFile("C:\\out\\flash.prn"));
  // The bytes Open sent are skipped, so `sent` holds only what Start wrote.
  const size_t queryBytes = printer_->ReceivedBytes().size();
  ASSERT_TRUE(session.Start());

  const Bytes all = printer_->ReceivedBytes();
  const Bytes sent(all.begin() + queryBytes, all.end());
  const FlashTotals totals = SumFlashItems(items);
  // The expected stream is the header built for two items and their summed totals, followed by
  // every block in order.
  Bytes expected = *FlashDownloadHeader(2, totals.sum);
  Bytes blocks;
  for (const DownloadItem& item : items) blocks.insert(blocks.end(), item.data.begin(), item.data.end());
  expected.insert(expected.end(), blocks.begin(), blocks.end());
  EXPECT_EQ(sent, expected);
  EXPECT_EQ(*sim::FileBytes("C:\\out\\flash.prn"), blocks);
  EXPECT_EQ(printer_->State().flashLogos.size(), 2u);
  // The INF file records the two stored images.
  EXPECT_EQ(ReadImageCount(kInf), 2);
  EXPECT_EQ(view.pos, 20);
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Print files Save finished", "Image download finished!"}));

  FlashLogoManager manager(Tcp("Wren-40(2Color)"), kInf, messages);
  EXPECT_EQ(manager.StoredCount(), 2);
  EXPECT_TRUE(manager.Print(1, true));
  Bytes tail = printer_->ReceivedBytes();
  // The last 39 bytes are a 21-byte "----- Logo : 1 -----" line, nine bytes left unchecked, and
  // then FlashPrintCommand(1) from byte 30 to the end.
  Bytes printed(tail.end() - 39, tail.end());
  EXPECT_EQ(Bytes(printed.begin(), printed.begin() + 21), Bytes({'-', '-', '-', '-', '-', ' ', 'L', 'o', 'g', 'o', ' ', ':', ' ', '1', ' ', '-', '-', '-', '-', '-', '\n'}));
  EXPECT_EQ(Bytes(printed.begin() + 30, printed.end()), FlashPrintCommand(1));
  EXPECT_TRUE(manager.RemoveAll());
  EXPECT_TRUE(printer_->State().flashLogos.empty());
  EXPECT_EQ(ReadImageCount(kInf), 0);
  EXPECT_EQ(FlashLogoColour(1, 2), kStoredLogoColour);
  EXPECT_EQ(FlashLogoColour(2, 2), kFreeLogoColour);
}

TEST_F(KeyCodeSessionTest, AFlashPrinterWithOldFirmwareIsRefusedAndImageKept) {
  sim::PutFile(kInf, {});
  // The INF is set to 3 beforehand to show that a refused Open leaves the count untouched.
  WriteImageCount(kInf, 3);
  // With refuseTwoColour set, the printer refuses the two-colour request, so Open returns false
  // and gives the firmware notice.
  printer_->Faults().refuseTwoColour = true;
  const std::vector<DownloadItem> items = SampleItems(kModelTypeFlashLogo, {"one-colour.bmp"});
  FlashLogoDownloadSession session(items, Serial("Wren-40(2Color)"), kInf, messages, view);
  EXPECT_FALSE(session.Open());
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"This F/W version is not supported!!!\n Please update printer F/W!!"});
  EXPECT_EQ(ReadImageCount(kInf), 3);
}

}  // namespace
