// Pinset's main window: start, the interface radios, the connection check and the buttons that
// need a connection, About and destruction.
#include "pinset/app/MainDialog.h"

#include <cstdio>
#include <cstdlib>

#include "pinset/app/PinsetIds.h"
#include "pinset/app/PinsetTemplates.h"
#include "pinset/protocol/SettingExchanges.h"
#include "platform/os/MessageBox.h"

namespace pinset {
namespace {

using printerlink::LinkKind;

// Matches only names that begin with COM or LPT exactly, case included; the listed names from
// \\.\COM10 on begin with a backslash and give false.
bool IsComOrLpt(const std::string& portName) {
  return portName.rfind("COM", 0) == 0 || portName.rfind("LPT", 0) == 0;
}

// The window's port settings: the device time-outs every Pinset port opens with.
constexpr printerlink::CommTimeouts kPinsetTimeouts = {10, 10, 10, 0, 0};
constexpr int32_t kPinsetReceiveBufferSize = 8149;

}  // namespace

// Each of the six settings lists sends its selection change to OnSettingChanged. Any change of
// port settings therefore drops an open connection, and the next check opens with what the window
// shows.
MainDialog::MainDialog(MainDialogServices& services) : ui::Dialog(MainDialogTemplate()), services_(services) {
  On(kIdcSerial, ui::Event::Clicked, &MainDialog::OnSerial);
  On(kIdcParallel, ui::Event::Clicked, &MainDialog::OnParallel);
  On(kIdcUsb, ui::Event::Clicked, &MainDialog::OnUsb);
  On(kIdcEthernet, ui::Event::Clicked, &MainDialog::OnEthernet);
  for (int list : {kIdcPortList, kIdcBaudList, kIdcDataBitsList, kIdcParityList, kIdcStopBitsList, kIdcFlowList}) {
    On(list, ui::Event::SelectionChanged, &MainDialog::OnSettingChanged);
  }
  On(kIdcCheckCommunication, ui::Event::Clicked, &MainDialog::OnCheckCommunication);
  On(kIdcSelfTest, ui::Event::Clicked, &MainDialog::OnSelfTest);
  On(kIdcRunManager, ui::Event::Clicked, &MainDialog::OnRunManager);
  On(kIdcCommandTestEditor, ui::Event::Clicked, &MainDialog::OnCommandTestEditor);
}

// The fixed lists are filled before FillLists, which only fills the port and baud lists;
// SelectSerialDefaults then picks 9600 over the 19200 that the serial fill chose.
bool MainDialog::OnInitDialog() {
  Host().AddSystemMenuItem(kIdmAbout, Host().StringResource(kIdsAbout));
  Host().IpAddress(kIdcIpAddress).Set(kDefaultPrinterAddress);
  SetTcpPortField(kDefaultTcpPort);
  FillFixedLists();
  FillLists(LinkKind::Serial);
  SelectSerialDefaults();
  ShowInterfaceRadio();
  // The flag and remembered_ are set before the second FillLists because that fill ends in
  // PreselectDiscovered only when the flag is set; a discovered USB kind returns from FillLists
  // before any preselection.
  if (auto discovered = services_.DiscoverPort()) {
    startedWithPrinter_ = true;
    remembered_ = *discovered;
    kind_ = discovered->interfaceKind;
    ShowInterfaceRadio();
    FillLists(kind_);
  }
  return true;
}

// The name set here carries a colon, so when started with a printer the preselection inside
// FillLists matches no port entry. The next lines then select COM1, 19200 and 8 data bits, while
// parity, stop bits and flow keep their positions.
void MainDialog::OnSerial() {
  Disconnect();
  remembered_.portName = "COM1:";
  kind_ = LinkKind::Serial;
  FillLists(kind_);
  Host().Combo(kIdcPortList).SetCurrent(0);
  SelectText(Host().Combo(kIdcBaudList), "19200");
  Host().Combo(kIdcDataBitsList).SetCurrent(0);
}

void MainDialog::OnParallel() {
  Disconnect();
  remembered_.portName = "LPT1";
  kind_ = LinkKind::Parallel;
  FillLists(kind_);
  Host().Combo(kIdcPortList).SetCurrent(0);
}

void MainDialog::OnUsb() {
  Disconnect();
  kind_ = LinkKind::USB;
  FillLists(kind_);
}

// remembered_ is left as it is, so FillLists puts the default address and TCP port back only while
// no port name was ever remembered; after the serial or parallel radio the IP fields keep their
// text.
void MainDialog::OnEthernet() {
  Disconnect();
  kind_ = LinkKind::Ethernet;
  FillLists(kind_);
}

void MainDialog::OnSettingChanged() { Disconnect(); }

// Ethernet takes only the address and TCP port from their fields. The other kinds read the lists:
// baud rate and data bits are parsed from the entry text, while parity, stop bits and flow are the
// lists' positions.
printerlink::PortSettings MainDialog::SettingsFromWindow() {
  printerlink::PortSettings settings;
  settings.interfaceKind = static_cast<int32_t>(kind_);
  if (kind_ == LinkKind::Ethernet) {
    const std::array<uint8_t, 4> ip = Host().IpAddress(kIdcIpAddress).Get();
    char dotted[16];
    std::snprintf(dotted, sizeof dotted, "%d.%d.%d.%d", ip[0], ip[1], ip[2], ip[3]);
    settings.portName = dotted;
    // An empty or non-numeric field gives 0 through atoi.
    settings.tcpPort = std::atoi(Host().Item(kIdcTcpPort).Text().c_str());
  } else {
    ui::ListBoxControl& port = Host().Combo(kIdcPortList);
    ui::ListBoxControl& baud = Host().Combo(kIdcBaudList);
    ui::ListBoxControl& dataBits = Host().Combo(kIdcDataBitsList);
    settings.portName = port.ItemText(port.Current());
    settings.baudRate = std::atoi(baud.ItemText(baud.Current()).c_str());
    settings.dataBits = std::atoi(dataBits.ItemText(dataBits.Current()).c_str());
    settings.parity = Host().Combo(kIdcParityList).Current();
    settings.stopBits = Host().Combo(kIdcStopBitsList).Current();
    settings.flowControl = Host().Combo(kIdcFlowList).Current();
  }
  settings.timeouts = kPinsetTimeouts;
  settings.rxBufferSize = kPinsetReceiveBufferSize;
  return settings;
}

// Printers moved aside for a COM or LPT port stay moved even when the check fails; only OnDestroy
// gives them back.
void MainDialog::OnCheckCommunication() {
  if (connected_) return;
  const printerlink::PortSettings settings = SettingsFromWindow();
  if (IsComOrLpt(settings.portName)) services_.MovePrintersAside(settings.portName);
  if (!link_.Create(settings)) {
    Warn("Port Configuration Set Error!");
    return;
  }
  if (!link_.Open()) {
    Warn("Can't open port and Printer is disconnected");
    return;
  }
  connected_ = true;
  // Only a connected result keeps the link open and swaps the buttons; both failures fall through
  // to the close below, leaving the window ready for another check.
  switch (CheckCommunication(link_)) {
    case CommunicationCheck::kConnected:
      Inform("Printer is connected.");
      ShowConnected(true);
      return;
    case CommunicationCheck::kPortError:
      Warn("Port error! Check printer's port, please.");
      break;
    case CommunicationCheck::kNoPrinterId:
      Warn("Fail to get printer ID.\r\n\r\nPlease retry connect");
      break;
  }
  link_.Close();
  connected_ = false;
}

// Does nothing before a connection, so radio clicks and list changes with no open link only change
// the settings.
void MainDialog::Disconnect() {
  if (!connected_) return;
  ShowConnected(false);
  link_.Close();
  connected_ = false;
}

void MainDialog::ShowConnected(bool connected) {
  Host().Item(kIdcSelfTest).Enable(connected);
  Host().Item(kIdcRunManager).Enable(connected);
  Host().Item(kIdcCommandTestEditor).Enable(connected);
  Host().Item(kIdcCheckCommunication).Enable(!connected);
}

// SelfTest runs to completion before this returns. Meanwhile the other two link buttons are off,
// and Check Communication stays off as ShowConnected left it.
void MainDialog::OnSelfTest() {
  Host().Item(kIdcRunManager).Enable(false);
  Host().Item(kIdcCommandTestEditor).Enable(false);
  SelfTest(link_);
  Host().Item(kIdcRunManager).Enable(true);
  Host().Item(kIdcCommandTestEditor).Enable(true);
}

// The link stays open when the window ends this way; OnDestroy closes it.
void MainDialog::OnRunManager() {
  if (services_.RunManager(Host(), link_, kind_)) EndDialog(ui::kIdOk);
}

void MainDialog::OnCommandTestEditor() { services_.RunCommandTestEditor(Host(), link_, kind_); }

void MainDialog::OnSysCommand(int command) {
  if (command != kIdmAbout) return;
  ui::Dialog about(AboutTemplate());
  Host().RunModal(about);
}

// GivePrintersBack is called even when no printers were moved aside.
void MainDialog::OnDestroy() {
  if (connected_) link_.Close();
  connected_ = false;
  services_.GivePrintersBack();
}

void MainDialog::Warn(const char* text) { MessageBox(text, "Warning", os::kMbOk | os::kMbIconExclamation); }

void MainDialog::Inform(const char* text) { MessageBox(text, "Information", os::kMbOk | os::kMbIconInformation); }

}  // namespace pinset
