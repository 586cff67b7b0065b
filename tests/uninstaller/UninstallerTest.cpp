// The uninstaller on the simulated machine: the driver's printers listed from the first tick, the
// ticked ones removed, the driver with the last of them, and the ends without a driver or a list.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/os/ErrorCodes.h"
#include "platform/os/MessageBox.h"
#include "platform/os/Spooler.h"
#include "platform/sim/SimCalls.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimMessageBoxes.h"
#include "tests/fixtures/DriverScene.h"
#include "tests/platform/SimFixture.h"
#include "ui/headless/HeadlessDialog.h"
#include "uninstaller/UninstallerIds.h"
#include "uninstaller/UninstallerWindow.h"

namespace {

using namespace uninstaller;
using namespace driverscene;

// The exact text the window must show, checked verbatim against the recorded boxes.
constexpr char kRestartQuestion[] =
    "Restart the computer can take effect.\nPlease restart the computer."
    "\n\n[Yes] I want to restart my computer now.\n[No] I will restart my computer later.";

// The durations of the sleeps from the `first` one on.
std::vector<uint32_t> SleepDurationsFrom(size_t first) {
  // `first` is a count taken earlier, so this keeps only the sleeps recorded after that point; if
  // `first` is at or past the end, the result is empty.
  std::vector<uint32_t> durations;
  const std::vector<sim::SleepRecord> sleeps = sim::Sleeps();
  for (size_t i = first; i < sleeps.size(); ++i) durations.push_back(sleeps[i].durationMs);
  return durations;
}

std::vector<std::string> BoxTexts() {
  std::vector<std::string> texts;
  // Texts are in the order the boxes were shown.
  for (const sim::MessageBoxRecord& box : sim::MessageBoxes()) texts.push_back(box.text);
  return texts;
}

// The uninstaller's window, opened and given its first tick.
class Uninstaller {
 public:
  // The window runs its startup work on a timer, so the host is started and then advanced right
  // away, giving every test a window past its first tick.
  Uninstaller() : host(window) {
    host.Start();
    host.AdvanceClock(10);  // a 1 ms timer ticks first after the system's shortest period
  }
  const ui::HeadlessControl& Control(int id) const { return host.Control(id); }
  // Ticks the entries named, then presses "Uninstall".
  void Uninstall(const std::vector<std::string>& names) {
    // A reference to the live list, which does not change while entries are ticked; a name missing
    // from it ticks nothing.
    const std::vector<std::string>& items = host.Control(kIdcPrinters).items;
    for (const std::string& name : names) {
      for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] == name) {
          EXPECT_TRUE(host.Tick(kIdcPrinters, static_cast<int>(i)));
        }
      }
    }
    EXPECT_TRUE(host.Click(kIdcUninstall));
  }
  // The window is declared before the host, so it is constructed first and the host can safely
  // take a reference to it.
  UninstallerWindow window;
  ui::HeadlessDialog host;
};

class UninstallerTest : public SimFixture {
 protected:
  void SetUp() override {
    // The third printer uses another driver, so each test can check that the uninstaller leaves it
    // alone.
    SimFixture::SetUp();
    InstallDriver();
    RegisterSweepers();
    AddDriverPrinter("Quillon P-8", "COM1:");
    AddDriverPrinter("Quillon P-8 Front Desk", "LPT1:");
    sim::AddSpoolerPrinter({"Office Laser", "LPT2:", "Laser Driver"});
  }
};

TEST_F(UninstallerTest, ListsTheDriversPrintersSortedWithUninstallDisabledUntilOneIsTicked) {
  Uninstaller u;
  EXPECT_EQ(u.host.Caption(), "Quillon P-8 uninstaller");
  // Only the driver's two printers are listed, and they come out sorted.
  EXPECT_EQ(u.Control(kIdcPrinters).items, (std::vector<std::string>{"Quillon P-8", "Quillon P-8 Front Desk"}));
  EXPECT_FALSE(u.Control(kIdcUninstall).enabled);
  // The startup timer has already fired during construction and is gone.
  EXPECT_FALSE(u.host.HasTimer(kUninstallTimer));
  EXPECT_EQ(u.Control(kIdcProgress).step, 30);
  // Ticking the same entry twice unticks it, so Uninstall is enabled only while at least one entry
  // is ticked.
  EXPECT_TRUE(u.host.Tick(kIdcPrinters, 1));
  EXPECT_TRUE(u.Control(kIdcUninstall).enabled);
  EXPECT_TRUE(u.host.Tick(kIdcPrinters, 1));
  EXPECT_FALSE(u.Control(kIdcUninstall).enabled);
  EXPECT_TRUE(u.host.IsOpen());
}

TEST_F(UninstallerTest, OneOfTwoPrintersThenTheLastOneWithTheDriver) {
  // A snapshot of the driver's files and keys, so the test can tell that removing one printer left
  // them untouched.
  const std::vector<std::string> installed = DriverLeftovers();
  {
    Uninstaller u;
    // The count is taken after the window has opened, so only the uninstall's sleeps are compared.
    const size_t sleepsBefore = sim::Sleeps().size();
    u.Uninstall({"Quillon P-8 Front Desk"});
    EXPECT_FALSE(u.host.IsOpen());
    EXPECT_EQ(u.Control(kIdcStatus).text, "Uninstall completed!");
    EXPECT_EQ(u.Control(kIdcProgress).pos, 100);
    EXPECT_EQ(SleepDurationsFrom(sleepsBefore), (std::vector<uint32_t>{1000, 1000, 1000}));
  }
  // Only the Front Desk printer and its registry key go; the driver stays because a printer still
  // uses it.
  EXPECT_EQ(sim::SpoolerPrinters(), (std::vector<std::string>{"Office Laser", "Quillon P-8"}));
  EXPECT_FALSE(sim::RegistryKeyExists("SOFTWARE\\QUILLON_POS_PRINTER\\Quillon_P-8_Front_Desk"));
  EXPECT_TRUE(sim::RegistryKeyExists("SOFTWARE\\QUILLON_POS_PRINTER\\Quillon_P-8"));
  EXPECT_EQ(DriverLeftovers(), installed);
  // While the driver stays, no restart question is shown.
  EXPECT_TRUE(sim::MessageBoxes().empty());
  EXPECT_EQ(sim::LoadedModuleCount(), 0);

  {
    Uninstaller u;
    EXPECT_EQ(u.Control(kIdcPrinters).items, std::vector<std::string>{"Quillon P-8"});
    const size_t sleepsBefore = sim::Sleeps().size();
    // No is the answer to the restart question, which is why no restart request is recorded below.
    sim::AnswerNextMessageBoxes({os::kIdNo});
    u.Uninstall({"Quillon P-8"});
    EXPECT_FALSE(u.host.IsOpen());
    EXPECT_EQ(u.Control(kIdcStatus).text, "Uninstall completed!");
    // Checking OS, Delete printers, Delete printer driver, the module's spooler restart, the end.
    EXPECT_EQ(SleepDurationsFrom(sleepsBefore), (std::vector<uint32_t>{1000, 1000, 1000, 2000, 4000, 1000}));
  }
  EXPECT_EQ(sim::SpoolerPrinters(), std::vector<std::string>{"Office Laser"});
  EXPECT_TRUE(DriverLeftovers().empty()) << ::testing::PrintToString(DriverLeftovers());
  ASSERT_EQ(sim::MessageBoxes().size(), 1u);
  EXPECT_EQ(sim::MessageBoxes()[0].text, kRestartQuestion);
  EXPECT_EQ(sim::MessageBoxes()[0].caption, "Quillon P-8 uninstaller");
  EXPECT_EQ(sim::MessageBoxes()[0].type, os::kMbYesNo | os::kMbIconQuestion);
  EXPECT_TRUE(sim::RestartRequests().empty());
  EXPECT_EQ(sim::LoadedModuleCount(), 0);
}

TEST_F(UninstallerTest, BothTickedOnWindows7WithARestart) {
  sim::SetWindowsVersion(sim::kWindows7);
  Uninstaller u;
  // Calls are cleared after the window has opened, so the recorded list starts with the uninstall
  // itself.
  sim::ClearSystemCalls();
  // Answering Yes to the restart question records one restart request.
  sim::AnswerNextMessageBoxes({os::kIdYes});
  u.Uninstall({"Quillon P-8", "Quillon P-8 Front Desk"});
  EXPECT_FALSE(u.host.IsOpen());
  EXPECT_EQ(sim::SpoolerPrinters(), std::vector<std::string>{"Office Laser"});
  EXPECT_TRUE(DriverLeftovers().empty()) << ::testing::PrintToString(DriverLeftovers());
  EXPECT_EQ(sim::RestartRequests(), std::vector<uint32_t>{6});
  // The module is loaded before any printer goes; the restart's status leaves the bar where it was.
  const std::vector<std::string> calls = sim::SystemCalls();
  ASSERT_GE(calls.size(), 3u);
  // The module and its entry point are looked up before the first printer is opened.
  EXPECT_EQ(calls[0], "LoadLibraryA(Sweeper6.DLL)");
  EXPECT_EQ(calls[1], "GetProcAddress(RemoveFromVISTA)");
  EXPECT_EQ(calls[2], "OpenPrinterA(Quillon P-8 Front Desk, raw, 983052)");
  EXPECT_EQ(u.Control(kIdcStatus).text, "Uninstall completed!");
  EXPECT_NE(u.Control(kIdcProgress).pos, 100);
}

TEST_F(UninstallerTest, NoPrinterLeftRemovesTheDriverAtOnce) {
  for (const char* name : {"Quillon P-8", "Quillon P-8 Front Desk"}) {
    // The printers are deleted through the spooler beforehand, so the window opens onto an empty
    // list.
    os::PrinterHandle printer = 0;
    ASSERT_TRUE(os::OpenPrinterA(name, printer, nullptr, os::kPrinterAllAccess));
    os::DeletePrinter(printer);
    os::ClosePrinter(printer);
  }
  sim::AnswerNextMessageBoxes({os::kIdNo});
  Uninstaller u;
  // With no printer left, the window removes the driver at once and closes without any click.
  EXPECT_FALSE(u.host.IsOpen());
  EXPECT_TRUE(u.Control(kIdcPrinters).items.empty());
  // Cancel is disabled during this removal.
  EXPECT_FALSE(u.Control(ui::kIdCancel).enabled);
  EXPECT_TRUE(DriverLeftovers().empty()) << ::testing::PrintToString(DriverLeftovers());
  // The restart question is the only box shown.
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{kRestartQuestion});
}

TEST_F(UninstallerTest, NeitherPrinterNorDriverDeletesTheUninstallEntry) {
  // This wipes everything the fixture set up, leaving only the uninstall entry added on the next
  // line.
  sim::ResetAll();
  sim::PutRegistryString(kUninstallKey, "DisplayName", "Quillon P-8 Windows Driver V1.0.0E");
  Uninstaller u;
  EXPECT_FALSE(u.host.IsOpen());
  ASSERT_EQ(sim::MessageBoxes().size(), 1u);
  EXPECT_EQ(sim::MessageBoxes()[0].text, "P-8 Driver is not exist.\nUnistall aleady completed.");
  EXPECT_EQ(sim::MessageBoxes()[0].type, os::kMbOk | os::kMbIconInformation);
  // With neither a printer nor the driver present, the window shows an information box and deletes
  // the uninstall entry itself.
  EXPECT_FALSE(sim::RegistryKeyExists(kUninstallKey));
}

TEST_F(UninstallerTest, FailuresEndTheProgramBeforeAnythingIsRemoved) {
  struct Case {
    const char* name;
    uint32_t windowsVersion;
    const char* failingCall;
    bool withoutModules;
    const char* message;
  };
  const Case cases[] = {
      {"enumeration", sim::kWindowsXp, "EnumPrintersA", false, "EnumPrinters Error Code: 1722\n\n"},
      {"no Sweeper5", sim::kWindowsXp, nullptr, true, "Fail to load Sweeper5.DLL"},
      {"no Sweeper6", sim::kWindowsVista, nullptr, true, "Fail to load Sweeper6.DLL"},
  };
  // Each case rebuilds the simulated machine from scratch, so the cases do not affect one another.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::ResetAll();
    InstallDriver();
    // Leaving the modules unregistered makes loading them fail, on XP for one module and on Vista
    // for the other.
    if (!c.withoutModules) RegisterSweepers();
    AddDriverPrinter("Quillon P-8", "COM1:");
    sim::SetWindowsVersion(c.windowsVersion);
    const std::vector<std::string> installed = DriverLeftovers();
    // The failure code appears in the message's prefix as its number.
    if (c.failingCall) sim::FailSystemCall(c.failingCall, os::kErrorRpcServerUnavailable);
    Uninstaller u;
    // Some failures close the window during startup, while others show up only after Uninstall is
    // pressed.
    if (u.host.IsOpen()) u.Uninstall({"Quillon P-8"});
    EXPECT_FALSE(u.host.IsOpen());
    ASSERT_EQ(sim::MessageBoxes().size(), 1u);
    // rfind(prefix, 0) == 0 is a prefix test, since the message can go on after the expected
    // start.
    EXPECT_EQ(sim::MessageBoxes()[0].text.rfind(c.message, 0), 0u) << sim::MessageBoxes()[0].text;
    EXPECT_EQ(sim::MessageBoxes()[0].caption, "Quillon P-8 uninstaller");
    EXPECT_EQ(sim::MessageBoxes()[0].type, os::kMbOk | os::kMbIconExclamation);
    // Nothing is removed: the printer and every driver leftover are just as they were before the
    // case.
    EXPECT_EQ(sim::SpoolerPrinters(), std::vector<std::string>{"Quillon P-8"});
    EXPECT_EQ(DriverLeftovers(), installed);
  }
}

TEST_F(UninstallerTest, WindowsNt4DeletesNothing) {
  sim::SetWindowsVersion(sim::kWindowsNt4);
  Uninstaller u;
  u.Uninstall({"Quillon P-8", "Quillon P-8 Front Desk"});
  EXPECT_FALSE(u.host.IsOpen());
  EXPECT_EQ(u.Control(kIdcStatus).text, "Uninstall completed!");
  // On NT4 the run still reports completion, but all three printers remain and no box is shown.
  EXPECT_EQ(sim::SpoolerPrinters().size(), 3u);
  EXPECT_TRUE(sim::MessageBoxes().empty());
}

}  // namespace
