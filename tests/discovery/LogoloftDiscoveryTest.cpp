// Logoloft's port discovery: what it writes into NV.inf from an installed printer and from the
// driver's custom key, and what it leaves alone.
#include <functional>
#include <utility>

#include "logoloft/catalogue/ProfileReader.h"
#include "logoloft/discovery/LogoloftDiscovery.h"
#include "tests/discovery/DiscoveryFixture.h"

using namespace logoloft;

namespace {

using Expected = std::vector<std::pair<const char*, const char*>>;

// Reads back one key of the COMMUNICATION section of the fixture's NV.inf.
std::string Communication(const char* key) { return ReadProfileText("COMMUNICATION", key, kLogoloftInf); }

// Sources with no USB device attached.
DiscoverySources RegistryOnly() { return {printerlink::RegistryAccess(), nullptr}; }

// The device path that the USB lister returns in the printer cases; its instance part is the
// second parent device's id, in upper case.
constexpr char kUsbPath[] =
    "\\\\?\\USB#VID_2F1A&PID_001D#5&1A2B3C&0&2#{A5DCBF10-6530-11D2-901F-00C04FB951ED}";

// The device tree of one P-8 on USB: its USBPRINT instance (connected) and its USB parent device.
void PutUsbPrinter(bool connected) {
  // The instance name matches USBPRINT in the fixture's NV.inf, so discovery looks under this key.
  const std::string usbPrint = "SYSTEM\\CurrentControlSet\\Enum\\USBPRINT\\QuillonWren-20XM7A3E\\";
  sim::PutRegistryString(usbPrint + "7&2a9b3c&0&USB001", "Driver", "{4d36e979}\\0001");
  // Without the ActiveService value under Control, the instance counts as not connected, and
  // USBPORT becomes NONE.
  if (connected) sim::PutRegistryString(usbPrint + "7&2a9b3c&0&USB001\\Control", "ActiveService", "usbprint");
  // Two parent devices exist. Only the second one's ParentIdPrefix matches the USBPRINT instance's
  // prefix, so the path found must be the one built from that parent's instance id.
  const std::string usb = "SYSTEM\\CurrentControlSet\\Enum\\USB\\Vid_2f1a&Pid_001d\\";
  sim::PutRegistryString(usb + "4&0000&0&1", "ParentIdPrefix", "7&99&0");
  sim::PutRegistryString(usb + "5&1a2b3c&0&2", "ParentIdPrefix", "7&2a9b3c&0");
}

}  // namespace

// One installed printer's scenario: its port, the registry it needs, and the keys expected
// afterwards. Keys not listed are not checked.
struct PrinterCase {
  const char* title;
  const char* port;
  std::function<void()> scene;
  Expected written;
};

// Worked cases. "9600,n,8,1" keeps its values. A baud rate the table does not know (14400) becomes
// 115200, and 1200 becomes 2400. Five data bits become 7. A trailing "x" sets FLOWCONTROL to 1,
// while "p" sets it to 0. A host name is split at its dots into IP1 to IP4. LPT leaves BAUDRATE at
// the 19200 from SetUp.
TEST_F(DiscoveryTest, AnInstalledPrintersPortGoesIntoNvInf) {
  const PrinterCase cases[] = {
      {"COM with its line settings", "COM2:", [] { PutPortsEntry("COM2:", "9600,n,8,1"); },
       {{"INTERFACE", "0"}, {"PORTNAME", "COM2"}, {"BAUDRATE", "9600"}, {"DATABITS", "8"}, {"PARITY", "NONE"},
        {"STOPBITS", "1"}, {"FLOWCONTROL", "0"}}},
      {"COM with settings the table maps or does not know", "COM3:", [] { PutPortsEntry("COM3:", "14400,e,7,1.5,x"); },
       {{"BAUDRATE", "115200"}, {"PARITY", "EVEN"}, {"DATABITS", "7"}, {"STOPBITS", "1.5"}, {"FLOWCONTROL", "1"}}},
      {"COM with slow, odd, two stop bits", "COM4:", [] { PutPortsEntry("COM4:", "1200,o,5,2,p"); },
       {{"BAUDRATE", "2400"}, {"PARITY", "ODD"}, {"DATABITS", "7"}, {"STOPBITS", "2"}, {"FLOWCONTROL", "0"}}},
      {"COM without a Ports entry keeps the defaults", "COM7:", [] {},
       {{"PORTNAME", "COM7"}, {"BAUDRATE", "115200"}, {"DATABITS", "8"}, {"PARITY", "NONE"}, {"STOPBITS", "1"}}},
      {"LPT", "LPT2:", [] {}, {{"INTERFACE", "1"}, {"PORTNAME", "LPT2"}, {"BAUDRATE", "19200"}}},
      {"TCP/IP port with its address", "IP_10.1.2.3", [] { PutTcpIpPort("IP_10.1.2.3", 9100, "10.1.2.3", ""); },
       {{"INTERFACE", "3"}, {"PORTNAME", "IP_10.1.2.3"}, {"IP1", "10"}, {"IP2", "1"}, {"IP3", "2"}, {"IP4", "3"},
        {"PORT", "9100"}}},
      {"TCP/IP port named by its host", "ShopPrinter",
       [] { PutTcpIpPort("ShopPrinter", 9100, "", "prn.shop.example.lan"); },
       {{"INTERFACE", "3"}, {"PORTNAME", "ShopPrinter"}, {"IP1", "prn"}, {"IP2", "shop"}, {"IP3", "example"},
        {"IP4", "lan"}, {"PORT", "9100"}}},
      {"USB printer connected", "USB001", [] { PutUsbPrinter(true); },
       {{"INTERFACE", "2"}, {"PORTNAME", "USB001"}, {"USBPORT", kUsbPath}}},
      {"USB printer not connected", "USB001", [] { PutUsbPrinter(false); }, {{"INTERFACE", "2"}, {"USBPORT", "NONE"}}},
  };
  for (const PrinterCase& c : cases) {
    SCOPED_TRACE(c.title);
    // Calling SetUp resets NV.inf, the registry and the spooler for each case; the first pass
    // repeats the SetUp that gtest already ran.
    SetUp();
    AddPrinter("P-8 Receipt", c.port);
    c.scene();
    // The USB lister reports kUsbPath as attached, so the connected case can match it.
    const DiscoverySources sources{printerlink::RegistryAccess(), [] { return std::vector<std::string>{kUsbPath}; }};
    DiscoverPortAtStart("P-8 Receipt", kInfPath, sources);
    for (const auto& [key, value] : c.written) EXPECT_EQ(Communication(key), value) << key;
  }
}

TEST_F(DiscoveryTest, AUsbPrinterIsOnlyFoundWhenItsDeviceIsAttached) {
  AddPrinter("P-8 Receipt", "USB001");
  PutUsbPrinter(true);
  // The attached device has another path, so the USBPRINT instance finds no device and USBPORT
  // stays NONE.
  DiscoverPortAtStart("P-8 Receipt", kInfPath, {printerlink::RegistryAccess(), [] {
                                                  return std::vector<std::string>{"\\\\?\\USB#VID_2F1A&PID_001D#OTHER"};
                                                }});
  EXPECT_EQ(Communication("USBPORT"), "NONE");
}

// An unknown printer and an empty name must leave NV.inf byte for byte as it was.
TEST_F(DiscoveryTest, NothingIsWrittenWithoutAPrinterOrAName) {
  const std::string before = InfText();
  DiscoverPortAtStart("No Such Printer", kInfPath, RegistryOnly());
  DiscoverPortAtStart("", kInfPath, RegistryOnly());
  EXPECT_EQ(InfText(), before);
}

// One scenario for the driver's custom key, filled in under the key passed to scene.
struct CustomCase {
  const char* title;
  std::function<void(const std::string& key)> scene;
  Expected written;  // empty: NV.inf stays as it was
};

// Each kind needs all of its values: COM needs all five DWORDs, NET needs TcpIp and TcpPort, and
// USB needs UsbdeviceName. If one is missing, nothing is written. In the COM case, Parity 2 comes
// back as EVEN.
TEST_F(DiscoveryTest, TheCustomKeyIsWrittenOnlyWhenEveryValueOfItsKindIsThere) {
  const CustomCase cases[] = {
      {"COM with every value",
       [](const std::string& key) {
         sim::PutRegistryString(key, "Port", "COM3");
         for (auto [name, value] : {std::pair{"BaudRate", 38400u}, {"DataBits", 7u}, {"FlowControl", 1u},
                                    {"Parity", 2u}, {"StopBits", 2u}}) {
           PutDword(key, name, value);
         }
       },
       {{"INTERFACE", "0"}, {"PORTNAME", "COM3"}, {"BAUDRATE", "38400"}, {"DATABITS", "7"}, {"PARITY", "EVEN"},
        {"STOPBITS", "2"}, {"FLOWCONTROL", "1"}}},
      {"COM without StopBits",
       [](const std::string& key) {
         sim::PutRegistryString(key, "Port", "COM3");
         for (const char* name : {"BaudRate", "DataBits", "FlowControl", "Parity"}) PutDword(key, name, 1);
       },
       {}},
      {"NET with its address and port",
       [](const std::string& key) {
         sim::PutRegistryString(key, "Port", "NET");
         sim::PutRegistryString(key, "TcpIp", "192.168.5.20");
         PutDword(key, "TcpPort", 9100);
       },
       {{"INTERFACE", "3"}, {"PORTNAME", "NET"}, {"IP1", "192"}, {"IP4", "20"}, {"PORT", "9100"}}},
      {"NET without TcpPort",
       [](const std::string& key) {
         sim::PutRegistryString(key, "Port", "NET");
         sim::PutRegistryString(key, "TcpIp", "192.168.5.20");
       },
       {}},
      {"USB with its device name",
       [](const std::string& key) {
         sim::PutRegistryString(key, "Port", "USB001");
         sim::PutRegistryString(key, "UsbdeviceName", "\\\\?\\USB#VID_2F1A&PID_001D#9");
       },
       {{"INTERFACE", "2"}, {"PORTNAME", "USB001"}, {"USBPORT", "\\\\?\\USB#VID_2F1A&PID_001D#9"}}},
      {"LPT", [](const std::string& key) { sim::PutRegistryString(key, "Port", "LPT1:"); },
       {{"INTERFACE", "1"}, {"PORTNAME", "LPT1"}}},
      {"a port of no known kind", [](const std::string& key) { sim::PutRegistryString(key, "Port", "FILE:"); }, {}},
      {"no Port", [](const std::string& key) { PutDword(key, "BaudRate", 9600); }, {}},
      {"another model's key", [](const std::string&) { sim::PutRegistryString(CustomKey("Wren-22XM"), "Port", "LPT1"); },
       {}},
  };
  for (const CustomCase& c : cases) {
    SCOPED_TRACE(c.title);
    SetUp();
    const std::string before = InfText();
    // The key of the model named by SUBDES. The "another model's key" case writes elsewhere, which
    // shows that only this model's key is read.
    c.scene(CustomKey("Wren-20XM"));
    DiscoverPortAtStart("Custom", kInfPath, RegistryOnly());
    // An empty expectation means the whole file is compared, because checking single keys could
    // miss an unwanted write.
    if (c.written.empty()) {
      EXPECT_EQ(InfText(), before);
    }
    for (const auto& [key, value] : c.written) EXPECT_EQ(Communication(key), value) << key;
  }
}

// Only the exact text "Custom" selects the custom key. The lower-case "custom" is looked up as a
// printer, whose port LPT3 is then written.
TEST_F(DiscoveryTest, ACommandLineOtherThanCustomIsAPrinterName) {
  AddPrinter("custom", "LPT3:");
  DiscoverPortAtStart("custom", kInfPath, RegistryOnly());
  EXPECT_EQ(Communication("PORTNAME"), "LPT3");
}
