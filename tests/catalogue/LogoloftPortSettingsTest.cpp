// Logoloft's PortSettings loaded from NV.inf: per-interface keys, defaults and the two warnings.
#include "logoloft/catalogue/LogoloftPortSettings.h"

#include <gtest/gtest.h>

#include <tuple>

#include "tests/catalogue/CatalogueFixture.h"

using namespace logoloft;

namespace {

// One tuple, so a single EXPECT_EQ reports every differing serial field together.
auto SerialFields(const printerlink::PortSettings& p) {
  return std::make_tuple(p.interfaceKind, p.portName, p.baudRate, p.dataBits, p.parity, p.stopBits,
                         p.flowControl, p.hwFlow, p.rxBufferSize);
}

// Expected mappings: parity NONE/ODD/EVEN to 0/1/2, matched case-sensitively ("even" gives 0).
// Stop bits "1"/"1.5"/"2" map to 0/1/2, and "3" gives 0. FLOWCONTROL "1" gives 1, while "2" and
// "Xon" give 0. hwFlow comes from COMMON, and serial ports get an 8192 receive buffer with no
// warning.
TEST_F(CatalogueTest, SerialSettingsMapTheirTexts) {
  const struct {
    const char* parity;
    const char* stopBits;
    const char* flow;
    int expectedParity, expectedStop, expectedFlow;
  } cases[] = {
      {"PARITY=NONE", "STOPBITS=1", "FLOWCONTROL=0", 0, 0, 0},
      {"PARITY=ODD", "STOPBITS=1.5", "FLOWCONTROL=1", 1, 1, 1},
      {"PARITY=EVEN", "STOPBITS=2", "FLOWCONTROL=2", 2, 2, 0},
      {"PARITY=even", "STOPBITS=3", "FLOWCONTROL=Xon", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parity);
    PutInf({"[COMMON]", "HWFLOW=1", "[COMMUNICATION]", "INTERFACE=0", "PORTNAME=\\\\.\\COM12",
            "BAUDRATE=57600", "DATABITS=7", c.parity, c.stopBits, c.flow});
    const LoadedPortSettings load = LoadLogoloftPortSettings(kInfPath);
    EXPECT_EQ(SerialFields(load.settings),
              std::make_tuple(0, std::string("\\\\.\\COM12"), 57600, 7, c.expectedParity,
                              c.expectedStop, c.expectedFlow, 1, 8192));
    EXPECT_EQ(load.message, nullptr);
  }
}

// Defaults for a bare serial port: 19200 baud, 8 data bits, the other codes 0. All read timeouts
// are 0, and writes take 5 per byte plus a 3000 constant.
TEST_F(CatalogueTest, SerialDefaultsAndStartingTimeouts) {
  PutInf({"[COMMUNICATION]", "PORTNAME=COM2"});
  const printerlink::PortSettings p = LoadLogoloftPortSettings(kInfPath).settings;
  EXPECT_EQ(SerialFields(p), std::make_tuple(0, std::string("COM2"), 19200, 8, 0, 0, 0, 0, 8192));
  const printerlink::CommTimeouts& t = p.timeouts;
  EXPECT_EQ(std::make_tuple(t.ReadIntervalTimeout, t.ReadTotalTimeoutMultiplier,
                            t.ReadTotalTimeoutConstant, t.WriteTotalTimeoutMultiplier,
                            t.WriteTotalTimeoutConstant),
            std::make_tuple(0u, 0u, 0u, 5u, 3000u));

  PutInf({"[COMMUNICATION]", "PORTNAME=COM2", "BAUDRATE=", "DATABITS="});  // empty reads as missing
  EXPECT_EQ(SerialFields(LoadLogoloftPortSettings(kInfPath).settings),
            std::make_tuple(0, std::string("COM2"), 19200, 8, 0, 0, 0, 0, 8192));
}

// A missing or empty PORTNAME overrides INTERFACE=3, falling back to serial COM1 with a warning.
// BAUDRATE is still applied.
TEST_F(CatalogueTest, MissingPortNameFallsBackToCom1) {
  for (const char* portLine : {";no PORTNAME", "PORTNAME="}) {
    SCOPED_TRACE(portLine);
    PutInf({"[COMMUNICATION]", "INTERFACE=3", portLine, "BAUDRATE=9600", "IP1=10", "PORT=9100"});
    const LoadedPortSettings load = LoadLogoloftPortSettings(kInfPath);
    EXPECT_EQ(load.settings.interfaceKind, 0);
    EXPECT_EQ(load.settings.portName, "COM1");
    EXPECT_EQ(load.settings.baudRate, 9600);
    EXPECT_STREQ(load.message, "Failed to load Port Name");
  }
}

// Parallel keeps PORTNAME with an 8192 buffer. USB takes its port name from USBPORT instead, with
// a 4096 buffer. Without USBPORT the name is empty and a different warning is set. INTERFACE 3 and
// 7 are both read as Ethernet, building the address from IP1 to IP4 with the missing IP3 as 0.
TEST_F(CatalogueTest, ParallelUsbAndEthernetTakeTheirOwnKeys) {
  PutInf({"[COMMUNICATION]", "INTERFACE=1", "PORTNAME=LPT2"});
  printerlink::PortSettings p = LoadLogoloftPortSettings(kInfPath).settings;
  EXPECT_EQ(std::tie(p.interfaceKind, p.portName, p.rxBufferSize),
            std::make_tuple(1, std::string("LPT2"), 8192));

  PutInf({"[COMMUNICATION]", "INTERFACE=2", "PORTNAME=USB001:", "USBPORT=\\\\?\\usb#vid_0dd4"});
  LoadedPortSettings load = LoadLogoloftPortSettings(kInfPath);
  p = load.settings;
  EXPECT_EQ(std::tie(p.interfaceKind, p.portName, p.rxBufferSize),
            std::make_tuple(2, std::string("\\\\?\\usb#vid_0dd4"), 4096));
  EXPECT_EQ(load.message, nullptr);

  PutInf({"[COMMUNICATION]", "INTERFACE=2", "PORTNAME=USB000:"});
  load = LoadLogoloftPortSettings(kInfPath);
  EXPECT_EQ(load.settings.portName, "");
  EXPECT_STREQ(load.message, "Failed to load PortNmae");

  for (const char* kind : {"INTERFACE=3", "INTERFACE=7"}) {
    PutInf({"[COMMUNICATION]", kind, "PORTNAME=Ethernet", "IP1=192", "IP2=168", "IP4=50",
            "PORT=9100"});
    p = LoadLogoloftPortSettings(kInfPath).settings;
    EXPECT_EQ(std::tie(p.portName, p.ipAddress, p.tcpPort, p.rxBufferSize),
              std::make_tuple(std::string("Ethernet"), std::string("192.168.0.50"), 9100, 8192))
        << kind;
  }
}

}  // namespace
