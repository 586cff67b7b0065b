// The installer's checks before the installation: the operating system, and the installed version
// with its four verdicts (removal of another version and the end, or the installation).
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/os/MessageBox.h"
#include "platform/sim/SimCalls.h"
#include "platform/sim/SimSpooler.h"
#include "platform/sim/SimSystem.h"
#include "tests/fixtures/DriverScene.h"
#include "tests/fixtures/InstallMedium.h"
#include "tests/installer/InstallerTestSupport.h"
#include "tests/platform/SimFixture.h"

namespace {

using namespace installer;
using namespace installertest;
using namespace driverscene;

// The two boxes of every removal, in order: the notice that another version is installed, then the
// notice that the computer will restart.
const std::vector<std::string> kRemovalBoxes = {
    "There is different version driver in this system.\r\n\r\nThe installed driver will be removed.",
    "Installer  has sucessfully removed different version.\nNow it's going to restart your computer to take "
    "effect. Please wait.\n\nAfter restarting, you may reinstall our driver again."};

// A printer of the driver that reports the version `major`.`minor`.`build`.`extra`; a negative
// part is not reported.
void AddVersionedPrinter(int major, int minor, int build, int extra) {
  // The printer is added on COM1 first, so the version values below are set on it.
  AddDriverPrinter("Quillon P-8", "COM1:");
  const char* names[] = {"MajorVersion", "MinorVersion", "BuildVersion", "ExtraVersion"};
  const int parts[] = {major, minor, build, extra};
  for (int i = 0; i < 4; ++i) {
    // A negative part is skipped; for example, (1, 0, 0, -1) sets Major, Minor and Build but
    // leaves ExtraVersion unset.
    if (parts[i] >= 0) sim::SetSpoolerPrinterData("Quillon P-8", names[i], static_cast<uint32_t>(parts[i]));
  }
}

// Every test here starts with the medium in place.
class VersionCheckTest : public SimFixture {
 protected:
  void SetUp() override {
    SimFixture::SetUp();
    installmedium::PutMedium();
  }
};

// Each system before Windows 2000 gets one information box and the run ends before the port dialog
// and before any recorded system call.
TEST_F(VersionCheckTest, SystemsBeforeWindows2000AreNotSupported) {
  for (uint32_t version : {sim::kWindowsNt4, sim::kWindows95, sim::kWindows98, sim::kWindowsMe}) {
    SCOPED_TRACE(version);
    sim::ResetAll();
    installmedium::PutMedium();
    sim::SetWindowsVersion(version);
    InstallerRun run(1);
    EXPECT_FALSE(run.host.IsOpen());
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"This driver is not supported by this OS!!"});
    EXPECT_EQ(sim::MessageBoxes()[0].type, os::kMbOk | os::kMbIconInformation);
    EXPECT_FALSE(run.PortDialogShown());
    // No spooler call is recorded, so the system check comes first; PrintToString lists any
    // recorded calls on failure.
    EXPECT_TRUE(sim::SystemCalls().empty()) << ::testing::PrintToString(sim::SystemCalls());
  }
}

TEST_F(VersionCheckTest, AnotherVersionIsRemovedAndTheRunEnds) {
  const struct {
    const char* name;
    std::function<void()> scene;
  } cases[] = {
      {"older", [] { AddVersionedPrinter(0, 9, 5, 0); }},
      {"older major, higher extra part", [] { AddVersionedPrinter(0, 0, 0, 9); }},
      {"no ExtraVersion", [] { AddVersionedPrinter(1, 0, 0, -1); }},
      {"newer", [] { AddVersionedPrinter(1, 0, 0, 1); }},
      {"newer minor, lower build", [] { AddVersionedPrinter(1, 1, 0, 0); }},
      {"driver without printer", [] {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sim::ResetAll();
    installmedium::PutMedium();
    InstallDriver();
    // Sets up the installed driver and registers the sweepers; the scene then adds the versioned
    // printer, if any.
    RegisterSweepers();
    c.scene();
    InstallerRun run(1);
    EXPECT_FALSE(run.host.IsOpen());
    EXPECT_FALSE(run.PortDialogShown());
    EXPECT_EQ(BoxTexts(), kRemovalBoxes);
    EXPECT_TRUE(sim::SpoolerPrinters().empty());
    // After removal nothing of the driver remains; PrintToString lists what is left if something
    // does.
    EXPECT_TRUE(DriverLeftovers().empty()) << ::testing::PrintToString(DriverLeftovers());
    // Exactly one restart request, with the value 6.
    EXPECT_EQ(sim::RestartRequests(), std::vector<uint32_t>{6});
    EXPECT_EQ(run.host.Control(kIdcStatus).text, "Uninstall completed!");
  }
}

// A print processor with the driver's name and no driver installed also leads to removal.
TEST_F(VersionCheckTest, ALeftoverPrintProcessorCountsAsAnotherVersion) {
  sim::AddSpoolerPrintProcessor("Quillon PRINT PROCESSOR P-8", "PROP8.dll");
  RegisterSweepers();
  InstallerRun run(1);
  EXPECT_FALSE(run.PortDialogShown());
  EXPECT_EQ(BoxTexts(), kRemovalBoxes);
  EXPECT_TRUE(sim::SpoolerPrintProcessors().empty());
  EXPECT_TRUE(sim::SpoolerDrivers().empty());
}

TEST_F(VersionCheckTest, TheSameVersionOnlyAddsAPrinter) {
  InstallDriver();
  AddVersionedPrinter(1, 0, 0, 0);
  // Taken before the run, so the comparison below shows the run added or removed no driver files.
  const std::vector<std::string> before = DriverLeftovers();
  InstallerRun run(1);
  EXPECT_TRUE(run.PortDialogShown());
  EXPECT_FALSE(run.host.IsOpen());
  EXPECT_EQ(sim::SpoolerPrinters(), (std::vector<std::string>{"Quillon P-8", "Quillon P-8(#1)"}));
  EXPECT_EQ(sim::FindSpoolerPrinter("Quillon P-8(#1)")->port, "COM2:");
  EXPECT_TRUE(sim::MessageBoxes().empty());  // no restart asked
  EXPECT_TRUE(sim::RestartRequests().empty());
  EXPECT_EQ(DriverLeftovers(), before);
  for (const std::string& call : sim::SystemCalls()) {
    // rfind(prefix, 0) returns 0 only for a call that starts with the prefix, so each check
    // rejects a copy call.
    EXPECT_NE(call.rfind("CopyFileA", 0), 0u) << call;
    EXPECT_NE(call.rfind("SetupCopyOEMInfA", 0), 0u) << call;
  }
  EXPECT_EQ(run.host.Control(kIdcStatus).text, "Completed!");
}

// Place 0 puts the printer on COM1; the first three calls enumerate printers, drivers and print
// processors, in that order.
TEST_F(VersionCheckTest, NothingInstalledGoesToThePortChoice) {
  sim::AnswerNextMessageBoxes({os::kIdNo});
  InstallerRun run(0);
  EXPECT_TRUE(run.PortDialogShown());
  const std::vector<std::string> calls = sim::SystemCalls();
  // ASSERT first, so taking the first three calls is valid.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3),
            (std::vector<std::string>{"EnumPrintersA(2, null, 2)", "EnumPrinterDriversA(null, null, 4)",
                                      "EnumPrintProcessorsA(null, null, 1)"}));
  EXPECT_EQ(sim::FindSpoolerPrinter("Quillon P-8")->port, "COM1:");
}

TEST_F(VersionCheckTest, ThePrinterVersionIsReadFromTheFirstPrinterOfTheDriver) {
  InstallDriver();
  AddVersionedPrinter(1, 0, 0, 0);
  // Clears calls recorded before the run, so the list starts at the installer's first call.
  sim::ClearSystemCalls();
  InstallerRun run(1);
  const std::vector<std::string> calls = sim::SystemCalls();
  ASSERT_GE(calls.size(), 7u);
  // The first printer is opened, its four version values are read in order, and it is closed
  // before anything else.
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 7),
            (std::vector<std::string>{"EnumPrintersA(2, null, 2)", "OpenPrinterA(Quillon P-8, RAW, 983052)",
                                      "GetPrinterDataA(Quillon P-8, MajorVersion, 4)",
                                      "GetPrinterDataA(Quillon P-8, MinorVersion, 4)",
                                      "GetPrinterDataA(Quillon P-8, BuildVersion, 4)",
                                      "GetPrinterDataA(Quillon P-8, ExtraVersion, 4)", "ClosePrinter(Quillon P-8)"}));
}

}  // namespace
