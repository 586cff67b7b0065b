// Printers moved off a port to "FILE:" and given their ports back when the spooler fails on one of
// them: a printer whose settings cannot be read stops the moving of those listed after it (they are
// still recorded), other failures do not, and the give-back loses nothing of any printer.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "link/RedirectedPrinters.h"
#include "platform/sim/SimCalls.h"
#include "tests/discovery/DiscoveryFixture.h"

using namespace printerlink;

namespace {

// The printers of these tests, in the order the spooler lists them (by name). Each has settings of
// its own, so a printer written back with another's or with defaults shows.
const std::vector<sim::SpoolerPrinter> kPrinters = {
    {"A Kitchen", "COM1:", "Quillon P-8", "WinPrint", 0x40, 1, 0, "RAW"},
    {"B Office", "LPT1:", "Quillon P-8", "WinPrint", 0x240, 2, 0, "RAW"},
    {"C Bar", "COM10:", "Quillon P-8", "QuillonPrint", 0x1040, 3, 0, "NT EMF 1.008"},
    {"D Pool", "LPT2:,COM1:", "Quillon P-8", "WinPrint", 0x40, 4, 0, "TEXT"},  // a pool of two ports
    {"E Front", "COM1:", "Quillon P-8", "WinPrint", 0x840, 5, 0, "RAW"},
};

// What MoveAside("COM1") records: every printer whose port contains COM1, with the port it had.
const std::map<std::string, std::string> kRecorded = {
    {"A Kitchen", "COM1:"}, {"C Bar", "COM10:"}, {"D Pool", "LPT2:,COM1:"}, {"E Front", "COM1:"}};

class RedirectedPrintersTest : public DiscoveryTest {
 protected:
  void SetUp() override {
    DiscoveryTest::SetUp();
    PutPortsEntry("COM10:", "9600,n,8,1");
    for (const sim::SpoolerPrinter& printer : kPrinters) sim::AddSpoolerPrinter(printer);
  }
  static std::string PortOf(const std::string& printer) {
    return sim::FindSpoolerPrinter(printer).value_or(sim::SpoolerPrinter{}).port;
  }
  // Every printer has the port given and, apart from it, all of its settings as they were added.
  static void ExpectPorts(const std::map<std::string, std::string>& ports) {
    for (const sim::SpoolerPrinter& added : kPrinters) {
      SCOPED_TRACE(added.name);
      const std::optional<sim::SpoolerPrinter> now = sim::FindSpoolerPrinter(added.name);
      ASSERT_TRUE(now.has_value());
      EXPECT_EQ(now->port, ports.at(added.name));
      EXPECT_EQ(now->driver, added.driver);
      EXPECT_EQ(now->printProcessor, added.printProcessor);
      EXPECT_EQ(now->attributes, added.attributes);
      EXPECT_EQ(now->priority, added.priority);
      EXPECT_EQ(now->datatype, added.datatype);
    }
  }
  static std::map<std::string, std::string> PortsAsAdded() {
    std::map<std::string, std::string> ports;
    for (const sim::SpoolerPrinter& printer : kPrinters) ports[printer.name] = printer.port;
    return ports;
  }
};

}  // namespace

TEST_F(RedirectedPrintersTest, OnlyAPrinterWhoseSettingsCannotBeReadStopsTheMovingOfThoseAfterIt) {
  const struct {
    const char* title;
    const char* failingCall;
    bool laterMoved;  // D Pool and E Front, listed after C Bar
  } cases[] = {
      {"its settings cannot be read", "GetPrinterA(C Bar, 2)", false},
      {"it cannot be opened", "OpenPrinterA(C Bar, null, 983052)", true},
      {"the spooler refuses the new port", "SetPrinterA(2, C Bar, FILE:)", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    SetUp();
    sim::FailExactSystemCall(c.failingCall, os::kErrorAccessDenied);
    RedirectedPrinters redirected;
    redirected.MoveAside("COM1");

    std::map<std::string, std::string> ports = PortsAsAdded();
    ports["A Kitchen"] = "FILE:";
    if (c.laterMoved) ports["D Pool"] = ports["E Front"] = "FILE:";
    ExpectPorts(ports);
    EXPECT_EQ(redirected.Entries(), kRecorded);

    sim::ClearSystemCallFailures();
    redirected.GiveBack();
    ExpectPorts(PortsAsAdded());
    EXPECT_TRUE(redirected.Entries().empty());
  }
}

TEST_F(RedirectedPrintersTest, APrinterUnreadableAtTheGiveBackStaysRecordedWhileTheOthersGetTheirPortsBack) {
  RedirectedPrinters redirected;
  redirected.MoveAside("COM1");
  ExpectPorts({{"A Kitchen", "FILE:"}, {"B Office", "LPT1:"}, {"C Bar", "FILE:"}, {"D Pool", "FILE:"},
               {"E Front", "FILE:"}});

  // Listed before two of the others, so a give-back that stopped at it would leave them on FILE:.
  sim::FailExactSystemCall("GetPrinterA(C Bar, 2)", os::kErrorAccessDenied);
  redirected.GiveBack();
  std::map<std::string, std::string> ports = PortsAsAdded();
  ports["C Bar"] = "FILE:";
  ExpectPorts(ports);
  EXPECT_EQ(redirected.Entries(), (std::map<std::string, std::string>{{"C Bar", "COM10:"}}));

  sim::ClearSystemCallFailures();  // a later give-back, once the spooler reads it again
  redirected.GiveBack();
  ExpectPorts(PortsAsAdded());
  EXPECT_TRUE(redirected.Entries().empty());
}
