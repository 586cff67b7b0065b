// The main window's settings: the template, the lists and their defaults at start and after each
// interface radio, the USB fallback, and the settings port discovery found for a named printer.
#include <array>
#include <ostream>

#include "tests/pinset-app/MainDialogFixture.h"

namespace {

// The five serial setting lists, checked together wherever a test checks enablement. Streaming
// `list` into each failure names the list that failed.
constexpr int kSerialLists[] = {kIdcBaudList, kIdcDataBitsList, kIdcParityList, kIdcStopBitsList, kIdcFlowList};

// Opening with nothing discovered: the serial radio is checked, its lists are filled and set to
// their defaults, the address fields keep their defaults but are disabled, no connected buttons
// are enabled and no message is shown.
TEST_F(MainDialogTest, OpensOnSerialWithItsDefaultsAndOnlyTheCheckEnabled) {
  Open();
  EXPECT_EQ(host->Caption(), "Quillon P-8 Pinset V1.0.0");
  EXPECT_EQ(host->SystemMenu(), (std::vector<std::string>{"", "&About Pinset..."}));
  EXPECT_TRUE(Control(kIdcSerial).checked);
  EXPECT_FALSE(Control(kIdcEthernet).checked);
  const std::vector<std::string>& ports = Control(kIdcPortList).items;
  // ASSERT rather than EXPECT, so that `ports[9]` and `back()` below never index a shorter list.
  ASSERT_EQ(ports.size(), 14u);
  EXPECT_EQ(ports.front(), "COM1");
  EXPECT_EQ(ports[8], "COM9");
  // From the tenth port on, the entries carry the `\\.\` prefix, written here with escaped
  // backslashes. So fourteen entries run from COM1 to `\\.\COM14`.
  EXPECT_EQ(ports[9], "\\\\.\\COM10");
  EXPECT_EQ(ports.back(), "\\\\.\\COM14");
  EXPECT_EQ(Control(kIdcBaudList).items,
            (std::vector<std::string>{"2400", "4800", "9600", "19200", "38400", "57600", "115200"}));
  EXPECT_EQ(Control(kIdcDataBitsList).items, (std::vector<std::string>{"8", "7"}));
  EXPECT_EQ(Control(kIdcParityList).items, (std::vector<std::string>{"None", "Odd", "Even", "Mark", "Space"}));
  EXPECT_EQ(Control(kIdcStopBitsList).items, (std::vector<std::string>{"1", "1.5", "2"}));
  EXPECT_EQ(Control(kIdcFlowList).items, (std::vector<std::string>{"Hardware", "Xon/Xoff", "None"}));
  EXPECT_EQ(CurrentText(kIdcPortList), "COM1");
  EXPECT_EQ(CurrentText(kIdcBaudList), "9600");
  EXPECT_EQ(CurrentText(kIdcDataBitsList), "8");
  EXPECT_EQ(CurrentText(kIdcParityList), "None");
  EXPECT_EQ(CurrentText(kIdcStopBitsList), "1");
  EXPECT_EQ(CurrentText(kIdcFlowList), "Hardware");
  EXPECT_TRUE(Enabled(kIdcPortList));
  for (int list : kSerialLists) EXPECT_TRUE(Enabled(list)) << list;
  // The address and TCP port hold their defaults even while disabled, ready for when Ethernet is
  // chosen.
  EXPECT_EQ(Control(kIdcIpAddress).ipAddress, kDefaultPrinterAddress);
  EXPECT_EQ(Control(kIdcTcpPort).text, "9100");
  EXPECT_FALSE(Enabled(kIdcIpAddress));
  EXPECT_FALSE(Enabled(kIdcTcpPort));
  ExpectConnectedButtons(false);
  EXPECT_TRUE(Messages().empty());
}

// One row per radio clicked after opening: the expected start of the port list, its selection,
// which control groups are enabled, and the baud shown.
struct RadioCase {
  const char* name;
  int radio;
  std::vector<std::string> ports;  // the port list's entries, from the first
  const char* currentPort;         // empty: none
  bool portListEnabled;
  // Applies to all five lists in kSerialLists at once.
  bool serialListsEnabled;
  // Covers both the IP address field and the TCP port field.
  bool addressEnabled;
  const char* baud;                // the baud entry selected after the radio
};

// gtest finds this by argument lookup and prints a failing case by its name rather than as raw
// bytes.
void PrintTo(const RadioCase& c, std::ostream* os) { *os << c.name; }

class RadioTest : public MainDialogTest, public ::testing::WithParamInterface<RadioCase> {};

TEST_P(RadioTest, FillsAndEnablesTheListsOfItsInterface) {
  const RadioCase& c = GetParam();
  Open();
  // ASSERT so that nothing below inspects a window whose click did not take effect.
  ASSERT_TRUE(host->Click(c.radio));
  const std::vector<std::string>& ports = Control(kIdcPortList).items;
  // Checked first so that `ports.begin() + n` below never runs past the end. For Parallel, n is 3,
  // so the list must hold at least LPT1 to LPT3.
  ASSERT_GE(ports.size(), c.ports.size());
  // Only a prefix of the list is compared; any entries after it are not checked.
  EXPECT_EQ(std::vector<std::string>(ports.begin(), ports.begin() + static_cast<long>(c.ports.size())), c.ports);
  EXPECT_EQ(CurrentText(kIdcPortList), c.currentPort);
  EXPECT_EQ(Enabled(kIdcPortList), c.portListEnabled);
  for (int list : kSerialLists) EXPECT_EQ(Enabled(list), c.serialListsEnabled) << list;
  EXPECT_EQ(Enabled(kIdcIpAddress), c.addressEnabled);
  EXPECT_EQ(Enabled(kIdcTcpPort), c.addressEnabled);
  // Parallel and Ethernet leave the baud list at the 9600 chosen at opening.
  EXPECT_EQ(CurrentText(kIdcBaudList), c.baud);
  // The data bits stay at 8 whichever radio is clicked.
  EXPECT_EQ(CurrentText(kIdcDataBitsList), "8");
  EXPECT_TRUE(Control(c.radio).checked);
  EXPECT_TRUE(Messages().empty());
  ExpectConnectedButtons(false);
}

// The lambda names each instance after `name`, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Radios, RadioTest,
    ::testing::Values(
        // "SERIAL" selects 19200 where the opening selected 9600.
        RadioCase{"Serial", kIdcSerial, {"COM1", "COM2"}, "COM1", true, true, false, "19200"},
        RadioCase{"Parallel", kIdcParallel, {"LPT1", "LPT2", "LPT3"}, "LPT1", true, false, false, "9600"},
        RadioCase{"Ethernet", kIdcEthernet, {}, "", false, false, true, "9600"}),
    [](const ::testing::TestParamInfo<RadioCase>& info) { return info.param.name; });

// With `services.usbPrinters` not set, clicking USB shows exactly one information box. It then
// puts the window back on serial with the opening's defaults: 9600, not the 19200 the serial radio
// itself picks.
TEST_F(MainDialogTest, UsbWithoutPrinterFallsBackToSerialWithItsMessage) {
  Open();
  ASSERT_TRUE(host->Click(kIdcUsb));
  // ASSERT on the count so that `[0]` below is in range.
  ASSERT_EQ(sim::MessageBoxes().size(), 1u);
  const sim::MessageBoxRecord box = sim::MessageBoxes()[0];
  EXPECT_EQ(box.text, "Printer is not connected by USB.\nPlease, turn on the printer!!");
  EXPECT_EQ(box.caption, "Information");
  // The box type is the bitwise OR of the OK-button and information-icon flags.
  EXPECT_EQ(box.type, os::kMbOk | os::kMbIconInformation);
  EXPECT_EQ(window->InterfaceKind(), printerlink::LinkKind::Serial);
  EXPECT_TRUE(Control(kIdcSerial).checked);
  EXPECT_FALSE(Control(kIdcUsb).checked);
  EXPECT_EQ(CurrentText(kIdcPortList), "COM1");
  EXPECT_EQ(CurrentText(kIdcBaudList), "9600");
  for (int list : kSerialLists) EXPECT_TRUE(Enabled(list)) << list;
}

// With printers found, the port list holds exactly the strings from `services`, unchanged, and the
// first is selected. The baud list is disabled and the window's kind becomes USB.
TEST_F(MainDialogTest, UsbListsThePrintersFoundAndSelectsTheFirst) {
  services.usbPrinters = {"20XM:\\\\?\\usb#vid_0001", "P-8:\\\\?\\usb#vid_0002"};
  Open();
  ASSERT_TRUE(host->Click(kIdcUsb));
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Control(kIdcPortList).items, services.usbPrinters);
  EXPECT_EQ(CurrentText(kIdcPortList), "20XM:\\\\?\\usb#vid_0001");
  EXPECT_TRUE(Enabled(kIdcPortList));
  EXPECT_FALSE(Enabled(kIdcBaudList));
  EXPECT_TRUE(Control(kIdcUsb).checked);
  EXPECT_EQ(window->InterfaceKind(), printerlink::LinkKind::USB);
}

// The first Ethernet click after opening overwrites whatever address the field held with the
// default. After that, a user's address and port survive leaving for serial or parallel and coming
// back.
TEST_F(MainDialogTest, EthernetKeepsTheUsersAddressOnceAnotherRadioSetThePortName) {
  Open();
  // The first choice of Ethernet after the start puts the defaults in.
  host->IpAddress(kIdcIpAddress).Set({10, 0, 0, 9});
  ASSERT_TRUE(host->Click(kIdcEthernet));
  EXPECT_EQ(Control(kIdcIpAddress).ipAddress, kDefaultPrinterAddress);
  ASSERT_TRUE(host->Type(kIdcTcpPort, "9101"));
  // Set after typing the port, so both user values are in place before the radio changes.
  host->IpAddress(kIdcIpAddress).Set({10, 0, 0, 9});

  for (int radio : {kIdcSerial, kIdcParallel}) {
    ASSERT_TRUE(host->Click(radio));
    ASSERT_TRUE(host->Click(kIdcEthernet));
    // Built as `std::array<uint8_t, 4>` so it compares with the control's `ipAddress` field.
    EXPECT_EQ(Control(kIdcIpAddress).ipAddress, (std::array<uint8_t, 4>{10, 0, 0, 9})) << radio;
    EXPECT_EQ(Control(kIdcTcpPort).text, "9101") << radio;
  }
}

// A discovered port to hand to `services` before opening, the radio expected to be checked, and
// the text expected to be selected in each list.
struct DiscoveryCase {
  const char* name;
  DiscoveredPort port;
  int radio;
  const char* currentPort;
  const char* baud;
  const char* dataBits;
  const char* parity;
  const char* stopBits;
  const char* flow;
};

void PrintTo(const DiscoveryCase& c, std::ostream* os) { *os << c.name; }

class DiscoveryTest : public MainDialogTest, public ::testing::WithParamInterface<DiscoveryCase> {};

TEST_P(DiscoveryTest, ANamedPrintersSettingsArePreselected) {
  const DiscoveryCase& c = GetParam();
  // Must be set before Open, because the preselection happens while the window opens.
  services.discovered = c.port;
  Open();
  EXPECT_TRUE(Control(c.radio).checked);
  EXPECT_EQ(window->InterfaceKind(), c.port.interfaceKind);
  EXPECT_EQ(CurrentText(kIdcPortList), c.currentPort);
  EXPECT_EQ(CurrentText(kIdcBaudList), c.baud);
  EXPECT_EQ(CurrentText(kIdcDataBitsList), c.dataBits);
  EXPECT_EQ(CurrentText(kIdcParityList), c.parity);
  EXPECT_EQ(CurrentText(kIdcStopBitsList), c.stopBits);
  EXPECT_EQ(CurrentText(kIdcFlowList), c.flow);
}

// The numbers go into DiscoveredPort unchanged. The cases show baud and data bits as values, but
// parity, stop bits and flow as positions in their lists. For example, parity 3 selects "Mark",
// the fourth of None, Odd, Even, Mark and Space, and flow 1 selects "Xon/Xoff".
DiscoveredPort Discovered(printerlink::LinkKind kind, const char* port, int baud, int dataBits, int parity,
                          int stopBits, int flow) {
  DiscoveredPort d;
  d.interfaceKind = kind;
  d.portName = port;
  d.baudRate = baud;
  d.dataBits = dataBits;
  d.parity = parity;
  d.stopBits = stopBits;
  d.flowControl = flow;
  return d;
}

// SerialBeyondNine finds a prefixed port past COM9. Parallel checks that LPT3 is selected while
// the serial lists show the entries at position 0.
INSTANTIATE_TEST_SUITE_P(
    Discovery, DiscoveryTest,
    ::testing::Values(
        // The port is found by the beginning of its text, case aside.
        DiscoveryCase{"Serial", Discovered(printerlink::LinkKind::Serial, "com2", 38400, 7, 3, 2, 1), kIdcSerial,
                      "COM2", "38400", "7", "Mark", "2", "Xon/Xoff"},
        DiscoveryCase{"SerialBeyondNine", Discovered(printerlink::LinkKind::Serial, "\\\\.\\COM12", 115200, 8, 0, 0, 2),
                      kIdcSerial, "\\\\.\\COM12", "115200", "8", "None", "1", "None"},
        DiscoveryCase{"Parallel", Discovered(printerlink::LinkKind::Parallel, "LPT3", 9600, 8, 0, 0, 0), kIdcParallel,
                      "LPT3", "9600", "8", "None", "1", "Hardware"}),
    [](const ::testing::TestParamInfo<DiscoveryCase>& info) { return info.param.name; });

// For Ethernet, `portName` holds the dotted address, which the field shows as the four bytes 10,
// 1, 2, 3, and `tcpPort` 9101 is shown as text.
TEST_F(MainDialogTest, ANamedEthernetPrintersAddressAndPortAreShown) {
  DiscoveredPort d;
  d.interfaceKind = printerlink::LinkKind::Ethernet;
  d.portName = "10.1.2.3";
  d.tcpPort = 9101;
  services.discovered = d;
  Open();
  EXPECT_TRUE(Control(kIdcEthernet).checked);
  EXPECT_EQ(Control(kIdcIpAddress).ipAddress, (std::array<uint8_t, 4>{10, 1, 2, 3}));
  EXPECT_EQ(Control(kIdcTcpPort).text, "9101");
  // "SERIAL" remembers "COM1:", which is no address: choosing Ethernet again leaves the field.
  ASSERT_TRUE(host->Click(kIdcSerial));
  ASSERT_TRUE(host->Click(kIdcEthernet));
  EXPECT_EQ(Control(kIdcIpAddress).ipAddress, (std::array<uint8_t, 4>{10, 1, 2, 3}));
}

}  // namespace
