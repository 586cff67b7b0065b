// The installer's windows on the simulated machine: the progress window and its first tick, the
// port choice and the installation on every port, the cancelled choice, the program folder and
// the uninstall entry.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "installer/SelectPortDialog.h"
#include "platform/os/MessageBox.h"
#include "platform/sim/SimCalls.h"
#include "platform/sim/SimFiles.h"
#include "platform/sim/SimRegistry.h"
#include "platform/sim/SimSpooler.h"
#include "platform/sim/SimSystem.h"
#include "tests/fixtures/CommittedFile.h"
#include "tests/fixtures/InstallMedium.h"
#include "tests/installer/InstallerTestSupport.h"
#include "tests/platform/SimFixture.h"
#include "installer/InstallerTemplates.h"
#include "ui/RcScript.h"

namespace {

using namespace installer;
using namespace installertest;

// The uninstall entry the installer writes; a stale value put here beforehand must not survive the
// run.
constexpr char kUninstallKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quillon_P-8";
// The only box after installing on a COM or LPT port; the tests answer it No.
constexpr char kRestartQuestion[] =
    "Restart the computer can take effect.\nPlease restart the computer."
    "\n\n[Yes] I want to restart my computer now.\n[No] I will restart my computer later.";

// Every test here starts with the medium in place; the looping test places it again after each
// ResetAll.
class InstallerWindowTest : public SimFixture {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    installmedium::PutMedium();
  }
};

// The modal step only records the port dialog's state and clicks nothing, so the dialog is left
// without Next and the install is cancelled.
TEST_F(InstallerWindowTest, ProgressWindowAndPortDialogAsTheyOpen) {
  ui::HeadlessDialog* portDialog = nullptr;
  std::string portDialogCaption;
  bool lpt1Chosen = false;
  int checked = 0;
  ProgressWindow window;
  ui::HeadlessDialog host(window);
  host.Script().modalSteps.push_back([&](ui::HeadlessDialog& dialog) {
    portDialog = &dialog;
    portDialogCaption = dialog.Caption();
    lpt1Chosen = dialog.Control(kIdcLpt1).checked;
    // Counts the checked radios across the whole group, so two initial checks would fail the test.
    for (int id : kPortRadios) checked += dialog.Control(id).checked ? 1 : 0;
  });
  // Start opens the progress window only; the port dialog waits for the first timer tick.
  host.Start();
  EXPECT_EQ(host.Caption(), "Quillon P-8 Installation Progress");
  EXPECT_EQ(host.Control(kIdcVersion).text, "Driver Version: V1.0.0E");
  EXPECT_EQ(host.Control(kIdcProgress).step, 11);
  EXPECT_EQ(host.Control(kIdcProgress).maximum, 100);
  EXPECT_TRUE(host.HasTimer(kInstallTimer));
  // Close returns true, and the next check shows the window still open afterwards.
  EXPECT_TRUE(host.Close());  // the user cannot close it
  EXPECT_TRUE(host.IsOpen());
  // Ten simulated milliseconds let the install timer tick once, and that tick runs the port dialog
  // modally.
  host.AdvanceClock(10);
  // modalsRun lists dialog ids in the order they ran; here only the port dialog ran.
  EXPECT_EQ(host.Script().modalsRun, std::vector<int>{kIddSelectPort});
  EXPECT_EQ(portDialogCaption, "Select Port Type");
  EXPECT_TRUE(lpt1Chosen);
  EXPECT_EQ(checked, 1);
  // Left without "&Next": the installation is cancelled and the program ends.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Install Canceled."});
  EXPECT_EQ(sim::MessageBoxes()[0].caption, "Quillon P-8 installer");
  EXPECT_FALSE(host.IsOpen());
  // The timer is killed when the program ends, so it never ticks again.
  EXPECT_FALSE(host.HasTimer(kInstallTimer));
  EXPECT_TRUE(sim::SpoolerDrivers().empty());
}

// With only OK clicked, the initially checked LPT1 is the port used.
TEST_F(InstallerWindowTest, NextTakesTheInitialChoiceLpt1) {
  ProgressWindow window;
  ui::HeadlessDialog host(window);
  host.Script().modalSteps.push_back([](ui::HeadlessDialog& dialog) { dialog.Click(ui::kIdOk); });
  host.Start();
  host.AdvanceClock(10);
  // ASSERT first, because the next line dereferences the found printer.
  ASSERT_TRUE(sim::FindSpoolerPrinter("Quillon P-8"));
  EXPECT_EQ(sim::FindSpoolerPrinter("Quillon P-8")->port, "LPT1:");
}

// Places 0 to 3 give COM1 to COM4, places 4 and 5 give LPT1 and LPT2, and place 6 gives USB, where
// the driver is installed but no printer is added and a completion box replaces the restart
// question.
TEST_F(InstallerWindowTest, InstallationOnEachPort) {
  const struct {
    int place;
    const char* port;  // null: USB, no printer
  } cases[] = {{0, "COM1:"}, {1, "COM2:"}, {2, "COM3:"}, {3, "COM4:"}, {4, "LPT1:"}, {5, "LPT2:"}, {6, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.port ? c.port : "USB");
    sim::ResetAll();
    installmedium::PutMedium();
    // The No answer is queued for the restart question of the COM and LPT cases.
    sim::AnswerNextMessageBoxes({os::kIdNo});
    InstallerRun run(c.place);
    EXPECT_FALSE(run.host.IsOpen());
    EXPECT_EQ(run.host.Control(kIdcStatus).text, "Completed!");
    // Every port ends with the progress bar at its maximum of 100.
    EXPECT_EQ(run.host.Control(kIdcProgress).pos, 100);
    EXPECT_EQ(sim::SpoolerDrivers(), std::vector<std::string>{"Quillon P-8"});
    if (c.port) {
      ASSERT_EQ(sim::SpoolerPrinters(), std::vector<std::string>{"Quillon P-8"});
      EXPECT_EQ(sim::FindSpoolerPrinter("Quillon P-8")->port, c.port);
      EXPECT_EQ(BoxTexts(), std::vector<std::string>{kRestartQuestion});
    } else {
      EXPECT_TRUE(sim::SpoolerPrinters().empty());
      EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Installation is completed.\nPlease turn-off printer and turn-on printer."});
    }
    // The uninstall entry is written on every port, USB included.
    EXPECT_TRUE(sim::RegistryKeyExists(kUninstallKey));
  }
}

// Checks that every program file came from the medium and that the uninstall entry holds exactly
// four values.
TEST_F(InstallerWindowTest, ProgramFolderFilesAndUninstallEntryValues) {
  sim::AnswerNextMessageBoxes({os::kIdNo});
  // A stale entry of an earlier installation is replaced, not merged.
  sim::PutRegistryString(kUninstallKey, "Stale", "from before");
  InstallerRun run(1);
  // The medium fixture fills each file with "the medium's " plus its name, so matching text proves
  // it was copied from the medium.
  for (const char* name : installmedium::kDeliverables) {
    EXPECT_EQ(sim::FileText(std::string("C:\\WINDOWS\\P-8\\") + name), std::string("the medium's ") + name) << name;
  }
  // The stale value put in above is missing from this exact list, so the key was replaced rather
  // than added to.
  EXPECT_EQ(sim::RegistryValueNames(kUninstallKey),
            (std::vector<std::string>{"DisplayName", "Quillon P-8", "UninstallString", "InfFile"}));
  const struct {
    const char* name;
    std::string text;
  } values[] = {{"DisplayName", "Quillon P-8 Windows Driver V1.0.0E"},
                {"Quillon P-8", ""},
                {"UninstallString", "C:\\WINDOWS\\P-8\\Driveclear.exe"},
                {"InfFile", "C:\\WINDOWS\\inf\\oem0.inf"}};
  for (const auto& v : values) {
    const std::optional<sim::RegistryValue> value = sim::GetRegistryValue(kUninstallKey, v.name);
    ASSERT_TRUE(value) << v.name;
    EXPECT_EQ(value->type, 1u) << v.name;
    // The stated length is the text's, without the terminating zero.
    EXPECT_EQ(std::string(value->data.begin(), value->data.end()), v.text) << v.name;
  }
}

// Compares the committed .rc file with the script generated from the dialog templates, so changing
// a template without regenerating the file fails the test.
TEST(InstallerResourceScriptTest, CommittedDialogsMatchTheDescriptions) {
  ExpectCommittedFileIsCurrent("installer/win32/DrivewrightDialogs.rc",
                               ui::DialogResourceScript(InstallerDialogTemplates()));
}

}  // namespace
