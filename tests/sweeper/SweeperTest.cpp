// The uninstall modules' sequence on the simulated machine: every spooler call, key, WinExec and
// file in order, the keys deleted after a failing spooler call, the NT 6 module's OEM INF step.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/os/Spooler.h"
#include "platform/sim/SimCalls.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimRegistry.h"
#include "sweeper/SweepNames.h"
#include "tests/fixtures/DriverScene.h"
#include "tests/platform/SimFixture.h"

namespace {

using namespace driverscene;

// Every test starts from SimFixture's state with the driver installed; tests that need another
// starting state call sim::ResetAll themselves.
class SweeperTest : public SimFixture {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    InstallDriver();
  }
};

// D and W prefix the expected DeleteFileA paths, taken from the simulation's own folder constants.
const std::string D = std::string(sim::kSimPrinterDriverDirectory);
const std::string W = std::string(sim::kSimWindowsDirectory);

// The calls both modules make, up to the OEM INF step.
std::vector<std::string> SpoolerSideCalls() {
  // The order here is compared exactly with sim::SystemCalls, so reordering any step in either
  // module fails both module tests; each file is deleted from D\3 and then from W, except the
  // .BUD, which is deleted only from D\3.
  return {
      "OpenPrinterA(null, null, 0)",
      "EnumFormsA(1)",
      "DeleteFormA(Receipt [P8] 80 x 297 mm)",
      "DeleteFormA(Receipt [P8] 58 x 297 mm)",
      "ClosePrinter(server)",
      "DeletePrinterDriverExA(null, Windows NT x86, Quillon P-8, 2, 3)",
      "WinExec(net stop spooler, 0)",
      "WinExec(net start spooler, 0)",
      "DeleteMonitorA(null, Windows NT x86, Quillon Language Monitor P-8)",
      "DeletePrintProcessorA(null, Windows NT x86, Quillon PRINT PROCESSOR P-8)",
      "GetSystemDirectoryA(256)",
      "GetPrintProcessorDirectoryA(null, Windows NT x86, 1)",
      "GetPrinterDriverDirectoryA(null, Windows NT x86, 1)",
      "GetWindowsDirectoryA(256)",
      "DeleteFileA(C:\\WINDOWS\\system32\\MONP8.dll)",
      "DeleteFileA(C:\\WINDOWS\\system32\\spool\\prtprocs\\w32x86\\PROP8.dll)",
      "DeleteFileA(" + D + "\\3\\P8E.dll)",
      "DeleteFileA(" + W + "\\P8E.dll)",
      "DeleteFileA(" + D + "\\3\\P8E.GPD)",
      "DeleteFileA(" + W + "\\P8E.GPD)",
      "DeleteFileA(" + D + "\\3\\P8E.BUD)",
      "DeleteFileA(" + D + "\\3\\UIP8.dll)",
      "DeleteFileA(" + W + "\\UIP8.dll)",
      "DeleteFileA(" + D + "\\3\\UNIP8.dll)",
      "DeleteFileA(" + W + "\\UNIP8.dll)",
      "DeleteFileA(" + D + "\\3\\UIP8.INI)",
      "DeleteFileA(" + W + "\\UIP8.INI)",
  };
}

// The final call of every run that gets that far, including runs with a failed spooler call or a
// missing key; several tests check calls.back() against it.
const char kDeleteUninstallKey[] = "SHDeleteKeyA(HKLM, SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quillon_P-8)";

// The NT 6 list is the shared list plus GetWindowsDirectoryA, SetupUninstallOEMInfA and the
// uninstall key deletion, in that order.
TEST_F(SweeperTest, Nt6ModuleRunsTheWholeSequenceWithTheOemInfStep) {
  EXPECT_EQ(RemoveFromVISTA("P-8", "E"), 0);
  std::vector<std::string> expected = SpoolerSideCalls();
  expected.push_back("GetWindowsDirectoryA(256)");
  expected.push_back("SetupUninstallOEMInfA(oem7.inf, 1)");
  expected.push_back(kDeleteUninstallKey);
  EXPECT_EQ(sim::SystemCalls(), expected);
  // The spooler was stopped for 2 s and given 4 s to start again.
  ASSERT_EQ(sim::Sleeps().size(), 2u);
  EXPECT_EQ(sim::Sleeps()[0].durationMs, 2000u);
  EXPECT_EQ(sim::Sleeps()[1].durationMs, 4000u);
  EXPECT_TRUE(sim::SpoolerRunning());
  // After the sweep these four objects are still there, so the modules leave them for another
  // step.
  EXPECT_EQ(DriverLeftovers(), (std::vector<std::string>{
                                   "folder quillon_p_861c2",
                                   std::string("key ") + kUsbprintKey,
                                   std::string("key ") + kLptenumKey,
                                   "device USB\\Vid_2f1a&Pid_001F\\5&1a2b3c4d&0&1"}));
  // Both "[P8]" forms are gone, while a form whose marker differs only in case is kept.
  EXPECT_EQ(sim::SpoolerForms(), (std::vector<std::string>{"Letter", "Receipt [p8] lower case"}));
}

// The same shared list, with no GetWindowsDirectoryA or SetupUninstallOEMInfA before the key
// deletion.
TEST_F(SweeperTest, Win2kModuleRunsTheSameSequenceWithoutSetupApi) {
  EXPECT_EQ(RemoveFromWin2k("P-8", "E"), 0);
  std::vector<std::string> expected = SpoolerSideCalls();
  expected.push_back(kDeleteUninstallKey);
  EXPECT_EQ(sim::SystemCalls(), expected);
  // The OEM INF stays for the caller's scan.
  EXPECT_TRUE(sim::FileBytes(Windows("inf\\oem7.inf")));
  // The uninstall key is deleted even though the OEM INF was left in place.
  EXPECT_FALSE(sim::RegistryKeyExists(kUninstallKey));
}

// A failing spooler call is followed at once by the deletion of the matching keys, and the
// sequence goes on.
struct FailingCallCase {
  // The name of the function made to fail; its call is found by prefix.
  const char* call;
  // The key deletions expected immediately after the failed call, in this order.
  std::vector<std::string> keysDeleted;
};

TEST_F(SweeperTest, FailingSpoolerCallsAreFollowedByTheirKeys) {
  const std::string print = "SYSTEM\\CurrentControlSet\\Control\\Print\\";
  const std::vector<FailingCallCase> cases = {
      {"DeletePrinterDriverExA",
       {"SHDeleteKeyA(HKLM, " + print + "Environments\\Windows NT x86\\Drivers\\Version-3\\Quillon P-8)",
        "SHDeleteKeyA(HKLM, " + print + "Printers\\Quillon P-8)"}},
      {"DeleteMonitorA", {"SHDeleteKeyA(HKLM, " + print + "Monitors\\Quillon Language Monitor P-8)"}},
      {"DeletePrintProcessorA",
       {"SHDeleteKeyA(HKLM, " + print + "Environments\\Windows NT x86\\Print Processors\\Quillon PRINT PROCESSOR P-8)"}},
  };
  for (const FailingCallCase& c : cases) {
    SCOPED_TRACE(c.call);
    // Resetting and reinstalling per case keeps one case's injected failure out of the next.
    sim::ResetAll();
    InstallDriver();
    sim::FailSystemCall(c.call, os::kErrorAccessDenied);
    // The module still returns 0: a failed spooler call is answered by deleting keys, not by an
    // error.
    EXPECT_EQ(RemoveFromVISTA("P-8", "E"), 0);
    const std::vector<std::string> calls = sim::SystemCalls();
    size_t failed = 0;
    while (failed < calls.size() && calls[failed].rfind(std::string(c.call) + "(", 0) != 0) ++failed;
    // Needed so that the last index read, failed + keysDeleted.size(), is inside the list; for
    // example, a failure at 5 with two keys needs at least 8 calls.
    ASSERT_LT(failed + c.keysDeleted.size(), calls.size());
    for (size_t i = 0; i < c.keysDeleted.size(); ++i) EXPECT_EQ(calls[failed + 1 + i], c.keysDeleted[i]);
    EXPECT_EQ(calls.back(), kDeleteUninstallKey);  // the sequence went on to its end
    // The keys were the objects: the spooler knows none of them any more.
    EXPECT_TRUE(DriverLeftovers().size() == 4u) << ::testing::PrintToString(DriverLeftovers());
  }
}

// The driver is in use by a printer here; index 5 is the driver call's place in the shared list
// (after open, enum, two form deletes and close), and the two keys follow at 6 and 7.
TEST_F(SweeperTest, DriverInUseByAPrinterLosesItsKeysDirectly) {
  AddDriverPrinter("Quillon P-8", "USB001");
  EXPECT_EQ(RemoveFromWin2k("P-8", "E"), 0);
  const std::vector<std::string> calls = sim::SystemCalls();
  EXPECT_EQ(calls[5], "DeletePrinterDriverExA(null, Windows NT x86, Quillon P-8, 2, 3)");
  EXPECT_EQ(calls[6], "SHDeleteKeyA(HKLM, SYSTEM\\CurrentControlSet\\Control\\Print\\Environments\\Windows NT x86\\Drivers\\Version-3\\Quillon P-8)");
  EXPECT_EQ(calls[7], "SHDeleteKeyA(HKLM, SYSTEM\\CurrentControlSet\\Control\\Print\\Printers\\Quillon P-8)");
  // Deleting the keys leaves the spooler with neither the driver nor the printer.
  EXPECT_TRUE(sim::SpoolerDrivers().empty());
  EXPECT_TRUE(sim::SpoolerPrinters().empty());
}

// ResetAll without InstallDriver leaves no uninstall key; the OEM INF step is skipped, its error
// is returned, and the sequence still reaches the final key deletion.
TEST_F(SweeperTest, WithoutTheUninstallKeyTheOemInfStepIsSkippedAndItsErrorReturned) {
  sim::ResetAll();
  EXPECT_EQ(RemoveFromVISTA("P-8", "E"), static_cast<int32_t>(os::kErrorFileNotFound));
  const std::vector<std::string> calls = sim::SystemCalls();
  for (const std::string& call : calls) EXPECT_EQ(call.find("SetupUninstallOEMInfA"), std::string::npos);
  EXPECT_EQ(calls.back(), kDeleteUninstallKey);
}

TEST_F(SweeperTest, InfFileOutsideTheInfFolderNamesNoFileToUninstall) {
  sim::PutRegistryString(kUninstallKey, "InfFile", "C:\\inf");  // shorter than W\inf\ .
  // Unlike the missing-key case, this still returns 0 while skipping the OEM INF step.
  EXPECT_EQ(RemoveFromVISTA("P-8", "E"), 0);
  for (const std::string& call : sim::SystemCalls()) EXPECT_EQ(call.find("SetupUninstallOEMInfA"), std::string::npos);
}

struct NamesCase {
  const char* model;
  const char* language;
  const char* shortToken;
  const char* formMarker;
  const char* monitorFile;
  const char* gpdFile;
  const char* uninstallKey;
};

TEST(SweepNamesTest, NamesFollowTheModelAndLanguage) {
  // The hyphenless "P8" gives the token "P", so the token is not just the model with its hyphen
  // removed.
  const NamesCase cases[] = {
      {"P-8", "E", "P8", "[P8]", "MONP8.dll", "P8E.GPD",
       "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quillon_P-8"},
      {"W-12", "J", "W12", "[W12]", "MONW12.dll", "W12J.GPD",
       "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quillon_W-12"},
      {"P8", "E", "P", "[P]", "MONP.dll", "PE.GPD", "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quillon_P8"},
  };
  for (const NamesCase& c : cases) {
    SCOPED_TRACE(c.model);
    const sweeper::SweepNames n = sweeper::MakeSweepNames(c.model, c.language);
    EXPECT_STREQ(n.shortToken.c_str(), c.shortToken);
    EXPECT_STREQ(n.formMarker.c_str(), c.formMarker);
    EXPECT_STREQ(n.monitorFile.c_str(), c.monitorFile);
    EXPECT_STREQ(n.gpdFile.c_str(), c.gpdFile);
    EXPECT_STREQ(n.uninstallKey.c_str(), c.uninstallKey);
  }
  // The remaining names are checked for one model only.
  const sweeper::SweepNames n = sweeper::MakeSweepNames("P-8", "E");
  EXPECT_STREQ(n.printProcessorFile.c_str(), "PROP8.dll");
  EXPECT_STREQ(n.languageFile.c_str(), "P8E.dll");
  EXPECT_STREQ(n.compiledGpdFile.c_str(), "P8E.BUD");
  EXPECT_STREQ(n.uiFile.c_str(), "UIP8.dll");
  EXPECT_STREQ(n.renderingFile.c_str(), "UNIP8.dll");
  EXPECT_STREQ(n.iniFile.c_str(), "UIP8.INI");
}

// A model token too long for the 256-character buffers gives names that are not used: no call is
// made with a cut name, and nothing is written past a buffer.
TEST_F(SweeperTest, NamesTooLongForTheBuffersAreNotUsed) {
  // A 302-character model.
  const std::string model = "P-" + std::string(300, '8');
  EXPECT_EQ(RemoveFromVISTA(model.c_str(), "E"), static_cast<int32_t>(os::kErrorInvalidParameter));
  for (const std::string& call : sim::SystemCalls()) {
    // No call carries even ten of the model's digits, so no cut name reached the system.
    EXPECT_EQ(call.find("8888888888"), std::string::npos) << call;
  }
  // The uninstall key survives: the run stops before its final step.
  EXPECT_TRUE(sim::RegistryKeyExists(kUninstallKey));
}

}  // namespace
