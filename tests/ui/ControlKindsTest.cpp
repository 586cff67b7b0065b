// The control and window kinds of the dialog framework, driven through the control sampler in the
// headless host: tab pages with their own handlers, an up-down that refuses steps, an owner-drawn
// list, a sorted check list, a stepping progress bar, a modeless topmost window, and timers that
// keep running under a modal child. Also: the sampler's committed resource script is current.
#include <gtest/gtest.h>

#include "platform/sim/SimClock.h"
#include "platform/sim/SimReset.h"
#include "tests/fixtures/CommittedFile.h"
#include "tools/ui-sample/SamplerDialogs.h"
#include "ui/RcScript.h"
#include "ui/headless/HeadlessDialog.h"

using namespace sampler;

namespace {

class ControlKindsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::ResetAll();
    host.Start();
  }
  const std::string& Text(ui::HeadlessDialog& window, int id) { return window.Control(id).text; }

  SamplerWindow window;
  ui::HeadlessDialog host{window};
};

// The text page and the printer page are separate hosted windows with their own controls and
// handlers, while tab switching goes through the holder `host`; the test checks visibility, input
// and state on each side of the switch.
TEST_F(ControlKindsTest, TabPagesSwitchAndKeepTheirOwnHandlers) {
  ui::HeadlessDialog& text = host.Page(kIdcTabs, 0);
  ui::HeadlessDialog& printers = host.Page(kIdcTabs, 1);
  EXPECT_EQ(host.Control(kIdcTabs).tabs, (std::vector<std::string>{"Text", "Printers"}));
  EXPECT_TRUE(text.IsShown());
  EXPECT_FALSE(printers.IsShown());
  // Tick reports false on a page that is not shown, so input sent to a hidden page is refused
  // rather than applied.
  EXPECT_FALSE(printers.Tick(kIdcPrinters, 0)) << "a hidden page takes no input";

  ASSERT_TRUE(text.Click(kIdcCount));
  // The notes field is multiline and keeps the CR LF pair exactly as typed, as the next check
  // shows.
  ASSERT_TRUE(text.Type(kIdcNotes, "first\r\nsecond"));
  EXPECT_EQ(Text(text, kIdcCounted), "Counted: 1");
  EXPECT_EQ(Text(text, kIdcNotes), "first\r\nsecond");

  // SelectTab swaps which page is shown and also raises the holder's own handler, which writes the
  // new page's name into kIdcPageName.
  ASSERT_TRUE(host.SelectTab(kIdcTabs, 1));
  EXPECT_EQ(Text(host, kIdcPageName), "Page: Printers") << "the holder hears of the change";
  EXPECT_FALSE(text.IsShown());
  EXPECT_FALSE(text.Click(kIdcCount));
  // With case ignored, "label printer" falls between "Kitchen" and "Receipt 1"; a plain byte-order
  // sort would put it last.
  EXPECT_EQ(printers.Control(kIdcPrinters).items,
            (std::vector<std::string>{"Kitchen", "label printer", "Receipt 1", "Receipt 3"}))
      << "the check list sorts its entries, ignoring case";
  // Worked: ticking 2 gives {F,F,T,F}; ticking 0 twice turns it on and off again, so only index 2
  // stays checked and the page reports "Ticked: 1".
  ASSERT_TRUE(printers.Tick(kIdcPrinters, 2));
  ASSERT_TRUE(printers.Tick(kIdcPrinters, 0));
  ASSERT_TRUE(printers.Tick(kIdcPrinters, 0));
  EXPECT_EQ(printers.Control(kIdcPrinters).itemChecked, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(Text(printers, kIdcTicked), "Ticked: 1");
  // Index 4 is one past the four entries, so the tick is refused.
  EXPECT_FALSE(printers.Tick(kIdcPrinters, 4));

  ASSERT_TRUE(host.SelectTab(kIdcTabs, 0));
  EXPECT_EQ(Text(text, kIdcCounted), "Counted: 1") << "a page keeps its state while hidden";
  // These run after every step above, so an unknown id gathered on the holder or on either page at
  // any point would show up here.
  EXPECT_TRUE(host.UnknownIds().empty());
  EXPECT_TRUE(text.UnknownIds().empty());
  EXPECT_TRUE(printers.UnknownIds().empty());
}

TEST_F(ControlKindsTest, UpDownStepsTheBuddyUnlessTheDialogRefuses) {
  // The position starts at 0, so two +1 steps put "2" into the buddy field.
  ASSERT_TRUE(host.Spin(kIdcSpin, +1));
  ASSERT_TRUE(host.Spin(kIdcSpin, +1));
  EXPECT_EQ(Text(host, kIdcNumber), "2");
  // The lock button toggles: the first click makes the dialog refuse steps and the second click
  // lifts that.
  ASSERT_TRUE(host.Click(kIdcLock));
  // A refused step changes neither the up-down's pos nor the buddy's text, as the next two checks
  // show.
  EXPECT_FALSE(host.Spin(kIdcSpin, +1)) << "refused while locked";
  EXPECT_EQ(host.Control(kIdcSpin).pos, 2);
  EXPECT_EQ(Text(host, kIdcNumber), "2");
  ASSERT_TRUE(host.Click(kIdcLock));
  ASSERT_TRUE(host.Spin(kIdcSpin, -1));
  ASSERT_TRUE(host.Spin(kIdcSpin, -1));
  // Two -1 steps take 2 back to 0, and a third would go below the range, so it is refused.
  EXPECT_FALSE(host.Spin(kIdcSpin, -1)) << "the bottom of the range";
  EXPECT_EQ(Text(host, kIdcNumber), "0");

  // The whole input is rejected because of the one non-digit.
  EXPECT_FALSE(host.Type(kIdcNumber, "12a")) << "the number field takes digits only";
  EXPECT_TRUE(host.Type(kIdcNumber, "42"));
  EXPECT_EQ(Text(host, kIdcNumber), "42");
}

TEST_F(ControlKindsTest, OwnerDrawnListIsMeasuredAndDrawnByTheDialog) {
  const ui::HeadlessControl& list = host.Control(kIdcColours);
  // The height comes from the dialog's measuring of the items, not from the list's own default.
  EXPECT_EQ(list.itemHeight, kColourItemHeight);
  ASSERT_EQ(list.drawn.size(), 3u) << "the first paint draws every entry";
  using Call = ui::CanvasCall::Kind;
  // Each drawn item is a fill followed by text; an unselected item is filled white and its name is
  // written in the entry's own colour.
  const ui::DrawnItem& red = list.drawn[0];
  ASSERT_EQ(red.calls.size(), 2u);
  EXPECT_EQ(red.calls[0].kind, Call::Fill);
  EXPECT_EQ(red.calls[0].colour, kWhite);
  EXPECT_EQ(red.calls[1].kind, Call::Text);
  EXPECT_EQ(red.calls[1].text, "Red");
  EXPECT_EQ(red.calls[1].colour, MakeColour(255, 0, 0));

  // Selecting Blue (2) and then Red (0) makes the list redraw Blue as deselected and then Red as
  // selected.
  ASSERT_TRUE(host.SelectItem(kIdcColours, 2));
  ASSERT_TRUE(host.SelectItem(kIdcColours, 0));
  // The selection moved from Blue to Red: Blue drawn plain, Red filled with its colour.
  ASSERT_GE(list.drawn.size(), 2u);
  // `drawn` piles up across every paint, so the two newest records sit at the end.
  const ui::DrawnItem& blue = list.drawn[list.drawn.size() - 2];
  const ui::DrawnItem& selected = list.drawn.back();
  EXPECT_EQ(blue.index, 2);
  EXPECT_FALSE(blue.selected);
  EXPECT_EQ(blue.calls[0].colour, kWhite);
  EXPECT_EQ(selected.index, 0);
  EXPECT_EQ(selected.action, ui::DrawAction::Selection);
  EXPECT_EQ(selected.calls[0].colour, MakeColour(255, 0, 0));
  // The inverse of (255,0,0) is each channel taken from 255, which gives (0,255,255).
  EXPECT_EQ(selected.calls[1].colour, MakeColour(0, 255, 255)) << "the text in the inverse colour";
  // Each entry's item data holds its colour, so index 2 carries pure blue.
  EXPECT_EQ(list.itemData[2], MakeColour(0, 0, 255));
}

TEST_F(ControlKindsTest, ProgressStepsAndStartsAgainPastItsEnd) {
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(host.Click(kIdcStep));
    seen.push_back(host.Control(kIdcProgress).pos);
  }
  // Worked: steps of 30 from 0 give 30, 60, 90; the next step reaches 120, which is past a 0..100
  // range, so the bar starts again at 20.
  EXPECT_EQ(seen, (std::vector<int>{30, 60, 90, 20}));
}

TEST_F(ControlKindsTest, ModelessTopmostWindowStaysInFrontUntilItsTimerClosesIt) {
  ASSERT_TRUE(host.Click(kIdcWait));
  // WindowOf maps the dialog's stored handle to its hosted window and returns null once that
  // window is closed.
  ui::HeadlessDialog* wait = host.Desktop().WindowOf(window.waitWindow);
  ASSERT_NE(wait, nullptr);
  EXPECT_EQ(wait->Control(kIdcWaitText).text, "Please wait......");
  EXPECT_TRUE(host.Click(kIdcStep)) << "a modeless window leaves its owner usable";

  // A modal step runs while RunModal has the child open, which lets the test look at the desktop
  // and act before closing the child itself.
  host.Script().modalSteps.push_back([&](ui::HeadlessDialog& child) {
    const std::vector<ui::HeadlessDialog*> front = child.Desktop().OpenWindows();
    // Front-to-back order: the topmost wait window stays ahead of the newer modal child, and the
    // owner is at the back.
    EXPECT_EQ(front, (std::vector<ui::HeadlessDialog*>{wait, &child, &host})) << "topmost before all";
    // Advancing the clock through the child also runs the owner's timers, and the owner's wait
    // timer closes the wait window.
    child.AdvanceClock(600);
    EXPECT_EQ(child.Desktop().WindowOf(window.waitWindow), nullptr) << "the owner's timer closed it";
    child.Click(ui::kIdOk);
  });
  ASSERT_TRUE(host.Click(kIdcChild));
  // Once the child ends, only the holder is left, and the wait timer has been removed with the
  // window.
  EXPECT_EQ(host.Desktop().OpenWindows(), (std::vector<ui::HeadlessDialog*>{&host}));
  EXPECT_FALSE(host.HasTimer(kWaitTimer));
}

TEST_F(ControlKindsTest, TimersFireUnderAModalChildWhoseOwnerTakesNoInput) {
  host.Script().modalSteps.push_back([&](ui::HeadlessDialog& child) {
    EXPECT_EQ(child.Desktop().ModalStack(), (std::vector<ui::HeadlessDialog*>{&child}));
    // These clicks come from inside the modal step, so they test the owner while its child is
    // open.
    EXPECT_FALSE(host.Click(kIdcStep)) << "the owner is held while its modal child is open";
    EXPECT_FALSE(host.Page(kIdcTabs, 0).Click(kIdcCount)) << "and so are its pages";
    // Three seconds give "Ticks: 3", which is one tick per second from the owner's timer although
    // the child is modal.
    child.AdvanceClock(3000);
    EXPECT_EQ(host.Control(kIdcTicks).text, "Ticks: 3");
    child.Click(ui::kIdOk);
  });
  ASSERT_TRUE(host.Click(kIdcChild));
  // The clock ends where the modal step left it, because ResetAll in SetUp started it at zero.
  EXPECT_EQ(sim::NowMs(), 3000u);
  EXPECT_TRUE(host.Click(kIdcStep));
  // One more second gives a fourth tick, so the timer survived the modal loop.
  host.AdvanceClock(1000);
  EXPECT_EQ(host.Control(kIdcTicks).text, "Ticks: 4");
}

// Compares the committed script with the one generated now from the sampler's templates, so a
// template change also needs the file regenerated.
TEST(SamplerScriptTest, CommittedScriptMatchesTheDescriptions) {
  ExpectCommittedFileIsCurrent("tools/win32-ui-check/SamplerDialogs.rc",
                               ui::DialogResourceScript(SamplerDialogTemplates()));
}

TEST(SamplerScriptTest, WindowKindsAndNewControlsAreWrittenAsTheScriptSpellsThem) {
  const std::string page = ui::DialogResourceText(TextPageTemplate());
  const std::string wait = ui::DialogResourceText(WaitTemplate());
  const std::string main = ui::DialogResourceText(SamplerTemplate());
  // A tab page is a child control dialog: DS_CONTROL | WS_CHILD and no caption line.
  EXPECT_NE(page.find("STYLE DS_SETFONT | DS_FIXEDSYS | DS_CONTROL | WS_CHILD\n"), std::string::npos);
  EXPECT_EQ(page.find("CAPTION"), std::string::npos);
  // The topmost flag is written as its own EXSTYLE line between STYLE and FONT.
  EXPECT_NE(wait.find("WS_POPUP | WS_BORDER\nEXSTYLE WS_EX_TOPMOST\nFONT"), std::string::npos);
  for (const char* part : {"\"SysTabControl32\"", "\"msctls_updown32\", UDS_SETBUDDYINT",
                           "ES_AUTOHSCROLL | WS_BORDER | ES_NUMBER", "LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY",
                           "SS_BITMAP", "SS_ICON"}) {
    // Streaming the fragment names which one is missing when a check fails.
    EXPECT_NE(main.find(part), std::string::npos) << part;
  }
  EXPECT_NE(page.find("ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN"), std::string::npos);
  // LBS_SORT is what gives the case-ignoring order checked in the tab test.
  EXPECT_NE(ui::DialogResourceText(PrinterPageTemplate()).find("LBS_SORT"), std::string::npos);
}

}  // namespace
