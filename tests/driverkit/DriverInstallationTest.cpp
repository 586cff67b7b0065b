// The installation routine on the simulated machine, from the test medium: every file copied and
// deleted, every spooler and SetupAPI call with its parameters, the status steps, and what a fresh
// installation leaves behind.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driverkit/ComponentNames.h"
#include "driverkit/DriverInstallation.h"
#include "driverkit/PortChoice.h"
#include "platform/os/MessageBox.h"
#include "platform/os/Profile.h"
#include "platform/sim/SimCalls.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimMessageBoxes.h"
#include "tests/fixtures/DriverScene.h"
#include "tests/fixtures/InstallMedium.h"
#include "tests/fixtures/RecordedProgress.h"
#include "tests/platform/SimFixture.h"

namespace {

using namespace driverkit;
using namespace driverscene;
using installmedium::MediumDriverFile;

// The caption expected on the restart question.
constexpr char kCaption[] = "Quillon P-8 installer";

// Joins the expected call groups in order, so the comparison covers the whole call sequence at
// once.
std::vector<std::string> Concat(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Full paths in the simulated system and print-processor folders, spelled as the call record
// spells them.
std::string System(const std::string& name) { return std::string(sim::kSimSystemDirectory) + "\\" + name; }
std::string Processors(const std::string& name) { return std::string(sim::kSimPrintProcessorDirectory) + "\\" + name; }

// The copies from the medium, as the call record shows them.
std::string Copy(const std::string& name, const std::string& to) {
  // Copies start from the medium's driver2k folder, and the last argument is always 0.
  return "CopyFileA(driver2k\\" + name + ", " + to + ", 0)";
}

class DriverInstallationTest : public SimFixture {
 protected:
  // The medium's files are put in place before each test; the names are built for the model code
  // "P8" and language "E".
  void SetUp() override {
    SimFixture::SetUp();
    installmedium::PutMedium();
    names = MakeComponentNames("P8", "E");
  }
  DriverComponentNames names;
  RecordedProgress progress;
};

TEST_F(DriverInstallationTest, ComponentNames) {
  EXPECT_EQ(names.driverName, "Quillon P-8");
  EXPECT_EQ(names.monitorName, "Quillon Language Monitor P-8");
  EXPECT_EQ(names.monitorFile, "MONP8.DLL");
  EXPECT_EQ(names.printProcessorName, "Quillon PRINT PROCESSOR P-8");
  EXPECT_EQ(names.printProcessorFile, "PROP8.DLL");
  EXPECT_EQ(names.languageFile, "P8E.DLL");
  EXPECT_EQ(names.uiPluginFile, "UIP8.DLL");
  EXPECT_EQ(names.renderingPluginFile, "UNIP8.DLL");
  EXPECT_EQ(names.iniFile, "UIP8.INI");
  EXPECT_EQ(names.gpdFile, "P8E.GPD");
  // infName stays empty until an installation copies the INF file.
  EXPECT_EQ(names.infName, "");
}

TEST_F(DriverInstallationTest, FreshInstallationOnCom2CallsAndCopies) {
  // "No" answers the restart question, so no restart is requested.
  sim::AnswerNextMessageBoxes({os::kIdNo});
  EXPECT_EQ(InstallDriver(1001, names, progress), InstallOutcome::kCompleted);

  const std::string drivers = sim::kSimPrinterDriverDirectory;
  const std::string windows = sim::kSimWindowsDirectory;
  // Port code 1001 ends in COM2 (see the AddPrinterA call). The run starts by listing drivers and
  // cleaning up: a leftover driver folder, USB devices and device keys.
  std::vector<std::string> expected = {
      "EnumPrinterDriversA(null, null, 4)",
      // The clean-up before the installation: the leftover folder (not there), USB devices, device keys.
      "GetPrinterDriverDirectoryA(null, null, 1)",
      "SetFileAttributesA(" + drivers + "\\quillon_p_861c2, 128)",
      "FindFirstFileA(" + drivers + "\\quillon_p_861c2\\*.*)",
      "RemoveDirectoryA(" + drivers + "\\quillon_p_861c2)",
      "SetupDiGetClassDevsA(USB, 4)",
      "SetupDiEnumDeviceInfo(0)",
      "SetupDiDestroyDeviceInfoList()",
  };
  // The device keys' grants and deletions are the removal tests' business: skipped here.
  std::vector<std::string> calls;
  for (const std::string& call : sim::SystemCalls()) {
    // Calls with these prefixes belong to the grants and deletions of device keys, so they are
    // left out before the exact comparison.
    if (call.rfind("GetComputerNameA", 0) == 0 || call.rfind("RegConnectRegistryA", 0) == 0 ||
        call.rfind("GetSecurityInfo", 0) == 0 || call.rfind("SetEntriesInAclA", 0) == 0 ||
        call.rfind("SetSecurityInfo", 0) == 0 || call.rfind("SHDeleteKeyA", 0) == 0) {
      continue;
    }
    calls.push_back(call);
  }
  // The monitor and print processor are copied and registered first. The driver files then go to
  // the driver folder, and some of them also to the Windows folder. The dependent files are passed
  // as a list separated by \0 and ended by a double \0. After that come the printer, the OEM INF
  // copy and the two timeout profile strings.
  const std::vector<std::string> copies = {
      "GetSystemDirectoryA(260)",
      Copy("MONP8.DLL", System("MONP8.DLL")),
      "GetPrintProcessorDirectoryA(null, null, 1)",
      Copy("PROP8.DLL", Processors("PROP8.DLL")),
      "AddMonitorA(null, 2, Quillon Language Monitor P-8, Windows NT x86, MONP8.DLL)",
      "AddPrintProcessorA(null, Windows NT x86, PROP8.DLL, Quillon PRINT PROCESSOR P-8)",
      "GetPrinterDriverDirectoryA(null, null, 1)",
      "GetWindowsDirectoryA(260)",
      Copy("UNIDRV.DLL", Drivers("UNIDRV.DLL")),
      Copy("UNIDRVUI.DLL", Drivers("UNIDRVUI.DLL")),
      Copy("UNIDRV.HLP", Drivers("UNIDRV.HLP")),
      Copy("UNIRES.DLL", Drivers("UNIRES.DLL")),
      Copy("P8E.DLL", Drivers("P8E.DLL")), Copy("P8E.DLL", Windows("P8E.DLL")),
      Copy("UIP8.DLL", Drivers("UIP8.DLL")), Copy("UIP8.DLL", Windows("UIP8.DLL")),
      Copy("UNIP8.DLL", Drivers("UNIP8.DLL")), Copy("UNIP8.DLL", Windows("UNIP8.DLL")),
      Copy("UIP8.INI", Drivers("UIP8.INI")), Copy("UIP8.INI", Windows("UIP8.INI")),
      Copy("P8E.GPD", Drivers("P8E.GPD")), Copy("P8E.GPD", Windows("P8E.GPD")),
      Copy("STDNAMES.GPD", Drivers("STDNAMES.GPD")),
      "AddPrinterDriverA(null, 3, 3, Quillon P-8, Windows NT x86, UNIDRV.DLL, P8E.GPD, UNIDRVUI.DLL, "
      "UNIDRV.HLP, UNIRES.DLL\\0STDNAMES.GPD\\0P8E.DLL\\0UIP8.DLL\\0UNIP8.DLL\\0UIP8.INI\\0\\0, "
      "Quillon Language Monitor P-8, RAW)",
      "AddPrinterA(null, 2, Quillon P-8, COM2:, Quillon P-8, Quillon PRINT PROCESSOR P-8, RAW, 6144, 1, 128)",
      "ClosePrinter(Quillon P-8)",
      "SetupCopyOEMInfA(D:\\Setup\\Driver2k\\P8.INF, 1, 8, 260)",
      "WriteProfileStringA(windows, DeviceNotSelectedTimeout, 3)",
      "WriteProfileStringA(windows, TransmissionRetryTimeout, 3)",
      "GetPrinterDriverDirectoryA(null, null, 1)",
  };
  // The temporary copies in the driver folder are deleted in this order, including the monitor and
  // processor names.
  std::vector<std::string> deletions;
  for (const char* name : {"UNIDRV.DLL", "UNIDRVUI.DLL", "UNIDRV.HLP", "UNIRES.DLL", "MONP8.DLL", "PROP8.DLL",
                           "P8E.DLL", "UIP8.DLL", "UNIP8.DLL", "UIP8.INI", "P8E.GPD", "STDNAMES.GPD"}) {
    deletions.push_back("DeleteFileA(" + Drivers(name) + ")");
  }
  const std::string folder = windows + "\\P-8";
  // The Windows folder for the uninstall entry's UninstallString, then for the program folder.
  std::vector<std::string> programFolder = {"GetWindowsDirectoryA(260)", "GetWindowsDirectoryA(260)",
                                            "CreateDirectoryA(" + folder + ")"};
  for (const char* name : {"Driveclear.exe", "Logoloft.exe", "NV.inf", "Pinset.exe", "Sweeper5.dll", "Sweeper6.dll"}) {
    programFolder.push_back(std::string("CopyFileA(") + name + ", " + folder + "\\" + name + ", 0)");
  }
  // The whole filtered record has to match in order, so any extra, missing or reordered call
  // fails.
  EXPECT_EQ(calls, Concat({expected, copies, deletions, programFolder}));
  // infName takes the INF's destination from SetupCopyOEMInf.
  EXPECT_EQ(names.infName, Windows("inf\\oem0.inf"));
}

TEST_F(DriverInstallationTest, StatusStepsOfAFreshInstallationAndOfAFurtherPrinter) {
  const std::vector<std::string> steps = {"Check drivers...\r\n", "Add printer...\r\n",
                                          "Install language monitor...\r\n", "Install print processor...\r\n",
                                          "Copy files...\r\n", "Install printer driver...\r\n",
                                          "Install printer...\r\n", "Delete installed files...\r\n"};
  std::vector<std::string> expected;
  // Each of the eight steps reports status, step and refresh. The final "Completed!" group appears
  // twice.
  for (const std::string& step : steps) expected.insert(expected.end(), {"status " + step, "step", "refresh"});
  for (int i = 0; i < 2; ++i) expected.insert(expected.end(), {"status Completed!", "progress 100", "refresh"});
  sim::AnswerNextMessageBoxes({os::kIdNo});
  InstallDriver(1000, names, progress);
  EXPECT_EQ(progress.events, expected);
  std::vector<uint32_t> sleeps;
  for (const sim::SleepRecord& sleep : sim::Sleeps()) sleeps.push_back(sleep.durationMs);
  // One 500 ms pause follows each of the eight steps, then a single 2000 ms pause.
  EXPECT_EQ(sleeps, (std::vector<uint32_t>{500, 500, 500, 500, 500, 500, 500, 500, 2000}));

  // The driver is there now: a second run on COM2 adds "Quillon P-8(#1)" and nothing else.
  RecordedProgress second;
  DriverComponentNames again = MakeComponentNames("P8", "E");
  sim::ClearSystemCalls();
  EXPECT_EQ(InstallDriver(1001, again, second), InstallOutcome::kCompleted);
  EXPECT_EQ(second.events, (std::vector<std::string>{"status Check drivers...\r\n", "step", "refresh",
                                                     "status Add printer...\r\n", "step", "refresh",
                                                     "status Install printer...\r\n", "step", "refresh",
                                                     "status Completed!", "progress 100", "refresh"}));
  // The base name opens successfully, so it is taken. The first name with "(#1)" is tried next,
  // and a printer is added under it. Nothing is copied or registered again.
  EXPECT_EQ(sim::SystemCalls(),
            (std::vector<std::string>{
                "EnumPrinterDriversA(null, null, 4)", "OpenPrinterA(Quillon P-8, null, 0)", "ClosePrinter(Quillon P-8)",
                "OpenPrinterA(Quillon P-8(#1), null, 0)",
                "AddPrinterA(null, 2, Quillon P-8(#1), COM2:, Quillon P-8, Quillon PRINT PROCESSOR P-8, RAW, 6144, 1, 128)",
                "ClosePrinter(Quillon P-8(#1))"}));
  // The second run copies no INF file, so its infName stays empty.
  EXPECT_EQ(again.infName, "");
  EXPECT_EQ(sim::MessageBoxes().size(), 1u);  // only the first run's restart question
}

TEST_F(DriverInstallationTest, WhatAFreshInstallationLeavesBehind) {
  // "Yes" to the restart question leads to the single restart request checked at the end.
  sim::AnswerNextMessageBoxes({os::kIdYes});
  InstallDriver(1004, names, progress);

  EXPECT_EQ(sim::SpoolerMonitors(), std::vector<std::string>{"Quillon Language Monitor P-8"});
  EXPECT_EQ(sim::SpoolerPrintProcessors(), std::vector<std::string>{"Quillon PRINT PROCESSOR P-8"});
  EXPECT_EQ(sim::SpoolerDrivers(), std::vector<std::string>{"Quillon P-8"});
  const std::optional<sim::SpoolerPrinter> printer = sim::FindSpoolerPrinter("Quillon P-8");
  ASSERT_TRUE(printer);
  // Port code 1004 ends in LPT1.
  EXPECT_EQ(printer->port, "LPT1:");
  EXPECT_EQ(printer->driver, "Quillon P-8");
  EXPECT_EQ(printer->printProcessor, "Quillon PRINT PROCESSOR P-8");
  EXPECT_EQ(printer->datatype, "RAW");
  EXPECT_EQ(printer->attributes, 0x1800u);
  EXPECT_EQ(printer->priority, 1u);
  EXPECT_EQ(printer->status, 0x80u);
  EXPECT_EQ(sim::SpoolerDriverValue("Quillon P-8", "Monitor"), "Quillon Language Monitor P-8");

  EXPECT_TRUE(sim::FileBytes(System("MONP8.DLL")));
  EXPECT_TRUE(sim::FileBytes(Processors("PROP8.DLL")));
  for (const char* name : {"P8E.DLL", "UIP8.DLL", "UNIP8.DLL", "UIP8.INI", "P8E.GPD"}) {
    EXPECT_EQ(sim::FileBytes(Windows(name)), sim::FileBytes(MediumDriverFile(name))) << name;
  }
  for (const char* name : {"UNIDRV.DLL", "UNIDRVUI.DLL", "UNIDRV.HLP", "UNIRES.DLL", "MONP8.DLL", "PROP8.DLL",
                           "P8E.DLL", "UIP8.DLL", "UNIP8.DLL", "UIP8.INI", "P8E.GPD", "STDNAMES.GPD"}) {
    // No temporary copies may remain in the driver folder. The files the spooler keeps live in its
    // own subfolder "3".
    EXPECT_FALSE(sim::FileBytes(Drivers(name))) << "a temporary copy is left: " << name;
  }
  for (const char* name : {"UNIDRV.DLL", "P8E.GPD", "STDNAMES.GPD", "UIP8.INI"}) {
    EXPECT_TRUE(sim::FileBytes(Drivers(std::string("3\\") + name))) << "the spooler's copy: " << name;
  }
  EXPECT_EQ(sim::FileBytes(Windows("inf\\oem0.inf")), sim::FileBytes(MediumDriverFile("P8.INF")));
  char value[8] = {};
  // The timeouts are read back from win.ini in the simulated Windows folder, where
  // WriteProfileStringA put them.
  os::GetPrivateProfileStringA("windows", "DeviceNotSelectedTimeout", "", value, sizeof value, Windows("win.ini").c_str());
  EXPECT_STREQ(value, "3");
  os::GetPrivateProfileStringA("windows", "TransmissionRetryTimeout", "", value, sizeof value, Windows("win.ini").c_str());
  EXPECT_STREQ(value, "3");

  ASSERT_EQ(sim::MessageBoxes().size(), 1u);
  EXPECT_EQ(sim::MessageBoxes()[0].text,
            "Restart the computer can take effect.\nPlease restart the computer."
            "\n\n[Yes] I want to restart my computer now.\n[No] I will restart my computer later.");
  EXPECT_EQ(sim::MessageBoxes()[0].caption, kCaption);
  EXPECT_EQ(sim::MessageBoxes()[0].type, os::kMbYesNo | os::kMbIconQuestion);
  EXPECT_EQ(sim::RestartRequests(), std::vector<uint32_t>{6});
}

TEST_F(DriverInstallationTest, UsbMakesNoPrinterAndAsksToSwitchThePrinterOffAndOn) {
  // The USB port code adds no printer and asks no restart question. Only the driver is installed,
  // followed by a single OK message.
  EXPECT_EQ(InstallDriver(kUsbPortCode, names, progress), InstallOutcome::kCompleted);
  EXPECT_TRUE(sim::SpoolerPrinters().empty());
  EXPECT_EQ(sim::SpoolerDrivers(), std::vector<std::string>{"Quillon P-8"});
  for (const std::string& call : sim::SystemCalls()) EXPECT_NE(call.rfind("AddPrinterA", 0), 0u);
  ASSERT_EQ(sim::MessageBoxes().size(), 1u);
  EXPECT_EQ(sim::MessageBoxes()[0].text, "Installation is completed.\nPlease turn-off printer and turn-on printer.");
  EXPECT_EQ(sim::MessageBoxes()[0].type, os::kMbOk | os::kMbIconInformation);
  EXPECT_TRUE(sim::RestartRequests().empty());
}

}  // namespace
