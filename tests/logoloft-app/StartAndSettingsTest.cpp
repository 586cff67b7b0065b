// The main window's start and "Port Setting": caption, configuration display by interface, the
// colour controls by model type, printers moved off the port, and the reload whatever the dialog says.
#include <gtest/gtest.h>

#include "logoloft/app/LogoloftIds.h"
#include "logoloft/app/ProgramStart.h"
#include "platform/sim/SimMessageBoxes.h"
#include "platform/sim/SimNetwork.h"
#include "tests/logoloft-app/MainWindowFixture.h"

using namespace logoloft;

namespace {

using Strings = std::vector<std::string>;

// Ethernet changes the labels: the first row shows IP1 to IP4 joined by dots and the second row
// shows PORT. Parallel and USB show 9600 in a disabled baud field even though their NV.inf has no
// BAUDRATE. The parity, stop-bit, flow and data-bit fields are enabled only for the serial
// interface.
TEST_F(MainWindowTest, ConfigurationDisplayFollowsTheInterface) {
  const struct {
    Strings communication;
    const char* interfaceText;
    const char* portLabel;
    const char* portValue;
    const char* baudLabel;
    const char* baudValue;
    bool baudEnabled;
    bool serialFields;
  } cases[] = {
      {{"INTERFACE=0", "PORTNAME=COM2", "BAUDRATE=38400", "PARITY=EVEN", "STOPBITS=2", "FLOWCONTROL=1"},
       "Serial", "Port :", "COM2", "Baudrate :", "38400", true, true},
      {{"INTERFACE=1", "PORTNAME=LPT1"}, "Parallel", "Port :", "LPT1", "Baudrate :", "9600", false, false},
      {{"INTERFACE=2", "PORTNAME=USB001:", "USBPORT=\\\\?\\usb#1"}, "USB", "Port :", "USB001:", "Baudrate :",
       "9600", false, false},
      {{"INTERFACE=3", "PORTNAME=Ethernet", "IP1=192", "IP2=168", "IP3=0", "IP4=7", "PORT=9100"}, "Ethernet",
       "IP :", "192.168.0.7", "Port :", "9100", true, false},
  };
  for (const auto& c : cases) {
    PutInf(1, 10, 256, 576, c.communication);
    Open();
    EXPECT_EQ(host->Control(kIdcInterfaceValue).text, c.interfaceText);
    EXPECT_EQ(host->Control(kIdcPortLabel).text, c.portLabel);
    EXPECT_EQ(host->Control(kIdcPortValue).text, c.portValue);
    EXPECT_EQ(host->Control(kIdcBaudLabel).text, c.baudLabel);
    EXPECT_EQ(host->Control(kIdcBaudValue).text, c.baudValue) << c.interfaceText;
    EXPECT_EQ(host->Control(kIdcBaudValue).enabled, c.baudEnabled) << c.interfaceText;
    for (int id : {kIdcParityLabel, kIdcParityValue, kIdcStopBitsValue, kIdcFlowValue, kIdcDataBitsValue}) {
      EXPECT_EQ(host->Control(id).enabled, c.serialFields) << c.interfaceText << " " << id;
    }
  }
  // The caption does not depend on the interface, so it is checked once after the last case.
  EXPECT_EQ(host->Caption(), "P-8 NV Logo Utility V1.02");
}

// DATABITS=7 is in NV.inf, yet the data bits field shows 8, and FLOWCONTROL=1 shows as Xon/Xoff.
TEST_F(MainWindowTest, ConfigurationDisplayKeepsTheDataBitsTextAndOnlyDisablesSerialFields) {
  Strings serial = {"INTERFACE=0", "PORTNAME=COM2", "BAUDRATE=38400", "DATABITS=7", "PARITY=EVEN",
                    "STOPBITS=2", "FLOWCONTROL=1"};
  PutInf(1, 10, 256, 576, serial);
  Open();
  // The serial fields as a serial port shows them; the data bits value keeps its own text.
  const std::vector<std::pair<int, std::string>> serialTexts = {
      {kIdcParityValue, "EVEN"}, {kIdcStopBitsValue, "2"}, {kIdcFlowValue, "Xon/Xoff"}, {kIdcDataBitsValue, "8"}};
  for (const auto& [id, text] : serialTexts) {
    EXPECT_EQ(host->Control(id).text, text) << id;
    EXPECT_TRUE(host->Control(id).enabled) << id;
  }
  // A parallel port only disables them: they keep what the serial port showed.
  services.duringPortSetting = [this] { PutInf(1, 10, 256, 576, {"INTERFACE=1", "PORTNAME=LPT1"}); };
  ASSERT_TRUE(host->Click(kIdcPortSetting));
  for (const auto& [id, text] : serialTexts) {
    EXPECT_EQ(host->Control(id).text, text) << id;
    EXPECT_FALSE(host->Control(id).enabled) << id;
  }
  EXPECT_EQ(host->Control(kIdcInterfaceValue).text, "Parallel");
}

// Only model type 1 disables the colour radios and sliders and checks "Not used"; every other type
// checks Red. Types 2 and 4 read as two-colour, 1 and 3 as one-colour, 0 as DOT MODE. "Not used"
// stays enabled for all types.
TEST_F(MainWindowTest, ModelTypeSetsModeTextAndColourControlsAtStart) {
  const struct {
    int modelType;
    const char* mode;
    bool enabled;
    int checkedRadio;
  } cases[] = {
      {0, "DOT MODE", true, kIdcRed},         {1, "1 Color thermal", false, kIdcNotUsed},
      {2, "2 Color thermal", true, kIdcRed},  {3, "1 Color thermal", true, kIdcRed},
      {4, "2 Color thermal", true, kIdcRed},
  };
  for (const auto& c : cases) {
    PutInf(c.modelType, 10, 256);
    Open();
    EXPECT_EQ(host->Control(kIdcModeValue).text, c.mode);
    for (int id : {kIdcRed, kIdcGreen, kIdcBlue, kIdcInvert, kIdcThresholdSlider, kIdcRValueSlider, kIdcLValueSlider}) {
      EXPECT_EQ(host->Control(id).enabled, c.enabled) << c.modelType << " " << id;
    }
    EXPECT_TRUE(host->Control(kIdcNotUsed).enabled);
    EXPECT_TRUE(host->Control(c.checkedRadio).checked) << c.modelType;
  }
}

// The only call made at start moves the printers off COM1. The dialog rewrites NV.inf to model 1
// with DOWNMAX 3 and 128 KB on COM2. After the dialog the window gives the printers back, moves
// COM2's printers aside and reloads: the footer shows 1 of 3 files and 128 KB, the colour controls
// are disabled, but Green stays checked.
TEST_F(MainWindowTest, PortSettingReloadsEverythingWhateverTheDialogAnswers) {
  PutInf(2, 10, 256);
  PutBitmap("C:\\a.bmp", 16, 8);
  Open();
  ASSERT_TRUE(host->Click(kIdcGreen));
  OpenFiles({"C:\\a.bmp"});
  EXPECT_EQ(services.calls, (Strings{"move COM1"}));
  services.duringPortSetting = [this] {
    PutInf(1, 3, 128, 576, {"INTERFACE=0", "PORTNAME=COM2", "BAUDRATE=9600"});
  };
  ASSERT_TRUE(host->Click(kIdcPortSetting));
  EXPECT_EQ(services.calls, (Strings{"move COM1", "communication", "give back", "move COM2"}));
  EXPECT_EQ(host->Control(kIdcPortValue).text, "COM2");
  EXPECT_EQ(host->Control(kIdcModeValue).text, "1 Color thermal");
  EXPECT_EQ(host->Control(kIdcListFooter).text, "Logo Files : 1 / 3 \nLogo Size Total : 0 / 128 KByte");
  EXPECT_FALSE(host->Control(kIdcRed).enabled);
  EXPECT_TRUE(host->Control(kIdcGreen).checked) << "the choice is kept";
}

// The first NV.inf names no port and falls back to showing COM1. The USB one has a PORTNAME but no
// USBPORT line and still shows its PORTNAME. Each start shows exactly one box, owned by the
// window.
TEST_F(MainWindowTest, PortsThatNvInfCannotNameAreToldInTheWindowsOwnBox) {
  const struct {
    std::vector<std::string> communication;
    const char* message;
    const char* portShown;
  } cases[] = {
      {{"INTERFACE=3", "BAUDRATE=9600"}, "Failed to load Port Name", "COM1"},
      {{"INTERFACE=2", "PORTNAME=USB001:"}, "Failed to load PortNmae", "USB001:"},
  };
  for (const auto& c : cases) {
    // The box list is cleared so each case counts only the boxes from its own start.
    sim::ResetMessageBoxes();
    PutInf(1, 10, 256, 576, c.communication);
    Open();
    ASSERT_EQ(sim::MessageBoxes().size(), 1u) << c.message;
    EXPECT_EQ(sim::MessageBoxes()[0].text, c.message);
    EXPECT_EQ(sim::MessageBoxes()[0].caption, "Logoloft");
    EXPECT_TRUE(sim::MessageBoxes()[0].hasOwner) << "the window's own box";
    EXPECT_EQ(host->Control(kIdcPortValue).text, c.portShown);
  }
}

// The system menu gains a separator (empty text) and the About item, whose command runs dialog
// kIddAbout modally. The last service call after EXIT is the give-back, so the printers return as
// the window ends.
TEST_F(MainWindowTest, DestructionGivesThePrintersBackAndAboutOpensDialog100) {
  PutInf(1, 10, 256);
  Open();
  // The About item's text is string resource 101, after a separator.
  EXPECT_EQ(host->SystemMenu(), (Strings{"", "&About Logoloft..."}));
  EXPECT_EQ(host->StringResource(kIdsAbout), "&About Logoloft...");
  ASSERT_TRUE(host->SystemCommand(kIdmAbout));
  EXPECT_EQ(host->Script().modalsRun, (std::vector<int>{kIddAbout}));
  ASSERT_TRUE(host->Click(kIdcExit));
  EXPECT_FALSE(host->IsOpen());
  EXPECT_EQ(services.calls.back(), "give back");
}

// The first start succeeds. After the simulated failure, the call returns false and the box shows
// both numbers given to FailSocketStartup. The final reset lets later tests start sockets
// normally.
TEST(ProgramStartTest, SocketFailureIsShownAndTheProgramGoesOn) {
  sim::ResetMessageBoxes();
  sim::ResetNetwork();
  EXPECT_TRUE(StartSockets());
  sim::FailSocketStartup(10091, 87);
  EXPECT_FALSE(StartSockets());
  ASSERT_EQ(sim::MessageBoxes().size(), 1u);
  EXPECT_EQ(sim::MessageBoxes()[0].text, "Soket Create Error! : 10091, 87");
  sim::ResetNetwork();
}

}  // namespace
