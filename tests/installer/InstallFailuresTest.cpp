// A failing spooler call at each step of the installation: the box it shows, whether the run goes
// on, and what is left behind.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/os/ErrorCodes.h"
#include "platform/os/MessageBox.h"
#include "platform/sim/SimCalls.h"
#include "platform/sim/SimFiles.h"
#include "platform/sim/SimRegistry.h"
#include "platform/sim/SimSpooler.h"
#include "platform/sim/SimSystem.h"
#include "tests/fixtures/InstallMedium.h"
#include "tests/installer/InstallerTestSupport.h"
#include "tests/platform/SimFixture.h"

namespace {

using namespace installertest;

// The uninstall entry the installer writes when it finishes; every failing case checks it is
// absent, and the last test reads its InfFile value.
constexpr char kUninstallKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quillon_P-8";
// Injected into the first case's call and quoted back, with its system text, in that case's box.
constexpr uint32_t kRpcUnavailable = 1722;

// Gives a path in the simulated driver directory; for example, Drivers("UNIDRV.DLL") is that
// directory, a backslash, then UNIDRV.DLL, which shows whether the driver files were copied.
std::string Drivers(const std::string& name) { return std::string(sim::kSimPrinterDriverDirectory) + "\\" + name; }

// Adds nothing to SimFixture, so each case resets the machine and places the medium itself.
class InstallFailuresTest : public SimFixture {};

// Each case makes one named spooler call fail, then checks the boxes in order, what the spooler
// kept, and what reached the disk.
TEST_F(InstallFailuresTest, AFailingSpoolerCallAtEachStep) {
  const struct {
    const char* call;
    uint32_t error;
    std::vector<std::string> boxes;  // every box shown, in order; each run ends without a printer
    bool monitor, printProcessor, driver;  // what the spooler holds afterwards
    // True when the driver files reached the driver directory and the GPD reached C:\WINDOWS; only
    // a failing driver enumeration stops the run before that copy.
    bool filesCopied;
  } cases[] = {
      {"EnumPrinterDriversA", kRpcUnavailable,
       {"EnumPrinterDrivers Error Code: 1722\n\nThe RPC server is unavailable."}, false, false, false, false},
      // Without its monitor the driver is refused, and without the driver the printer.
      {"AddMonitorA", os::kErrorAccessDenied,
       {"AddMonitor Error Code: 5\n\nAccess is denied.",
        "AddPrinterDriver Error Code: 3000\n\nThe specified print monitor is unknown.",
        "AddPrinter Error Code: 1797\n\nThe printer driver is unknown."},
       false, true, false, true},
      {"AddPrintProcessorA", os::kErrorAccessDenied,
       {"AddProcess Error Code: 5\n\nAccess is denied.",
        "AddPrinter Error Code: 1798\n\nThe print processor is unknown."},
       true, false, true, true},
      {"AddPrinterDriverA", os::kErrorAccessDenied,
       {"AddPrinterDriver Error Code: 5\n\nAccess is denied.",
        "AddPrinter Error Code: 1797\n\nThe printer driver is unknown."},
       true, true, false, true},
      {"AddPrinterA", os::kErrorAccessDenied, {"AddPrinter Error Code: 5\n\nAccess is denied."}, true, true, true, true},
  };
  // All cases share one test, so each starts from a reset machine; without ResetAll, a monitor or
  // driver added by the case before would be counted in the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    sim::ResetAll();
    installmedium::PutMedium();
    // Makes the named simulated call fail with c.error; the run then shows the boxes listed for
    // that case.
    sim::FailSystemCall(c.call, c.error);
    // Place 1 is COM2 in the port group; building the run starts the window and lets its timer
    // tick once.
    InstallerRun run(1);
    EXPECT_FALSE(run.host.IsOpen());
    // Compared as a whole vector, so a missing, extra or reordered box fails the case.
    EXPECT_EQ(BoxTexts(), c.boxes);
    for (const sim::MessageBoxRecord& box : sim::MessageBoxes()) {
      EXPECT_EQ(box.caption, "Quillon P-8 installer");
      // Every failure box takes this caption and style, whichever call failed.
      EXPECT_EQ(box.type, os::kMbOk | os::kMbIconExclamation);
    }
    EXPECT_TRUE(sim::SpoolerPrinters().empty());
    // Presence is compared with the case's flag; for AddMonitorA, only the print processor
    // remains.
    EXPECT_EQ(!sim::SpoolerMonitors().empty(), c.monitor);
    EXPECT_EQ(!sim::SpoolerPrintProcessors().empty(), c.printProcessor);
    EXPECT_EQ(!sim::SpoolerDrivers().empty(), c.driver);
    // The run ended before the OEM INF, the deletion of the temporary copies and the program folder.
    EXPECT_EQ(sim::FileBytes(Drivers("UNIDRV.DLL")).has_value(), c.filesCopied);
    // The GPD goes to C:\WINDOWS, not the driver directory, and follows the same copy step as
    // UNIDRV.DLL.
    EXPECT_EQ(sim::FileBytes("C:\\WINDOWS\\P8E.GPD").has_value(), c.filesCopied);
    EXPECT_FALSE(sim::FileBytes("C:\\WINDOWS\\inf\\oem0.inf"));
    EXPECT_FALSE(sim::RegistryKeyExists(kUninstallKey));
    EXPECT_FALSE(sim::FileBytes("C:\\WINDOWS\\P-8\\Driveclear.exe"));
    // No failing case asks for a restart, since the run stops before the restart question.
    EXPECT_TRUE(sim::RestartRequests().empty());
    EXPECT_NE(run.host.Control(installer::kIdcStatus).text, "Completed!");
  }
}

// Three failures the installer does not report: the OEM INF missing from the medium,
// WriteProfileStringA refused, and one program file that cannot be written; the run still
// completes.
TEST_F(InstallFailuresTest, FailuresThatAreNotReportedLeaveTheRunGoing) {
  installmedium::PutMedium();
  sim::RemoveFile(installmedium::MediumDriverFile("P8.INF"));  // the OEM INF cannot be copied
  sim::FailSystemCall("WriteProfileStringA", os::kErrorAccessDenied);
  sim::FailWrites("C:\\WINDOWS\\P-8\\Pinset.exe", true);
  // The only box is the restart question, which is answered No.
  sim::AnswerNextMessageBoxes({os::kIdNo});
  InstallerRun run(1);
  EXPECT_FALSE(run.host.IsOpen());
  EXPECT_EQ(run.host.Control(installer::kIdcStatus).text, "Completed!");
  // ASSERT first, so indexing box 0 below is valid.
  ASSERT_EQ(sim::MessageBoxes().size(), 1u);
  EXPECT_EQ(sim::MessageBoxes()[0].type, os::kMbYesNo | os::kMbIconQuestion);
  // Place 1 still yields a printer on COM2 despite the three failures.
  EXPECT_EQ(sim::FindSpoolerPrinter("Quillon P-8")->port, "COM2:");
  // With no OEM INF copied, the entry's InfFile reads as empty.
  EXPECT_EQ(sim::GetRegistryString(kUninstallKey, "InfFile"), "");
  EXPECT_FALSE(sim::FileBytes("C:\\WINDOWS\\P-8\\Pinset.exe"));
  // The failed write drops only Pinset.exe; the other program files, such as Sweeper6.dll, are
  // still copied.
  EXPECT_TRUE(sim::FileBytes("C:\\WINDOWS\\P-8\\Sweeper6.dll"));
}

}  // namespace
