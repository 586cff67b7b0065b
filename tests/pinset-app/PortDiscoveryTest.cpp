// Pinset's port discovery for the name on its command line, and its real services moving the
// Windows printers on the checked port to "FILE:" and giving them back however the window ends.
#include <functional>

#include "link/PrinterConfigKeys.h"
#include "pinset/app/PinsetDiscovery.h"
#include "pinset/app/PinsetServices.h"
#include "platform/os/Registry.h"
#include "platform/sim/SimRegistry.h"
#include "platform/sim/SimSpooler.h"
#include "tests/pinset-app/MainDialogFixture.h"

namespace {

// Stores the value as a four-byte DWORD, low byte first: 9101 (0x238D) goes in as 0x8D, 0x23, 0,
// 0.
void PutDword(const std::string& key, const std::string& name, uint32_t v) {
  sim::PutRegistryValue(key, name, {os::kRegDword, {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                                                    static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)}});
}

std::string CustomKey(const std::string& model) {
  return printerlink::kVendorKey + model + printerlink::kCustomKeyTail;
}

// A printer the spooler lacks yields the port of a default-constructed SpoolerPrinter instead of
// failing.
std::string PortOf(const std::string& printer) {
  return sim::FindSpoolerPrinter(printer).value_or(sim::SpoolerPrinter{}).port;
}

// Kind, port name, baud, data bits, parity, stop bits, flow, TCP port.
std::string Describe(const std::optional<DiscoveredPort>& p) {
  if (!p) return "nothing";
  // Fields are joined by single spaces in the order listed above, so an empty port name shows as
  // two spaces in a row, as the bare "IP" case expects.
  return std::to_string(static_cast<int>(p->interfaceKind)) + " " + p->portName + " " + std::to_string(p->baudRate) +
         " " + std::to_string(p->dataBits) + " " + std::to_string(p->parity) + " " + std::to_string(p->stopBits) +
         " " + std::to_string(p->flowControl) + " " + std::to_string(p->tcpPort);
}

struct DiscoveryCase {
  const char* commandLine;
  std::function<void()> scene;
  const char* found;  // as Describe writes it
};

// The three models' custom keys, each with a port of its own so that the key read shows.
void PutCustomKeys() {
  sim::PutRegistryString(CustomKey("Wren-20XM"), "Port", "LPT2");
  sim::PutRegistryString(CustomKey("Wren-22XM"), "Port", "COM4");
  // These five DWORDs read back in Describe's order as "38400 7 2 2 1": data bits 7, parity 2,
  // stop bits 2, then flow 1.
  for (auto [name, value] : {std::pair{"BaudRate", 38400u}, {"DataBits", 7u}, {"FlowControl", 1u},
                             {"Parity", 2u}, {"StopBits", 2u}}) {
    PutDword(CustomKey("Wren-22XM"), name, value);
  }
  sim::PutRegistryString(CustomKey("Wren-20M"), "Port", "NET");
  sim::PutRegistryString(CustomKey("Wren-20M"), "TcpIp", "10.0.0.9");
  PutDword(CustomKey("Wren-20M"), "TcpPort", 9101);
}

class PinsetPortDiscoveryTest : public MainDialogTest {
 protected:
  static void AddPrinter(const std::string& name, const std::string& port) {
    sim::AddSpoolerPrinter({name, port, "Quillon P-8"});
  }
  // The window over `services`, which outlive it.
  void OpenWithServices(std::unique_ptr<PinsetServices> services) {
    // The host goes first because it holds the window, and the window goes before `real` is
    // replaced because it holds a reference to the old services.
    host.reset();
    window.reset();
    // The base TearDown resets host and window before the fixture is destroyed, so `real` outlives
    // the window it is lent to.
    real = std::move(services);
    window = std::make_unique<MainDialog>(*real);
    host = std::make_unique<ui::HeadlessDialog>(*window);
    host->Start();
  }

  std::unique_ptr<PinsetServices> real;
};

}  // namespace

TEST_F(PinsetPortDiscoveryTest, TheNameOnTheCommandLineGivesThePortAndItsSettings) {
  // Makes a scene with "P-8 Receipt" on `port` and that port's settings entry under kPortsKey,
  // named with its trailing colon.
  const auto ports = [](const char* port, const char* entry) {
    return [=] {
      AddPrinter("P-8 Receipt", port);
      sim::PutRegistryString(printerlink::kPortsKey, port, entry);
    };
  };
  // Traced on the second case: "19200,e,7,1,x" gives kind 0, "COM3" without its colon, baud 19200,
  // 7 data bits, parity 2 for "e", stop bits 0 for "1" and flow 1 for "x"; no flow letter gives 2
  // and "p" gives 0, and an unset TCP port reads 9100.
  const DiscoveryCase cases[] = {
      {"P-8 Receipt", ports("COM2:", "9600,n,8,1"), "0 COM2 9600 8 0 0 2 9100"},
      {"P-8 Receipt", ports("COM3:", "19200,e,7,1,x"), "0 COM3 19200 7 2 0 1 9100"},
      {"P-8 Receipt", ports("COM3:", "4800,o,8,1.5,x"), "0 COM3 4800 8 1 1 1 9100"},
      {"P-8 Receipt", ports("COM3:", "115200,s,8,2"), "0 COM3 115200 8 4 2 2 9100"},
      {"P-8 Receipt", ports("COM3:", "2400,m,8,1,p"), "0 COM3 2400 8 3 0 0 9100"},
      {"P-8 Receipt", ports("COM3:", "9600"), "0 COM3 9600 8 0 0 2 9100"},
      {"P-8 Receipt", [] { AddPrinter("P-8 Receipt", "LPT1:"); }, "1 LPT1 9600 8 0 0 0 9100"},
      {"P-8 Receipt", [] { AddPrinter("P-8 Receipt", "USB001"); }, "2 USB001 9600 8 0 0 0 9100"},
      {"P-8 Receipt",
       [] {
         // The address is the part of the port name after "IP_", and the TCP port comes from
         // PortNumber under that port's own key.
         AddPrinter("P-8 Receipt", "IP_10.0.0.7");
         PutDword(std::string(printerlink::kTcpIpPortsKey) + "\\IP_10.0.0.7", "PortNumber", 9101);
       },
       "3 10.0.0.7 9600 8 0 0 0 9101"},
      // A TCP/IP port name as short as its "IP" kind leaves no address.
      {"P-8 Receipt", [] { AddPrinter("P-8 Receipt", "IP"); }, "3  9600 8 0 0 0 9100"},
      {"P-8 Receipt", [] { AddPrinter("P-8 Receipt", "FILE:"); }, "nothing"},
      {"No Such Printer", [] {}, "nothing"},
      {"", [] { AddPrinter("P-8 Receipt", "COM1:"); }, "nothing"},
      {"Custom_Wren-20XM", PutCustomKeys, "1 LPT2 9600 8 0 0 0 9100"},
      {"Custom_Wren-22XM", PutCustomKeys, "0 COM4 38400 7 2 2 1 9100"},
      {"Custom_Wren-20M", PutCustomKeys, "3 10.0.0.9 9600 8 0 0 0 9101"},
      // Another case of a custom name is a printer's name.
      {"custom_Wren-22XM",
       [] {
         // The lower-case "custom_" is not read as a custom key, so the spooler printer of that
         // exact name gives LPT3 instead of the key's COM4.
         PutCustomKeys();
         AddPrinter("custom_Wren-22XM", "LPT3:");
       },
       "1 LPT3 9600 8 0 0 0 9100"},
      {"Custom_Wren-20XM",
       [] {
         // Port "USB" joins with UsbdeviceName "001" into the port name "USB001", kind 2.
         sim::PutRegistryString(CustomKey("Wren-20XM"), "Port", "USB");
         sim::PutRegistryString(CustomKey("Wren-20XM"), "UsbdeviceName", "001");
       },
       "2 USB001 9600 8 0 0 0 9100"},
      {"Custom_Wren-20XM", [] { sim::PutRegistryString(CustomKey("Wren-20XM"), "Port", "FILE:"); }, "nothing"},
  };
  for (const DiscoveryCase& c : cases) {
    SCOPED_TRACE(c.commandLine);
    // Both resets run before every scene, so one case's printers and keys never show up in the
    // next.
    sim::ResetAll();
    sim::ResetRegistry();
    c.scene();
    EXPECT_EQ(Describe(DiscoverPinsetPort(c.commandLine, printerlink::RegistryAccess())), c.found);
  }
}

TEST_F(PinsetPortDiscoveryTest, StartedWithAPrinterNameTheWindowSelectsItsPort) {
  AddPrinter("P-8 Receipt", "COM2:");
  sim::PutRegistryString(printerlink::kPortsKey, "COM2:", "19200,n,8,1,x");
  // The printer name is passed as the program's command line; the colon of "COM2:" is dropped in
  // the port list and "x" shows as "Xon/Xoff".
  OpenWithServices(std::make_unique<PinsetServices>("P-8 Receipt"));
  EXPECT_EQ(CurrentText(kIdcPortList), "COM2");
  EXPECT_EQ(CurrentText(kIdcBaudList), "19200");
  EXPECT_EQ(CurrentText(kIdcFlowList), "Xon/Xoff");
}

TEST_F(PinsetPortDiscoveryTest, PrintersOnTheCheckedPortAreMovedAndGetTheirPortsBackHoweverTheWindowEnds) {
  struct ManagerEndsProgram : PinsetServices {
    using PinsetServices::PinsetServices;
    // Returning true makes a click on Run Manager end the main window, which the third ending
    // expects.
    bool RunManager(ui::DialogHost&, printerlink::PrinterLink&, printerlink::LinkKind) override { return true; }
  };
  const std::pair<const char*, std::function<void(ui::HeadlessDialog&)>> endings[] = {
      {"Exit", [](ui::HeadlessDialog& h) { ASSERT_TRUE(h.Click(ui::kIdCancel)); }},
      {"close box", [](ui::HeadlessDialog& h) { ASSERT_TRUE(h.Close()); }},
      {"font download finished", [](ui::HeadlessDialog& h) { ASSERT_TRUE(h.Click(kIdcRunManager)); }},
  };
  for (const auto& [title, end] : endings) {
    SCOPED_TRACE(title);
    // Calling SetUp again gives each ending the COM1, LPT1 and network printers afresh after the
    // previous window has closed.
    SetUp();
    sim::ResetRegistry();
    sim::PutRegistryString(printerlink::kPortsKey, "COM10:", "9600,n,8,1");
    AddPrinter("Kitchen", "COM1:");
    // Bar on COM10 is expected to move along with Kitchen on the checked COM1, while Office on
    // LPT1 stays.
    AddPrinter("Bar", "COM10:");
    AddPrinter("Office", "LPT1:");
    // An empty command line discovers no port, so the check runs on the window's default serial
    // settings.
    OpenWithServices(std::make_unique<ManagerEndsProgram>(""));
    EXPECT_EQ(PortOf("Kitchen"), "COM1:");  // nothing moves before a check
    ASSERT_TRUE(host->Click(kIdcCheckCommunication));
    ASSERT_TRUE(window->Connected());
    EXPECT_EQ(PortOf("Kitchen"), "FILE:");
    EXPECT_EQ(PortOf("Bar"), "FILE:");
    EXPECT_EQ(PortOf("Office"), "LPT1:");
    end(*host);
    EXPECT_FALSE(host->IsOpen());
    EXPECT_EQ(PortOf("Kitchen"), "COM1:");
    EXPECT_EQ(PortOf("Bar"), "COM10:");
    EXPECT_TRUE(real->Redirected().Entries().empty());
  }
}
