// "Port Setting" of the main window with the program's own services: the communication
// configuration dialog runs over the window, and the window shows NV.inf as the dialog left it.
#include <gtest/gtest.h>

#include "logoloft/app/LogoloftServices.h"
#include "logoloft/app/MainWindow.h"
#include "platform/sim/SimRegistry.h"
#include "tests/logoloft-app/CommConfigFixture.h"

namespace {

// PortSettingTest drives the whole main window rather than the dialog alone; the fixture's `host`
// stays empty, so only the window host's id check in TearDown takes effect.
class PortSettingTest : public CommConfigTest {
 protected:
  // OpenWindow clears the simulated registry before writing NV.inf, so the window starts from
  // NV.inf alone and not from a registry some earlier window wrote to; SetUp has already reset the
  // rest of the simulation.
  void OpenWindow(const std::string& inf) {
    sim::ResetRegistry();
    sim::PutTextFile(kInfPath, inf);
    window = std::make_unique<MainWindow>(services, kInfPath);
    windowHost = std::make_unique<ui::HeadlessDialog>(*window);
    windowHost->Start();
  }
  void TearDown() override {
    CommConfigTest::TearDown();
    if (windowHost) {
      EXPECT_TRUE(windowHost->UnknownIds().empty()) << "the window used an id its description lacks";
    }
  }
  std::string Shown(int id) const { return windowHost->Control(id).text; }

  // USB discovery here always finds one printer, "USB001:", whatever the test has put in the
  // simulation.
  LogoloftServices services{kInfPath, [] { return std::vector<FoundUsbPrinter>{{"USB001:", "\\\\?\\usb#a"}}; }, "",
                            DiscoverySources{printerlink::RegistryAccess(), nullptr}};
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<ui::HeadlessDialog> windowHost;
};

TEST_F(PortSettingTest, OkWithEthernetIsWhatTheWindowShowsAfterwards) {
  OpenWindow(Inf(SerialSaved()));
  EXPECT_EQ(Shown(kIdcInterfaceValue), "Serial");
  windowHost->Script().modalSteps.push_back([](ui::HeadlessDialog& d) {
    EXPECT_EQ(d.Caption(), "Comm Configuration");
    const std::vector<std::string>& kinds = d.Control(kIdcInterfaceList).items;
    ASSERT_TRUE(d.SelectItem(kIdcInterfaceList, static_cast<int>(kinds.size()) - 1));  // "Ethernet"
    ASSERT_TRUE(d.Click(ui::kIdOk));
  });
  ASSERT_TRUE(windowHost->Click(kIdcPortSetting));
  // modalsRun records each modal dialog the window opened, so this checks that exactly one dialog
  // ran: the communication configuration.
  EXPECT_EQ(windowHost->Script().modalsRun, (std::vector<int>{kIddCommConfig}));
  EXPECT_EQ(Key("COMMUNICATION", "INTERFACE"), "3");
  EXPECT_EQ(Shown(kIdcInterfaceValue), "Ethernet");
  EXPECT_EQ(Shown(kIdcPortValue), "192.168.1.100");
  EXPECT_EQ(Shown(kIdcBaudValue), "9100");
}

// The file is compared while the dialog is open to show that choosing "Parallel" writes nothing
// yet, then another writer swaps COM3 for COM5; after Cancel the file is still that writer's text
// and the window shows COM5, so it rereads NV.inf after Cancel too.
TEST_F(PortSettingTest, CancelWritesNothingAndTheWindowStillReloads) {
  const std::string inf = Inf(SerialSaved());
  OpenWindow(inf);
  std::string changedMeanwhile = inf;
  changedMeanwhile.replace(changedMeanwhile.find("COM3"), 4, "COM5");
  windowHost->Script().modalSteps.push_back([&](ui::HeadlessDialog& d) {
    ASSERT_TRUE(d.SelectItem(kIdcInterfaceList, 1));  // "Parallel"
    EXPECT_EQ(sim::FileText(kInfPath), inf);
    sim::PutTextFile(kInfPath, changedMeanwhile);  // another writer, while the dialog is open
    ASSERT_TRUE(d.Click(ui::kIdCancel));
  });
  ASSERT_TRUE(windowHost->Click(kIdcPortSetting));
  EXPECT_EQ(sim::FileText(kInfPath), changedMeanwhile);
  EXPECT_EQ(Shown(kIdcInterfaceValue), "Serial");
  EXPECT_EQ(Shown(kIdcPortValue), "COM5");
}

}  // namespace
