// Pinset's start and resources: the socket layer's failure box, and the committed resource script
// being exactly what the dialog descriptions give.
#include <gtest/gtest.h>

#include "pinset/app/PinsetTemplates.h"
#include "pinset/app/ProgramStart.h"
#include "platform/os/MessageBox.h"
#include "platform/sim/SimMessageBoxes.h"
#include "platform/sim/SimNetwork.h"
#include "platform/sim/SimReset.h"
#include "tests/fixtures/CommittedFile.h"
#include "ui/RcScript.h"

using namespace pinset;

namespace {

TEST(ProgramStartTest, ASocketLayerThatCannotStartIsReportedAndTheProgramGoesOn) {
  sim::ResetAll();
  // With no failure set, the start succeeds and shows no box.
  EXPECT_TRUE(StartSockets());
  EXPECT_TRUE(sim::MessageBoxes().empty());

  // The two numbers given to the failure reappear in the box text after ": ", in the same order,
  // separated by a comma.
  sim::FailSocketStartup(10091, 5);
  EXPECT_FALSE(StartSockets());
  ASSERT_EQ(sim::MessageBoxes().size(), 1u);
  const sim::MessageBoxRecord box = sim::MessageBoxes()[0];
  EXPECT_EQ(box.text, "Soket Create Error! : 10091, 5");
  EXPECT_EQ(box.caption, "Warning");
  EXPECT_EQ(box.type, os::kMbOk | os::kMbIconExclamation);
}

TEST(ResourceScriptTest, CommittedDialogsMatchTheDescriptions) {
  // The test fails whenever the committed script differs from the one generated from the
  // descriptions.
  ExpectCommittedFileIsCurrent("pinset/win32/PinsetDialogs.rc", ui::DialogResourceScript(PinsetDialogTemplates()));
}

TEST(ResourceScriptTest, TheMainWindowIsDialog102WithItsCaptionAndAboutEntry) {
  const std::string script = ui::DialogResourceScript(PinsetDialogTemplates());
  // Each fragment only has to appear somewhere in the script; their order is not checked.
  for (const char* part : {
           "#define IDD_PINSET_MAIN 102\n",
           "CAPTION \"Quillon P-8 Pinset V1.0.0\"",
           "CONTROL \"Check Communication\", 1001, \"Button\", BS_DEFPUSHBUTTON",
           "CONTROL \"\", 1028, \"SysIPAddress32\"",
           "    101, \"&About Pinset...\"\n",
       }) {
    EXPECT_NE(script.find(part), std::string::npos) << part;
  }
}

}  // namespace
