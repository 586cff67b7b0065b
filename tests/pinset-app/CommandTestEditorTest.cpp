// The command test editor: every appending button, the three small dialogs, "Write Command" and
// "Print Test String" reaching the printer byte for byte, the .bin files and their messages, and
// the main window opening the editor over its link.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pinset/app/CommandEditorIds.h"
#include "pinset/app/CommandEditorTemplates.h"
#include "pinset/app/CommandTestEditor.h"
#include "pinset/app/MainDialog.h"
#include "pinset/app/PinsetIds.h"
#include "pinset/app/PinsetServices.h"
#include "platform/os/MessageBox.h"
#include "platform/sim/SimFiles.h"
#include "tests/fixtures/CommittedFile.h"
#include "tests/pinset-app/LinkedPrinterFixture.h"
#include "ui/RcScript.h"
#include "ui/headless/HeadlessDialog.h"

using namespace pinset;

namespace {

// Fixture that builds a CommandTestEditor on the Ethernet link opened by LinkedPrinterTest and
// drives it through a headless host, so clicks and typed text reach the virtual printer as real
// writes.
class CommandTestEditorTest : public LinkedPrinterTest {
 public:
  void SetUp() override {
    // The base SetUp must run first: it creates and opens the link that the editor is constructed
    // on.
    LinkedPrinterTest::SetUp();
    editor = std::make_unique<CommandTestEditor>(link);
    // The host holds a reference to the editor, so the editor is made first and TearDown destroys
    // the host before it.
    host = std::make_unique<ui::HeadlessDialog>(*editor);
    host->Start();
  }
  void TearDown() override {
    // Each test here ends by requiring the host to report no unknown control ids.
    EXPECT_TRUE(host->UnknownIds().empty());
    // Teardown runs in reverse order of construction: host, then editor, and the link is closed
    // last, once nothing borrows it.
    host.reset();
    editor.reset();
    link.Close();
  }
  // Reads the edit control rather than editor->Text(), so tests check the text as displayed.
  std::string Shown() const { return host->Control(kIdcCommandText).text; }
  // Clicks `button`, doing `step` in the small dialog it opens.
  void ClickWithDialog(int button, std::function<void(ui::HeadlessDialog&)> step) {
    // The step is queued before the click because the small dialog opens and ends within Click
    // itself.
    host->Script().modalSteps.push_back(std::move(step));
    // An ASSERT failure here returns only from this helper, not from the calling test; the
    // caller's check of Shown then reports what was appended.
    ASSERT_TRUE(host->Click(button));
  }

  std::unique_ptr<CommandTestEditor> editor;
  std::unique_ptr<ui::HeadlessDialog> host;
};

// Each click appends its bytes as lowercase hex pairs, each followed by a space, so the expected
// text is the running concatenation. Bold and Underline appear twice: the second click of the same
// button appends the 00 form, so they toggle.
TEST_F(CommandTestEditorTest, EachButtonAppendsItsCommand) {
  const struct {
    int button;
    const char* text;
  } cases[] = {{kIdcFontA, "1b 21 00 "},       {kIdcFontB, "1b 21 01 "},
               {kIdcBold, "1b 45 01 "},        {kIdcBold, "1b 45 00 "},
               {kIdcUnderline, "1b 2d 01 "},   {kIdcUnderline, "1b 2d 00 "},
               {kIdcAlignLeft, "1b 61 00 "},   {kIdcAlignCenter, "1b 61 01 "},
               {kIdcAlignRight, "1b 61 02 "},  {kIdcPaperCut, "0a 1d 56 42 00 "},
               {kIdcFeed, "0a "},              {kIdcOpenDrawer1, "1b 70 00 19 ff "},
               {kIdcOpenDrawer2, "1b 70 01 19 ff "}};
  std::string expected;
  for (const auto& c : cases) {
    ASSERT_TRUE(host->Click(c.button)) << c.text;
    expected += c.text;
    EXPECT_EQ(Shown(), expected) << c.text;
  }
  // After all thirteen clicks, the editor's own text must agree with the edit control.
  EXPECT_EQ(editor->Text(), expected);
  EXPECT_TRUE(host->Click(kIdcClearText));
  EXPECT_EQ(Shown(), "");
}

// Each case opens one small dialog. Spacing values appear as unpadded hex: 10 becomes 0a, 16
// becomes 10, and 300 becomes 12c. Two spinner steps give 02. A code page's byte is not its list
// index: item 6 sends 10 and item 36 sends 2f. A typed address is appended exactly as typed, for
// example "7".
TEST_F(CommandTestEditorTest, TheSmallDialogsAppendWhatWasChosenAndNothingWhenClosedWithoutOk) {
  const struct {
    const char* name;
    int button;
    std::function<void(ui::HeadlessDialog&)> step;
    const char* appended;
  } cases[] = {
      {"spacing 10", kIdcLineSpacing, [](ui::HeadlessDialog& d) { d.Type(kIdcRangeValue, "10"), d.Click(ui::kIdOk); },
       "1b 33 0a "},
      {"spacing from the arrows", kIdcLineSpacing,
       [](ui::HeadlessDialog& d) { d.Spin(kIdcRangeSpin, 1), d.Spin(kIdcRangeSpin, 1), d.Click(ui::kIdOk); },
       "1b 33 02 "},
      {"spacing 16", kIdcLineSpacing, [](ui::HeadlessDialog& d) { d.Type(kIdcRangeValue, "16"), d.Click(ui::kIdOk); },
       "1b 33 10 "},
      // A value past 255 goes as three digits, which the conversion splits into two bytes.
      {"spacing 300", kIdcLineSpacing, [](ui::HeadlessDialog& d) { d.Type(kIdcRangeValue, "300"), d.Click(ui::kIdOk); },
       "1b 33 12c "},
      // A number too long for an int is taken as the largest one rather than wrapping around.
      {"spacing of eleven digits", kIdcLineSpacing,
       [](ui::HeadlessDialog& d) { d.Type(kIdcRangeValue, "99999999999"), d.Click(ui::kIdOk); }, "1b 33 7fffffff "},
      {"default spacing", kIdcLineSpacing,
       [](ui::HeadlessDialog& d) {
         // Choosing the default spacing disables both the value and the spinner, and it sends 1b
         // 32 with no argument byte.
         d.Click(kIdcDefaultLineSpacing);
         EXPECT_FALSE(d.Control(kIdcRangeValue).enabled);
         EXPECT_FALSE(d.Control(kIdcRangeSpin).enabled);
         d.Click(ui::kIdOk);
       },
       "1b 32 "},
      {"spacing closed", kIdcLineSpacing, [](ui::HeadlessDialog& d) { d.Close(); }, ""},
      {"first code page", kIdcSelectCodepage, [](ui::HeadlessDialog& d) { d.Click(ui::kIdOk); }, "1b 74 00 "},
      {"WPC1252", kIdcSelectCodepage,
       [](ui::HeadlessDialog& d) {
         // The code-page list must hold 37 entries, so item 36 is the last one.
         EXPECT_EQ(d.Control(kIdcCodepageList).items.size(), 37u);
         d.SelectItem(kIdcCodepageList, 6), d.Click(ui::kIdOk);
       },
       "1b 74 10 "},
      {"WPC1250", kIdcSelectCodepage, [](ui::HeadlessDialog& d) { d.SelectItem(kIdcCodepageList, 36), d.Click(ui::kIdOk); },
       "1b 74 2f "},
      {"address 01", kIdcPrintNvImage, [](ui::HeadlessDialog& d) { d.Click(ui::kIdOk); }, "1c 70 01 00 "},
      {"address 03", kIdcPrintNvImage, [](ui::HeadlessDialog& d) { d.SelectItem(kIdcAddressList, 2), d.Click(ui::kIdOk); },
       "1c 70 03 00 "},
      {"address typed", kIdcPrintNvImage, [](ui::HeadlessDialog& d) { d.Type(kIdcAddressList, "7"), d.Click(ui::kIdOk); },
       "1c 70 7 00 "},
      {"address closed", kIdcPrintNvImage, [](ui::HeadlessDialog& d) { d.Close(); }, ""},
  };
  // The text is cleared before each case, so the comparison sees only what that one dialog
  // appended. Cases closed without OK must leave it empty.
  for (const auto& c : cases) {
    host->Click(kIdcClearText);
    ClickWithDialog(c.button, c.step);
    EXPECT_EQ(Shown(), c.appended) << c.name;
  }
  // modalsRun records the dialog ids in the order they ran. The first case, line spacing, opens
  // kIddSelectRange.
  EXPECT_EQ(host->Script().modalsRun.front(), kIddSelectRange);
}

// Spaces between pairs are optional and the trailing CR LF is ignored. For example, "1d61ff0a"
// splits into 1d 61 ff 0a. The whole text goes to the printer as one write, so the transcript has
// one entry.
TEST_F(CommandTestEditorTest, WriteCommandSendsTheTextsBytesInOneWrite) {
  ASSERT_TRUE(host->Type(kIdcCommandText, "1b 40 1d61ff0a\r\n"));
  ASSERT_TRUE(host->Click(kIdcWriteCommand));
  EXPECT_EQ(printer.ReceivedBytes(), (std::vector<uint8_t>{0x1B, 0x40, 0x1D, 0x61, 0xFF, 0x0A}));
  EXPECT_EQ(printer.Transcript().size(), 1u);
}

// An empty text and a whitespace-only one both send nothing and show no message.
TEST_F(CommandTestEditorTest, AnEmptyOrBlankTextSendsNothingAndABadPairIsRefused) {
  ASSERT_TRUE(host->Click(kIdcWriteCommand));
  ASSERT_TRUE(host->Type(kIdcCommandText, " \r\n "));
  ASSERT_TRUE(host->Click(kIdcWriteCommand));
  EXPECT_TRUE(Messages().empty());
  ASSERT_TRUE(host->Type(kIdcCommandText, "1b 40 zz"));
  // One bad pair refuses the whole text: the valid 1b 40 before "zz" is not sent either.
  ASSERT_TRUE(host->Click(kIdcWriteCommand));
  EXPECT_TRUE(printer.ReceivedBytes().empty());
  EXPECT_EQ(Messages(), (std::vector<std::string>{"\"zz\" is not a hexadecimal value. Nothing was sent."}));
}

// The two lines are joined by CR LF, with none after the second line, and 1b 4a ff follows them.
TEST_F(CommandTestEditorTest, PrintTestStringSendsTwoLinesAndPrintAndFeed) {
  ASSERT_TRUE(host->Click(kIdcPrintTestString));
  const std::string text = "Command Test String Line1\r\nCommand Test String Line2";
  std::vector<uint8_t> expected(text.begin(), text.end());
  expected.insert(expected.end(), {0x1B, 0x4A, 0xFF});
  EXPECT_EQ(printer.ReceivedBytes(), expected);
  // The text and the three feed bytes go as separate writes. The first write is 25 + 2 + 25 = 52
  // bytes.
  EXPECT_EQ(Writes().size(), 2u);
  EXPECT_EQ(Writes()[0].second, 52u);
}

TEST_F(CommandTestEditorTest, SaveAndLoadKeepTheBytesOfTheText) {
  // Upper-case hex is accepted on save. On load the text comes back lowercase, with a trailing
  // space.
  host->Type(kIdcCommandText, "1B 40 0a");
  // The answer is queued before the click, because the file dialog runs inside it.
  host->Script().fileAnswers.push_back({"C:\\P-8\\command.bin"});
  ASSERT_TRUE(host->Click(kIdcSaveCommand));
  const ui::FileDialogRequest& save = host->Script().fileRequests.back();
  EXPECT_TRUE(save.save);
  EXPECT_EQ(save.fileName, "command.bin");
  EXPECT_EQ(save.filter, "Binary files(*.bin)|*.bin|All files(*.*)|*.*||");
  EXPECT_EQ(sim::FileBytes("C:\\P-8\\command.bin"), (std::vector<uint8_t>{0x1B, 0x40, 0x0A}));

  host->Script().fileAnswers.push_back({"C:\\P-8\\command.bin"});
  ASSERT_TRUE(host->Click(kIdcLoadCommand));
  // The save dialog proposes "command.bin", while the load dialog proposes "*.bin".
  EXPECT_EQ(host->Script().fileRequests.back().fileName, "*.bin");
  EXPECT_FALSE(host->Script().fileRequests.back().save);
  EXPECT_EQ(Shown(), "1b 40 0a ");
  EXPECT_TRUE(Messages().empty());
}

// Each case must show exactly one exclamation box. With no queued file answer, the file dialog is
// treated as cancelled.
TEST_F(CommandTestEditorTest, SaveAndLoadTellWhatStoppedThem) {
  const struct {
    const char* name;
    std::function<void(CommandTestEditorTest&)> act;
    const char* message;
    const char* caption;
  } cases[] = {
      {"save with no text", [](CommandTestEditorTest& t) { t.host->Click(kIdcSaveCommand); }, "No data to write", "Warning"},
      {"save cancelled",
       [](CommandTestEditorTest& t) {
         t.host->Type(kIdcCommandText, "0a");
         t.host->Click(kIdcSaveCommand);
       },
       "Don't select save file", "Warning"},
      {"save of a file that cannot be written",
       [](CommandTestEditorTest& t) {
         t.host->Type(kIdcCommandText, "0a");
         // The sim file layer makes writes to this path fail. The message ends with the path,
         // after a newline.
         sim::FailWrites("C:\\P-8\\locked.bin", true);
         t.host->Script().fileAnswers.push_back({"C:\\P-8\\locked.bin"});
         t.host->Click(kIdcSaveCommand);
       },
       "Can't write the file.\nC:\\P-8\\locked.bin", "Warning"},
      {"load cancelled",
       [](CommandTestEditorTest& t) {
         // Loading empties the text before asking for a file, so cancelling the load still loses
         // what was typed.
         t.host->Type(kIdcCommandText, "0a");
         t.host->Click(kIdcLoadCommand);
         EXPECT_EQ(t.Shown(), "") << "the text is emptied first";
       },
       "Don't select load file", "warning"},
  };
  for (const auto& c : cases) {
    // Clearing the records per case makes index 0 this case's box, and lets Messages() compare
    // against one entry.
    sim::ResetMessageBoxes();
    c.act(*this);
    ASSERT_EQ(Messages(), (std::vector<std::string>{c.message})) << c.name;
    EXPECT_EQ(sim::MessageBoxes()[0].caption, c.caption) << c.name;
    EXPECT_EQ(sim::MessageBoxes()[0].type, os::kMbOk | os::kMbIconExclamation) << c.name;
  }
}

// A text of only whitespace is not empty, so the "No data to write" check does not fire. Its parse
// yields no bytes, so an empty file is written.
TEST_F(CommandTestEditorTest, ABlankTextIsSavedAsAnEmptyFile) {
  host->Type(kIdcCommandText, " \r\n");
  host->Script().fileAnswers.push_back({"C:\\P-8\\blank.bin"});
  ASSERT_TRUE(host->Click(kIdcSaveCommand));
  EXPECT_EQ(sim::FileBytes("C:\\P-8\\blank.bin"), std::vector<uint8_t>{});
  EXPECT_TRUE(Messages().empty());
}

TEST(CommandEditorResourcesTest, CommittedDialogsMatchTheDescriptions) {
  // The resource script generated from the editor's dialog templates must equal the committed .rc
  // file. Editing a template therefore means regenerating that file.
  ExpectCommittedFileIsCurrent("pinset/win32/CommandEditorDialogs.rc",
                               ui::DialogResourceScript(CommandEditorDialogTemplates()));
}

TEST_F(CommandTestEditorTest, TheMainWindowOpensTheEditorOverItsLink) {
  // The fixture's link is closed so that the main window opens its own link to the same virtual
  // printer.
  link.Close();
  PinsetServices services{""};  // started without a printer name
  MainDialog main(services);
  ui::HeadlessDialog mainHost(main);
  mainHost.Script().modalSteps.push_back([](ui::HeadlessDialog& d) {
    d.Type(kIdcCommandText, "1b 40");
    d.Click(kIdcWriteCommand);
    d.Click(ui::kIdOk);
  });
  mainHost.Start();
  ASSERT_TRUE(mainHost.Click(kIdcEthernet));
  ASSERT_TRUE(mainHost.Click(kIdcCheckCommunication));
  // Bytes sent by the communication check are counted first, so that the comparison below sees
  // only what the editor wrote.
  const size_t before = printer.ReceivedBytes().size();
  ASSERT_TRUE(mainHost.Click(kIdcCommandTestEditor));
  // The editor runs modally inside the click. Its queued step types, writes, and closes it with
  // OK.
  EXPECT_EQ(mainHost.Script().modalsRun, (std::vector<int>{kIddCommandTestEditor}));
  const std::vector<uint8_t> all = printer.ReceivedBytes();
  // The cast turns the size_t offset into the signed type that iterator arithmetic expects.
  EXPECT_EQ(std::vector<uint8_t>(all.begin() + static_cast<long>(before), all.end()), (std::vector<uint8_t>{0x1B, 0x40}));
  // Closing the editor with OK leaves the main window open.
  EXPECT_TRUE(mainHost.IsOpen());
}

}  // namespace
