// The communication configuration dialog: opening from NV.inf, the interface lists and their
// controls, the saved values, the line width list, USB discovery, and what "OK" and "Cancel" leave
// in NV.inf.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

#include "tests/logoloft-app/CommConfigFixture.h"

namespace {

using Strings = std::vector<std::string>;

// The port parameter controls a serial port shows and the others hide.
const int kSerialOnly[] = {kIdcBaudRateList, kIdcDataBitsList, kIdcStopBitsList, kIdcParityList, kIdcFlowList,
                           kIdcDataBitsSetLabel, kIdcStopBitsSetLabel, kIdcParitySetLabel, kIdcFlowSetLabel};

// The model list comes from NV.inf's catalogue, and the saved serial settings select Serial among
// the four interfaces.
TEST_F(CommConfigTest, OpensWithTheSavedModelAndItsInterfaces) {
  Open(Inf(SerialSaved()));
  EXPECT_EQ(host->Caption(), "Comm Configuration");
  EXPECT_EQ(host->Control(kIdcModelList).items, (Strings{"P-8", "Wren-15", "Wren-NE"}));
  EXPECT_EQ(Current(kIdcModelList), "P-8");
  EXPECT_EQ(host->Control(kIdcInterfaceList).items, (Strings{"Serial", "Parallel", "USB", "Ethernet"}));
  EXPECT_EQ(Current(kIdcInterfaceList), "Serial");
}

// Choosing Wren-15 rebuilds the interface list to Serial and USB and keeps Serial; choosing USB
// then hides every serial parameter control and the Ethernet controls, leaving the labelled port
// list.
TEST_F(CommConfigTest, AModelWithMaskFiveOffersSerialAndUsb) {
  Open(Inf(SerialSaved()));
  Choose(kIdcModelList, "Wren-15");
  EXPECT_EQ(host->Control(kIdcInterfaceList).items, (Strings{"Serial", "USB"}));
  EXPECT_EQ(Current(kIdcInterfaceList), "Serial");
  EXPECT_TRUE(Visible(kIdcBaudRateList));

  Choose(kIdcInterfaceList, "USB");
  EXPECT_EQ(Current(kIdcInterfaceList), "USB");
  EXPECT_EQ(host->Control(kIdcPortNameLabel).text, "Port :");
  EXPECT_TRUE(Visible(kIdcPortNameList));
  for (int id : kSerialOnly) EXPECT_FALSE(Visible(id)) << id;
  for (int id : {kIdcBaudRateLabel, kIdcIpAddress, kIdcTcpPort}) EXPECT_FALSE(Visible(id)) << id;
}

// Every saved serial value is selected in its list, and with no change "OK" rewrites NV.inf byte
// for byte and shows no message.
TEST_F(CommConfigTest, SavedSerialValuesAreSelectedAndWrittenBackUnchanged) {
  const std::string inf = Inf(SerialSaved());
  Open(inf);
  const std::pair<int, const char*> selected[] = {{kIdcPortNameList, "COM3"}, {kIdcBaudRateList, "57600"},
                                                  {kIdcParityList, "EVEN"},   {kIdcDataBitsList, "8"},
                                                  {kIdcStopBitsList, "1.5"},  {kIdcFlowList, "Xon/Xoff"}};
  for (const auto& [id, text] : selected) EXPECT_EQ(Current(id), text) << id;
  EXPECT_EQ(host->Control(kIdcPortNameLabel).text, "Port :");
  EXPECT_EQ(host->Control(kIdcBaudRateLabel).text, "Baudrate :");
  for (int id : kSerialOnly) EXPECT_TRUE(Visible(id)) << id;
  EXPECT_FALSE(Visible(kIdcIpAddress));
  EXPECT_FALSE(Visible(kIdcTcpPort));
  // Twenty COM ports; from the tenth on they are listed in the "\\.\" device form.
  EXPECT_EQ(host->Control(kIdcPortNameList).items.size(), 20u);
  EXPECT_EQ(host->Control(kIdcPortNameList).items[9], "\\\\.\\COM10");

  ASSERT_TRUE(host->Click(ui::kIdOk));
  EXPECT_FALSE(host->IsOpen());
  EXPECT_EQ(host->Result(), ui::kIdOk);
  EXPECT_EQ(InfText(), inf);  // every key written back with the value it had
  EXPECT_TRUE(Messages().empty());
}

// Parallel lists LPT1 to LPT5 and, finding no saved parallel port, selects the first.
TEST_F(CommConfigTest, ChoosingAnInterfaceFillsItsListsAndSavedValuesOfAnotherKindDoNotApply) {
  Open(Inf(SerialSaved()));
  Choose(kIdcInterfaceList, "Parallel");
  EXPECT_EQ(host->Control(kIdcPortNameList).items, (Strings{"LPT1", "LPT2", "LPT3", "LPT4", "LPT5"}));
  EXPECT_EQ(Current(kIdcPortNameList), "LPT1");  // the saved COM3 is no parallel port
  for (int id : kSerialOnly) EXPECT_FALSE(Visible(id)) << id;
  EXPECT_FALSE(Visible(kIdcBaudRateLabel));

  // Back to serial: the saved serial values again, not the first items.
  Choose(kIdcInterfaceList, "Serial");
  EXPECT_EQ(Current(kIdcPortNameList), "COM3");
  EXPECT_EQ(Current(kIdcBaudRateList), "57600");
}

// A saved parallel port is selected at opening; switching to Serial then starts every serial list
// from its preset, since no serial values were saved.
TEST_F(CommConfigTest, SavedParallelPortIsSelectedAndSerialChoiceStartsFromPresets) {
  Open(Inf({"INTERFACE=1", "PORTNAME=LPT3"}));
  EXPECT_EQ(Current(kIdcInterfaceList), "Parallel");
  EXPECT_EQ(Current(kIdcPortNameList), "LPT3");
  Choose(kIdcInterfaceList, "Serial");
  const std::pair<int, const char*> presets[] = {{kIdcPortNameList, "COM1"}, {kIdcBaudRateList, "19200"},
                                                 {kIdcParityList, "NONE"},   {kIdcDataBitsList, "8"},
                                                 {kIdcStopBitsList, "1"},    {kIdcFlowList, "Hardware"}};
  for (const auto& [id, text] : presets) EXPECT_EQ(Current(id), text) << id;
}

TEST_F(CommConfigTest, EthernetShowsThePresetOrTheSavedAddress) {
  const struct {
    Strings communication;
    std::array<uint8_t, 4> address;
    const char* port;
  } cases[] = {
      {SerialSaved(), {192, 168, 1, 100}, "9100"},
      {{"INTERFACE=3", "PORTNAME=Ethernet", "IP1=10", "IP2=0", "IP3=0", "IP4=7", "PORT=9101"}, {10, 0, 0, 7}, "9101"},
  };
  for (const auto& c : cases) {
    Open(Inf(c.communication));
    Choose(kIdcInterfaceList, "Ethernet");
    EXPECT_EQ(host->Control(kIdcIpAddress).ipAddress, c.address) << c.port;
    EXPECT_EQ(host->Control(kIdcTcpPort).text, c.port);
    EXPECT_EQ(host->Control(kIdcPortNameLabel).text, "IP :");
    EXPECT_EQ(host->Control(kIdcBaudRateLabel).text, "Port :");
    for (int id : {kIdcPortNameLabel, kIdcBaudRateLabel, kIdcIpAddress, kIdcTcpPort}) EXPECT_TRUE(Visible(id)) << id;
    EXPECT_FALSE(Visible(kIdcPortNameList));
    for (int id : kSerialOnly) EXPECT_FALSE(Visible(id)) << id;
  }
}

// "OK" with Ethernet writes the interface, the address fields and the typed port, while BAUDRATE
// and PARITY keep their saved serial values and USBPORT becomes NONE.
TEST_F(CommConfigTest, OkWithEthernetWritesItsKeysAndLeavesTheSerialOnes) {
  Open(Inf(SerialSaved()));
  Choose(kIdcInterfaceList, "Ethernet");
  ASSERT_TRUE(host->Type(kIdcTcpPort, "9200"));
  ASSERT_TRUE(host->Click(ui::kIdOk));
  const std::pair<const char*, const char*> written[] = {
      {"INTERFACE", "3"}, {"PORTNAME", "Ethernet"}, {"IP1", "192"}, {"IP2", "168"}, {"IP3", "1"}, {"IP4", "100"},
      {"PORT", "9200"},   {"BAUDRATE", "57600"},    {"PARITY", "EVEN"}, {"USBPORT", "NONE"}};
  for (const auto& [key, value] : written) EXPECT_EQ(Key("COMMUNICATION", key), value) << key;
}

// Models whose catalogue entry gives a width list get an enabled list; the others get a disabled
// list holding one width.
TEST_F(CommConfigTest, LineWidthListFollowsTheModel) {
  const struct {
    const char* savedModel;
    int savedWidth;
    const char* chosenModel;  // null: as opened
    Strings items;
    const char* selected;
    bool enabled;
  } cases[] = {
      {"P-8", 512, nullptr, {"576", "512", "420"}, "512", true},           // the saved width
      {"Wren-15", 512, "P-8", {"576", "512", "420"}, "576", true},         // the model's default width
      {"Wren-15", 360, nullptr, {"360"}, "360", false},                    // no list: the saved width alone
      {"P-8", 512, "Wren-15", {"420"}, "420", false},                      // no list: the default width alone
      {"P-8", 300, nullptr, {"576", "512", "420"}, "576", true},           // no such item: the first
  };
  for (const auto& c : cases) {
    // The Inf overload also sets the saved model and line width.
    Open(Inf(SerialSaved(), c.savedModel, c.savedWidth));
    if (c.chosenModel) Choose(kIdcModelList, c.chosenModel);
    const std::string which = std::string(c.savedModel) + " " + std::to_string(c.savedWidth);
    EXPECT_EQ(host->Control(kIdcLineWidthList).items, c.items) << which;
    EXPECT_EQ(Current(kIdcLineWidthList), c.selected) << which;
    EXPECT_EQ(host->Control(kIdcLineWidthList).enabled, c.enabled) << which;
  }
}

// "OK" copies the chosen model's catalogue entry into COMMON; Wren-NE offers only Ethernet, hence
// INTERFACE 3.
TEST_F(CommConfigTest, OkWritesTheChosenModelFromTheCatalogue) {
  Open(Inf(SerialSaved()));
  Choose(kIdcModelList, "Wren-NE");
  EXPECT_EQ(host->Control(kIdcInterfaceList).items, (Strings{"Ethernet"}));
  ASSERT_TRUE(host->Click(ui::kIdOk));
  const std::pair<const char*, const char*> common[] = {{"ModelName", "Wren-NE"}, {"ModelType", "4"},
                                                        {"RECEIPTWIDTH", "576"},  {"MEMORYSIZE", "128"},
                                                        {"DOWNMAX", "10"},        {"HWFLOW", "1"}};
  for (const auto& [key, value] : common) EXPECT_EQ(Key("COMMON", key), value) << key;
  EXPECT_EQ(Key("COMMUNICATION", "INTERFACE"), "3");
}

// Wren-15 does not offer the saved Ethernet, so the dialog falls back to Serial with its presets,
// COM1 among them.
TEST_F(CommConfigTest, ASavedInterfaceTheModelDoesNotOfferShowsTheFirstOffered) {
  Strings ethernet = {"INTERFACE=3", "PORTNAME=Ethernet", "IP1=10", "IP2=0", "IP3=0", "IP4=7", "PORT=9101"};
  Open(Inf(ethernet, "Wren-15"));
  EXPECT_EQ(Current(kIdcInterfaceList), "Serial");
  EXPECT_TRUE(Visible(kIdcBaudRateList));
  EXPECT_FALSE(Visible(kIdcIpAddress));
  EXPECT_EQ(Current(kIdcPortNameList), "COM1");
}

// Each case sets which USB printers discovery finds; with none the list holds one placeholder and
// "OK" writes USB000: and NONE, otherwise the chosen printer's port name and device path, while
// BAUDRATE keeps its saved value.
TEST_F(CommConfigTest, UsbListsThePrintersDiscoveryFinds) {
  const FoundUsbPrinter first{"USB001:", "\\\\?\\usb#vid_2f1a&pid_001f#1#{a5dcbf10}"};
  const FoundUsbPrinter second{"USB002:", "\\\\?\\usb#vid_3c07&pid_0001#2#{a5dcbf10}"};
  const struct {
    std::vector<FoundUsbPrinter> present;
    Strings items;
    const char* chosen;
    const char* portName;  // written by "OK"
    const char* usbPort;
  } cases[] = {
      {{}, {"Not Connect Printer"}, "Not Connect Printer", "USB000:", "NONE"},
      {{first}, {"USB001:"}, "USB001:", "USB001:", first.devicePath.c_str()},
      {{first, second}, {"USB001:", "USB002:"}, "USB002:", "USB002:", second.devicePath.c_str()},
  };
  for (const auto& c : cases) {
    // Both are reset per case so the discovery count below is this case's alone.
    usbPresent = c.present;
    discoveries = 0;
    Open(Inf(SerialSaved()));
    EXPECT_EQ(discoveries, 0);  // serial saved: no discovery until USB is chosen
    Choose(kIdcInterfaceList, "USB");
    EXPECT_EQ(discoveries, 1);
    EXPECT_EQ(host->Control(kIdcPortNameList).items, c.items);
    EXPECT_EQ(Current(kIdcPortNameList), c.items.front());
    Choose(kIdcPortNameList, c.chosen);
    ASSERT_TRUE(host->Click(ui::kIdOk));
    EXPECT_EQ(Key("COMMUNICATION", "INTERFACE"), "2");
    EXPECT_EQ(Key("COMMUNICATION", "PORTNAME"), c.portName);
    EXPECT_EQ(Key("COMMUNICATION", "USBPORT"), c.usbPort);
    EXPECT_EQ(Key("COMMUNICATION", "BAUDRATE"), "57600");
  }
}

// A saved USB interface runs discovery while the dialog opens, and the first printer found is
// selected, not the saved USB002:.
TEST_F(CommConfigTest, ASavedUsbPortRunsDiscoveryAtOpeningAndKeepsTheFirstPrinter) {
  usbPresent = {{"USB001:", "\\\\?\\usb#a"}, {"USB002:", "\\\\?\\usb#b"}};
  Open(Inf({"INTERFACE=2", "PORTNAME=USB002:", "USBPORT=\\\\?\\usb#b"}));
  EXPECT_EQ(discoveries, 1);
  EXPECT_EQ(Current(kIdcInterfaceList), "USB");
  EXPECT_EQ(Current(kIdcPortNameList), "USB001:");
}

// Each refusal shows exactly one message, leaves NV.inf as it was just before "OK" and still
// closes the dialog.
TEST_F(CommConfigTest, RefusalsWriteNothing) {
  const struct {
    const char* name;
    std::function<void()> beforeOk;
    const char* message;
  } cases[] = {
      {"read-only", [] { sim::SetReadOnly(kInfPath, true); }, "Can't Write the inf File! It's Read-only!"},
      {"model gone from the catalogue",
       [] {
         std::string text = Inf(SerialSaved());
         // 13 is the length of "PRINTER01=P-8"; renaming the model after opening makes the file's
         // catalogue differ from the one the dialog loaded.
         text.replace(text.find("PRINTER01=P-8"), 13, "PRINTER01=P-9");
         sim::PutTextFile(kInfPath, text);
       },
       "Error Code 1111 : Changed Printer Information File!"},
  };
  for (const auto& c : cases) {
    sim::ResetMessageBoxes();
    Open(Inf(SerialSaved()));
    Choose(kIdcInterfaceList, "Parallel");
    c.beforeOk();
    // Taken after the change made for the case, so that change is part of what must stay.
    const std::string before = InfText();
    ASSERT_TRUE(host->Click(ui::kIdOk));
    EXPECT_EQ(Messages(), (Strings{c.message})) << c.name;
    EXPECT_EQ(InfText(), before) << c.name;
    EXPECT_FALSE(host->IsOpen()) << c.name;
    // Cleared so the next case and later tests can write NV.inf.
    sim::SetReadOnly(kInfPath, false);
  }
}

// When the saved model cannot be found in the catalogue, the catalogue is empty or NV.inf is
// absent, the dialog shows one message, closes at once with Cancel and leaves the file, or its
// absence, untouched.
TEST_F(CommConfigTest, AnUnknownModelClosesTheDialogAtOnce) {
  const struct {
    const char* name;
    std::optional<std::string> inf;
  } cases[] = {
      {"model not in the catalogue", Inf(SerialSaved(), "Wren-99")},
      {"empty catalogue", "[COMMON]\r\nModelName=P-8\r\n"},
      {"no NV.inf", std::nullopt},
  };
  for (const auto& c : cases) {
    sim::ResetMessageBoxes();
    sim::RemoveFile(kInfPath);
    if (c.inf) sim::PutTextFile(kInfPath, *c.inf);
    Open();
    EXPECT_EQ(Messages(), (Strings{"Error : Loading information file!"})) << c.name;
    EXPECT_FALSE(host->IsOpen()) << c.name;
    EXPECT_EQ(host->Result(), ui::kIdCancel) << c.name;
    EXPECT_EQ(sim::FileText(kInfPath), c.inf) << c.name;
  }
}

// Cancel after changing port, baud rate, width, interface, model and TCP port leaves NV.inf byte
// for byte as it was and shows no message.
TEST_F(CommConfigTest, CancelAfterChangingEverythingLeavesNvInfAsItWas) {
  usbPresent = {{"USB001:", "\\\\?\\usb#a"}};
  const std::string inf = Inf(SerialSaved());
  Open(inf);
  Choose(kIdcPortNameList, "COM7");
  Choose(kIdcBaudRateList, "2400");
  Choose(kIdcLineWidthList, "420");
  Choose(kIdcInterfaceList, "USB");
  Choose(kIdcModelList, "Wren-NE");
  ASSERT_TRUE(host->Type(kIdcTcpPort, "1234"));
  ASSERT_TRUE(host->Click(ui::kIdCancel));
  EXPECT_FALSE(host->IsOpen());
  EXPECT_EQ(host->Result(), ui::kIdCancel);
  EXPECT_EQ(sim::FileBytes(kInfPath), std::vector<uint8_t>(inf.begin(), inf.end()));
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
