// Logoloft with its real services: started with a printer's name it takes that printer's port,
// moves the Windows printers on its COM or LPT port to "FILE:" while it runs and gives them their
// ports back at Port Setting and whenever the window ends.
#include <functional>

#include "link/PrinterConfigKeys.h"
#include "logoloft/app/LogoloftIds.h"
#include "logoloft/app/LogoloftServices.h"
#include "platform/os/Profile.h"
#include "platform/os/Registry.h"
#include "platform/sim/SimFiles.h"
#include "platform/sim/SimRegistry.h"
#include "platform/sim/SimSpooler.h"
#include "tests/logoloft-app/MainWindowFixture.h"

namespace {

std::vector<FoundUsbPrinter> NoUsbPrinters() { return {}; }

// The communication dialog of these tests: it may change NV.inf as the user would.
struct ServicesWithPortDialog : LogoloftServices {
  using LogoloftServices::LogoloftServices;
  std::function<void()> dialog;
  void OpenCommunicationDialog(ui::DialogHost&) override {
    if (dialog) dialog();
  }
};

class PrinterRedirectionTest : public MainWindowTest {
 protected:
  // NV.inf of a one-colour model on `port`, with discovery on or off.
  void PutInfOn(const std::string& port, bool usePsp = true) {
    sim::PutTextFile(kInfPath, "[COMMON]\r\nDESCRIPTION=P-8 NV Logo Utility\r\nVERSION=1.02\r\nModelName=P-8\r\n"
                               "ModelType=1\r\nRECEIPTWIDTH=576\r\nMEMORYSIZE=256\r\nDOWNMAX=10\r\nUSEPSP=" +
                                   std::string(usePsp ? "1" : "0") +
                                   "\r\nSUBDES=Wren-20XM\r\n[COMMUNICATION]\r\nINTERFACE=0\r\nPORTNAME=" + port +
                                   "\r\nBAUDRATE=19200\r\n");
  }
  void OpenWith(const std::string& commandLine) {
    real = std::make_unique<ServicesWithPortDialog>(kInfPath, NoUsbPrinters, commandLine,
                                                     DiscoverySources{printerlink::RegistryAccess(), nullptr});
    window = std::make_unique<logoloft::MainWindow>(*real, kInfPath);
    host = std::make_unique<ui::HeadlessDialog>(*window);
    host->Start();
  }
  static std::string PortOf(const std::string& printer) {
    return sim::FindSpoolerPrinter(printer).value_or(sim::SpoolerPrinter{}).port;
  }
  static void AddPrinter(const std::string& name, const std::string& port) {
    sim::AddSpoolerDriver("Quillon P-8", "Quillon Language Monitor P-8");
    sim::AddSpoolerPrinter({name, port, "Quillon P-8"});
  }
  std::string Shown(int id) const { return host->Control(id).text; }

  std::unique_ptr<ServicesWithPortDialog> real;
};

}  // namespace

TEST_F(PrinterRedirectionTest, StartedWithAPrinterNameItUsesThatPrintersPortAndHoldsItWhileItRuns) {
  PutInfOn("COM1");
  sim::PutRegistryString(printerlink::kPortsKey, "COM2:", "9600,n,8,1");
  AddPrinter("P-8 Receipt", "COM2:");
  AddPrinter("Office", "LPT1:");
  OpenWith("P-8 Receipt");

  EXPECT_EQ(Shown(kIdcPortValue), "COM2");
  EXPECT_EQ(Shown(kIdcBaudValue), "9600");
  EXPECT_EQ(PortOf("P-8 Receipt"), "FILE:");
  EXPECT_EQ(PortOf("Office"), "LPT1:");
  ASSERT_TRUE(host->Click(kIdcExit));
  EXPECT_EQ(PortOf("P-8 Receipt"), "COM2:");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(PrinterRedirectionTest, WithDiscoveryOffTheCommandLineIsIgnored) {
  PutInfOn("COM1", false);
  AddPrinter("P-8 Receipt", "LPT2:");
  const std::string before = *sim::FileText(kInfPath);
  OpenWith("P-8 Receipt");
  EXPECT_EQ(*sim::FileText(kInfPath), before);
  EXPECT_EQ(Shown(kIdcPortValue), "COM1");
  EXPECT_EQ(PortOf("P-8 Receipt"), "LPT2:");
}

TEST_F(PrinterRedirectionTest, EveryPrinterWhosePortContainsTheNameIsMovedAndGetsItBackHoweverTheWindowEnds) {
  const std::pair<const char*, std::function<void(ui::HeadlessDialog&)>> endings[] = {
      {"EXIT", [](ui::HeadlessDialog& h) { ASSERT_TRUE(h.Click(kIdcExit)); }},
      {"close box", [](ui::HeadlessDialog& h) { ASSERT_TRUE(h.Close()); }},
      {"ended from outside", [](ui::HeadlessDialog& h) { h.Destroy(); }},
  };
  for (const auto& [title, end] : endings) {
    SCOPED_TRACE(title);
    SetUp();
    PutInfOn("COM1");
    sim::PutRegistryString(printerlink::kPortsKey, "COM10:", "9600,n,8,1");
    AddPrinter("Kitchen", "COM1:");
    AddPrinter("Bar", "COM10:");
    AddPrinter("Office", "LPT1:");
    AddPrinter("Pool", "LPT2:,COM1:");  // a printer pool: several ports, separated by commas
    OpenWith("");
    EXPECT_EQ(PortOf("Kitchen"), "FILE:");
    EXPECT_EQ(PortOf("Bar"), "FILE:");
    EXPECT_EQ(PortOf("Pool"), "FILE:");
    EXPECT_EQ(PortOf("Office"), "LPT1:");
    end(*host);
    EXPECT_EQ(PortOf("Kitchen"), "COM1:");
    EXPECT_EQ(PortOf("Bar"), "COM10:");
    EXPECT_EQ(PortOf("Pool"), "LPT2:,COM1:");
    EXPECT_TRUE(real->Redirected().Entries().empty());
  }
}

TEST_F(PrinterRedirectionTest, PortSettingGivesTheOldPortsPrintersBackAndMovesTheNewOnes) {
  PutInfOn("COM1");
  AddPrinter("Kitchen", "COM1:");
  AddPrinter("Office", "LPT1:");
  OpenWith("");
  real->dialog = [] { os::WritePrivateProfileStringA("COMMUNICATION", "INTERFACE", "1", kInfPath);
                      os::WritePrivateProfileStringA("COMMUNICATION", "PORTNAME", "LPT1", kInfPath); };
  ASSERT_TRUE(host->Click(kIdcPortSetting));
  EXPECT_EQ(PortOf("Kitchen"), "COM1:");
  EXPECT_EQ(PortOf("Office"), "FILE:");

  real->dialog = nullptr;  // left with Cancel: the same port, its printers moved again
  ASSERT_TRUE(host->Click(kIdcPortSetting));
  EXPECT_EQ(PortOf("Office"), "FILE:");
  ASSERT_TRUE(host->Click(kIdcExit));
  EXPECT_EQ(PortOf("Office"), "LPT1:");
  EXPECT_EQ(PortOf("Kitchen"), "COM1:");
}

TEST_F(PrinterRedirectionTest, APrinterWhosePortIsGoneStaysOnFileAndTheOthersStillGetTheirsBack) {
  PutInfOn("COM1");
  sim::PutRegistryString(printerlink::kPortsKey, "COM10:", "9600,n,8,1");
  // Listed first, so a give-back that stopped at the first failure would leave the other too.
  AddPrinter("A Bar", "COM10:");
  AddPrinter("B Kitchen", "COM1:");
  OpenWith("");
  ASSERT_EQ(PortOf("A Bar"), "FILE:");
  os::RegKey ports = 0;
  ASSERT_EQ(os::RegOpenKeyExA(os::kHkeyLocalMachine, printerlink::kPortsKey, os::kKeyAllAccess, ports), 0u);
  ASSERT_EQ(os::RegDeleteValueA(ports, "COM10:"), 0u);  // the port is removed while Logoloft runs
  os::RegCloseKey(ports);

  ASSERT_TRUE(host->Click(kIdcExit));
  EXPECT_EQ(PortOf("B Kitchen"), "COM1:");
  const sim::SpoolerPrinter bar = *sim::FindSpoolerPrinter("A Bar");
  EXPECT_EQ(bar.port, "FILE:");
  EXPECT_EQ(bar.driver, "Quillon P-8");  // nothing else of it changed
  EXPECT_EQ(bar.datatype, "RAW");
  EXPECT_TRUE(Messages().empty());
}
