// Logoloft's small dialogs and its resource script: the resolution dialog's answers, and the
// committed dialog templates being exactly what the descriptions give.
#include <gtest/gtest.h>

#include "logoloft/app/LogoloftIds.h"
#include "logoloft/app/LogoloftTemplates.h"
#include "logoloft/app/ResolutionDialog.h"
#include "platform/sim/SimReset.h"
#include "tests/fixtures/CommittedFile.h"
#include "ui/RcScript.h"
#include "ui/headless/HeadlessDialog.h"

using namespace logoloft;

namespace {

// A window that only opens the resolution dialog, to run it modally as the download does.
class Owner : public ui::Dialog {
 public:
  // Owner borrows the About template only so that there is a window to run the resolution dialog
  // over.
  Owner() : ui::Dialog(AboutTemplate()) {}
};

TEST(ResolutionDialogTest, OkReturnsTheChosenDensityAndAnythingElseCancels) {
  sim::ResetAll();
  // Each case starts from the Single default; a radio of 0 clicks nothing, and the last case picks
  // Quad but never presses OK, so the answer is nullopt: only OK returns a density.
  const struct {
    int radio;  // 0: leave the default
    bool ok;
    std::optional<DotDensity> expected;
  } cases[] = {
      {0, true, DotDensity::Single},
      {kIdcDoubleDensity, true, DotDensity::Double},
      {kIdcQuadDensity, true, DotDensity::Quad},
      {kIdcQuadDensity, false, std::nullopt},
  };
  for (const auto& c : cases) {
    Owner owner;
    ui::HeadlessDialog host(owner);
    host.Start();
    host.Script().modalSteps.push_back([&c](ui::HeadlessDialog& d) {
      EXPECT_EQ(d.Caption(), "Set resolution");
      EXPECT_TRUE(d.Control(kIdcSingleDensity).checked);
      if (c.radio) d.Click(c.radio);
      if (c.ok) d.Click(ui::kIdOk);
    });
    // AskDotDensity runs the dialog modally over the host, and the queued step is what acts in it.
    EXPECT_EQ(AskDotDensity(host), c.expected) << c.radio;
  }
}

TEST(ResourceScriptTest, CommittedDialogsMatchTheDescriptions) {
  // The resource script stored in the repository must equal, text for text, the script generated
  // from the current templates.
  ExpectCommittedFileIsCurrent("logoloft/win32/LogoloftDialogs.rc", ui::DialogResourceScript(LogoloftDialogTemplates()));
}

TEST(ResourceScriptTest, StylesAndTextsAreWrittenAsTheScriptSpellsThem) {
  const std::string rc = ui::DialogResourceText(MainWindowTemplate());
  // Each fragment checks one spelling rule: quotes and "\n" escaped inside texts, styles joined by
  // " | ", and a control with no style written with none.
  for (const char* part : {
           "CONTROL \"Color Change Select \\n(Invert to L Cartridge )\", 1037, \"Button\", "
           "BS_AUTOCHECKBOX | BS_MULTILINE | WS_GROUP | WS_TABSTOP",
           "CONTROL \"\", 1005, \"SysListView32\", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP",
           "CONTROL \"Orignal Image\", 1085, \"Button\", BS_GROUPBOX",
           "CONTROL \"\", 1030, \"Static\", SS_OWNERDRAW",
           "CONTROL \"\", 1027, \"msctls_trackbar32\"",
       }) {
    EXPECT_NE(rc.find(part), std::string::npos) << part;
  }
  const std::string script = ui::DialogResourceScript(LogoloftDialogTemplates());
  // The menu text with id 101 must come out as a STRINGTABLE block with exactly this layout.
  EXPECT_NE(script.find("STRINGTABLE\nBEGIN\n    101, \"&About Logoloft...\"\nEND\n"), std::string::npos);
}

}  // namespace
