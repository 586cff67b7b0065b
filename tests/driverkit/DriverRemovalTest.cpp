// The installer's removal on the simulated machine: the sequence on each module's systems with its
// status steps and sleeps, the failures it reports, and a machine left with nothing of the driver.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driverkit/DriverRemoval.h"
#include "driverkit/SystemErrorBox.h"
#include "platform/os/ErrorCodes.h"
#include "platform/os/MessageBox.h"
#include "platform/os/Profile.h"
#include "platform/sim/SimCalls.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimMessageBoxes.h"
#include "tests/fixtures/DriverScene.h"
#include "tests/fixtures/RecordedProgress.h"
#include "tests/platform/SimFixture.h"

namespace {

using namespace driverkit;
using namespace driverscene;

// Every removal call in this file gets this caption, and each message-box check expects the box to
// carry it.
constexpr char kCaption[] = "Quillon P-8 installer";

// The calls of the removal, with the module's own sequence (its first call to its last) shown as
// one line: that sequence is the modules' tests' business.
std::vector<std::string> RemovalCalls() {
  std::vector<std::string> calls;
  bool inModule = false;
  // Collapses each module run into one placeholder. A run opens at OpenPrinterA(null, null, 0) and
  // closes at the deletion of the uninstall key. Both of those calls are dropped, because inModule
  // is already true when the push below is tested. The closing check runs after that push, so the
  // call right after the closing one is kept. If a run never closes, every call after its opening
  // one is dropped.
  for (const std::string& call : sim::SystemCalls()) {
    if (call == "OpenPrinterA(null, null, 0)") {
      inModule = true;
      calls.push_back("<module export>");
    }
    if (!inModule) calls.push_back(call);
    if (call == std::string("SHDeleteKeyA(HKLM, ") + kUninstallKey + ")") inModule = false;
  }
  return calls;
}

// Keeps only the durations, in recorded order, so a test can compare the waits against a plain
// list.
std::vector<uint32_t> SleepDurations() {
  std::vector<uint32_t> durations;
  for (const sim::SleepRecord& sleep : sim::Sleeps()) durations.push_back(sleep.durationMs);
  return durations;
}

class DriverRemovalTest : public SimFixture {
 protected:
  // Order matters. The driver is installed and the sweeper modules are registered first. The
  // leftovers are snapshot before the call log is cleared, so each test's log holds only the calls
  // it makes itself.
  void SetUp() override {
    SimFixture::SetUp();
    InstallDriver();
    RegisterSweepers();
    // Tests that expect nothing to be removed compare the machine's leftovers against this
    // snapshot.
    installed = DriverLeftovers();
    sim::ClearSystemCalls();
  }
  RecordedProgress progress;
  std::vector<std::string> installed;  // everything of the driver, before the removal
};

// Shared expectation for both module paths. USB devices are enumerated, the one at index 0 is
// removed, and enumeration ends at index 1. Then the USBPRINT key and then the LPTENUM key are
// each granted to Everyone and deleted. Last, the two win.ini time-outs are written. The security
// calls log the key path in upper case, while SHDeleteKeyA logs it as given.
const std::vector<std::string> kUsbAndDeviceKeyCalls = {
    "SetupDiGetClassDevsA(USB, 4)",
    "SetupDiEnumDeviceInfo(0)",
    "SetupDiGetDeviceRegistryPropertyA(0, 1, 100)",
    "SetupDiRemoveDevice(0)",
    "SetupDiEnumDeviceInfo(1)",
    "SetupDiDestroyDeviceInfoList()",
    "GetComputerNameA(256)",
    "RegConnectRegistryA(\\\\PC1, HKLM)",
    "GetSecurityInfo(HKLM\\SYSTEM\\CURRENTCONTROLSET\\ENUM\\USBPRINT\\QUILLON_P-8, 4, 4)",
    "SetEntriesInAclA(1, Everyone:1:983103:2)",
    "SetSecurityInfo(HKLM\\SYSTEM\\CURRENTCONTROLSET\\ENUM\\USBPRINT\\QUILLON_P-8, 4, 4)",
    "SHDeleteKeyA(HKLM, SYSTEM\\CurrentControlSet\\Enum\\USBPRINT\\Quillon_P-8)",
    "RegConnectRegistryA(\\\\PC1, HKLM)",
    "GetSecurityInfo(HKLM\\SYSTEM\\CURRENTCONTROLSET\\ENUM\\LPTENUM\\QUILLON_P-8, 4, 4)",
    "SetEntriesInAclA(1, Everyone:1:983103:2)",
    "SetSecurityInfo(HKLM\\SYSTEM\\CURRENTCONTROLSET\\ENUM\\LPTENUM\\QUILLON_P-8, 4, 4)",
    "SHDeleteKeyA(HKLM, SYSTEM\\CurrentControlSet\\Enum\\LPTENUM\\Quillon_P-8)",
    "WriteProfileStringA(windows, DeviceNotSelectedTimeout, 15)",
    "WriteProfileStringA(windows, TransmissionRetryTimeout, 90)",
};

// Joins the parts in the order given, so the expected lists read in call order.
std::vector<std::string> Concat(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The leftover driver folder lies under the printer-driver directory. Every entry's attributes are
// set before it is searched or deleted, and the OLD subfolder is walked inside the root's walk.
// RemoveDirectoryA on OLD is expected twice before the root goes, so a change to the walk must
// keep that sequence.
const std::string kLeftover = Drivers("quillon_p_861c2");
const std::vector<std::string> kLeftoverFolderCalls = {
    "GetPrinterDriverDirectoryA(null, null, 1)",
    "SetFileAttributesA(" + kLeftover + ", 128)",
    "FindFirstFileA(" + kLeftover + "\\*.*)",
    "SetFileAttributesA(" + kLeftover + "\\P8E.GPD, 128)",
    "DeleteFileA(" + kLeftover + "\\P8E.GPD)",
    "SetFileAttributesA(" + kLeftover + "\\OLD, 128)",
    "FindFirstFileA(" + kLeftover + "\\OLD\\*.*)",
    "SetFileAttributesA(" + kLeftover + "\\OLD\\UIP8.DLL, 128)",
    "DeleteFileA(" + kLeftover + "\\OLD\\UIP8.DLL)",
    "RemoveDirectoryA(" + kLeftover + "\\OLD)",
    "RemoveDirectoryA(" + kLeftover + "\\OLD)",
    "RemoveDirectoryA(" + kLeftover + ")",
};

// Code 2009 takes the NT6 path. Sweeper6 is loaded and RemoveFromVISTA is looked up and run. The
// USB and device-key work follows, then the library is freed before the leftover folder is
// cleared. The load name and the free name differ in case, and the expected strings must match
// each one exactly.
TEST_F(DriverRemovalTest, Nt6SystemsUseSweeper6) {
  EXPECT_EQ(RemoveDriver(2009, progress, kCaption), RemovalOutcome::kCompleted);
  EXPECT_EQ(RemovalCalls(), Concat({{"LoadLibraryA(Sweeper6.DLL)", "GetProcAddress(RemoveFromVISTA)", "<module export>"},
                                    kUsbAndDeviceKeyCalls,
                                    {"FreeLibrary(Sweeper6.dll)"},
                                    kLeftoverFolderCalls}));
  // Each phase reports a status, then a step, then a refresh. The last phase sets the progress to
  // 100 instead of taking a step.
  EXPECT_EQ(progress.events, (std::vector<std::string>{
                                 "status Preparing to remove...", "step", "refresh",
                                 "status Remove printer driver...", "step", "refresh",
                                 "status Uninstall completed!", "progress 100", "refresh"}));
  // The five waits in the order they happen; changing any wait, or its place, breaks this list.
  EXPECT_EQ(SleepDurations(), (std::vector<uint32_t>{1000, 1000, 2000, 4000, 1000}));
  EXPECT_TRUE(DriverLeftovers().empty()) << ::testing::PrintToString(DriverLeftovers());
  // The module must be freed again once its export has run.
  EXPECT_EQ(sim::LoadedModuleCount(), 0);
}

// Code 2005 takes the Sweeper5 path. Before the export runs, oem7.inf and its PNF are deleted.
// After the library is freed, the Windows folder is looked up and the INF list is queried twice,
// before the leftover folder goes.
TEST_F(DriverRemovalTest, Windows2000ToServer2003UseSweeper5AndScanTheOemInfs) {
  EXPECT_EQ(RemoveDriver(2005, progress, kCaption), RemovalOutcome::kCompleted);
  const std::string inf = Windows("inf\\oem7.inf");
  EXPECT_EQ(RemovalCalls(),
            Concat({{"LoadLibraryA(Sweeper5.DLL)", "GetProcAddress(RemoveFromWin2k)",
                     "DeleteFileA(" + inf + ")", "DeleteFileA(" + Windows("inf\\oem7.PNF") + ")", "<module export>"},
                    kUsbAndDeviceKeyCalls,
                    {"FreeLibrary(Sweeper5.dll)", "GetWindowsDirectoryA(256)", "SetupGetInfFileListA(null, 2, 0)",
                     "SetupGetInfFileListA(null, 2, 1)"},
                    kLeftoverFolderCalls}));
  // Only this status differs from the NT6 path's ("drivers", plural), so only this event is
  // checked.
  EXPECT_EQ(progress.events[3], "status Remove printer drivers...");
  EXPECT_TRUE(DriverLeftovers().empty()) << ::testing::PrintToString(DriverLeftovers());
}

TEST_F(DriverRemovalTest, OemInfLeftByTheUninstallEntryIsFoundByTheScan) {
  // The uninstall entry names an INF other than the one the install wrote; the removal must still
  // leave nothing behind.
  sim::PutRegistryString(kUninstallKey, "InfFile", Windows("inf\\oem3.inf"));  // an entry of an older install
  EXPECT_EQ(RemoveDriver(2004, progress, kCaption), RemovalOutcome::kCompleted);
  EXPECT_TRUE(DriverLeftovers().empty()) << ::testing::PrintToString(DriverLeftovers());
}

TEST_F(DriverRemovalTest, OldSystemsRemoveNothing) {
  // Codes 2000 to 2003 are reported as completed, yet they must make no system call. The log is
  // cleared on each pass, so every code is checked on its own.
  for (int code : {2000, 2001, 2002, 2003}) {
    SCOPED_TRACE(code);
    sim::ClearSystemCalls();
    EXPECT_EQ(RemoveDriver(code, progress, kCaption), RemovalOutcome::kCompleted);
    EXPECT_TRUE(sim::SystemCalls().empty());
  }
  EXPECT_EQ(DriverLeftovers(), installed);
}

TEST_F(DriverRemovalTest, MissingModuleOrExportIsShownAndEndsTheProgram) {
  struct Case {
    int code;
    bool registerModule;
    const char* message;
    std::vector<std::string> calls;
  };
  // A case without a registered module fails at LoadLibraryA, which is then the only call. A case
  // with the module registered fails at the export lookup, and the library is freed after that.
  const std::vector<Case> cases = {
      {2007, false, "Fail to load Sweeper6.DLL", {"LoadLibraryA(Sweeper6.DLL)"}},
      {2005, false, "Fail to load Sweeper5.DLL", {"LoadLibraryA(Sweeper5.DLL)"}},
      {2009, true, "Fail to load RemoveFromVISTA function",
       {"LoadLibraryA(Sweeper6.DLL)", "GetProcAddress(RemoveFromVISTA)", "FreeLibrary(Sweeper6.dll)"}},
      {2006, true, "Fail to load RemoveFromWin2k function",
       {"LoadLibraryA(Sweeper5.DLL)", "GetProcAddress(RemoveFromWin2k)", "FreeLibrary(Sweeper5.dll)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // ResetAll wipes the fixture's sweeper registration, and the driver is reinstalled without
    // one. A case therefore has a module only when it registers one below.
    sim::ResetAll();
    InstallDriver();
    if (c.registerModule) {  // the module is there, but exports something else
      // Each module is given the other module's export, so the file loads but its own export name
      // is missing.
      sim::RegisterModule("Sweeper6.dll", {{"RemoveFromWin2k", reinterpret_cast<os::ProcAddress>(&RemoveFromWin2k)}});
      sim::RegisterModule("Sweeper5.dll", {{"RemoveFromVISTA", reinterpret_cast<os::ProcAddress>(&RemoveFromVISTA)}});
    }
    sim::ClearSystemCalls();
    RecordedProgress shown;
    EXPECT_EQ(RemoveDriver(c.code, shown, kCaption), RemovalOutcome::kEndProgram);
    EXPECT_EQ(sim::SystemCalls(), c.calls);
    const std::vector<sim::MessageBoxRecord> boxes = sim::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.message);
    EXPECT_EQ(boxes[0].caption, kCaption);
    EXPECT_EQ(boxes[0].type, os::kMbOk | os::kMbIconExclamation);
    // The first phase's status, step and refresh, and nothing after the failure.
    EXPECT_EQ(shown.events.size(), 3u);  // only "Preparing to remove..."
    EXPECT_EQ(DriverLeftovers(), installed);
    // Even after a failed export lookup, the loaded module must be released.
    EXPECT_EQ(sim::LoadedModuleCount(), 0);
  }
}

TEST_F(DriverRemovalTest, DriverPrintersAreDeletedThenTheDriver) {
  sim::SetWindowsVersion(sim::kWindowsVista);
  // Two of the driver's printers sit on different ports. The foreign printer below has a settings
  // key under the same root, and it must survive.
  AddDriverPrinter("Quillon P-8", "USB001");
  AddDriverPrinter("Quillon P-8 Front Desk", "COM1:");
  sim::AddSpoolerPrinter({"Office Laser", "LPT1:", "Laser Driver"});
  sim::PutRegistryString("SOFTWARE\\QUILLON_POS_PRINTER\\Office_Laser", "PORTNAME", "LPT1:");  // not ours to touch
  sim::ClearSystemCalls();
  // The printers are deleted first, each with its settings key, and the removal then goes on by
  // itself. In the key name, spaces of the printer name become underscores. Only the first ten
  // collapsed calls are compared; the tenth is the module load that starts the removal.
  EXPECT_EQ(DeleteDriverPrinters(progress, kCaption), RemovalOutcome::kCompleted);
  const std::vector<std::string> calls = RemovalCalls();
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 10),
            (std::vector<std::string>{
                "EnumPrintersA(2, null, 2)",
                "OpenPrinterA(Quillon P-8, raw, 983052)", "DeletePrinter(Quillon P-8)", "ClosePrinter(Quillon P-8)",
                "SHDeleteKeyA(HKLM, SOFTWARE\\QUILLON_POS_PRINTER\\Quillon_P-8)",
                "OpenPrinterA(Quillon P-8 Front Desk, raw, 983052)", "DeletePrinter(Quillon P-8 Front Desk)",
                "ClosePrinter(Quillon P-8 Front Desk)",
                "SHDeleteKeyA(HKLM, SOFTWARE\\QUILLON_POS_PRINTER\\Quillon_P-8_Front_Desk)",
                "LoadLibraryA(Sweeper6.DLL)"}));
  EXPECT_EQ(progress.events[0], "status Delete printers...");
  // The three events of the printer phase come first, so the removal's first status is the fourth
  // event.
  EXPECT_EQ(progress.events[3], "status Preparing to remove...");
  EXPECT_TRUE(DriverLeftovers().empty()) << ::testing::PrintToString(DriverLeftovers());
  EXPECT_EQ(sim::SpoolerPrinters(), std::vector<std::string>{"Office Laser"});
  EXPECT_TRUE(sim::RegistryKeyExists("SOFTWARE\\QUILLON_POS_PRINTER\\Office_Laser"));
  EXPECT_FALSE(sim::RegistryKeyExists("SOFTWARE\\QUILLON_POS_PRINTER\\Quillon_P-8"));
  // The spooler's two time-outs are back at their defaults.
  char value[16] = {};
  const std::string winIni = Windows("win.ini");
  os::GetPrivateProfileStringA("windows", "DeviceNotSelectedTimeout", "", value, sizeof(value), winIni.c_str());
  EXPECT_STREQ(value, "15");
  os::GetPrivateProfileStringA("windows", "TransmissionRetryTimeout", "", value, sizeof(value), winIni.c_str());
  EXPECT_STREQ(value, "90");
}

TEST_F(DriverRemovalTest, FailingPrinterEnumerationIsShownWithTheSystemsMessage) {
  // EnumPrintersA fails with access denied, so the whole removal ends at its first call. The box
  // joins the formatted code with the system's text for it, and nothing on the machine changes.
  sim::FailSystemCall("EnumPrintersA", os::kErrorAccessDenied);
  EXPECT_EQ(DeleteDriverPrinters(progress, kCaption), RemovalOutcome::kEndProgram);
  const std::vector<sim::MessageBoxRecord> boxes = sim::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "EnumPrinters Error Code: 5\n\nAccess is denied.");
  EXPECT_EQ(boxes[0].caption, kCaption);
  EXPECT_EQ(boxes[0].type, os::kMbOk | os::kMbIconExclamation);
  EXPECT_EQ(sim::SystemCalls(), std::vector<std::string>{"EnumPrintersA(2, null, 2)"});
  EXPECT_EQ(DriverLeftovers(), installed);
}

TEST(SystemErrorBoxTest, FormatIsFilledWithTheCodeAndFollowedByTheSystemsText) {
  struct Case {
    const char* format;
    uint32_t code;
    const char* text;
  };
  // The format's %d is replaced by the code, and the system's text for that code is appended. For
  // 9999 no text is appended, so only the filled format remains.
  const Case cases[] = {
      {"EnumPrinters Error Code: %d\n\n", 5, "EnumPrinters Error Code: 5\n\nAccess is denied."},
      {"EnumPrinterDrivers Error Code: %d\n\n", 87, "EnumPrinterDrivers Error Code: 87\n\nThe parameter is incorrect."},
      {"AddMonitor Error Code: %d\n\n", 9999, "AddMonitor Error Code: 9999\n\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(SystemErrorText(c.format, c.code), c.text);
}

}  // namespace
