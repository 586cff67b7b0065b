// The main window's lists: what each interface kind offers, the entries selected by default, and
// the settings port discovery found for a printer named on the command line.
#include "pinset/app/MainDialog.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "pinset/app/PinsetIds.h"
#include "platform/os/MessageBox.h"

namespace pinset {
namespace {

using printerlink::LinkKind;

const char* const kSerialPorts[] = {"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
                                    "COM8", "COM9", "\\\\.\\COM10", "\\\\.\\COM11", "\\\\.\\COM12",
                                    "\\\\.\\COM13", "\\\\.\\COM14"};
const char* const kParallelPorts[] = {"LPT1", "LPT2", "LPT3"};
// SelectText looks for 9600 and 19200 by exact text, so entries that differ from those texts leave
// the previous selection in place.
const char* const kBaudRates[] = {"2400", "4800", "9600", "19200", "38400", "57600", "115200"};
// The order matters: preselection maps 8 data bits to position 0 and any other count to 1, and
// parity, stop bits and flow are stored and sent as positions in these arrays.
const char* const kDataBits[] = {"8", "7"};
const char* const kParities[] = {"None", "Odd", "Even", "Mark", "Space"};
const char* const kStopBits[] = {"1", "1.5", "2"};
const char* const kFlowControls[] = {"Hardware", "Xon/Xoff", "None"};

// The lists that only serial settings use.
constexpr int kSerialLists[] = {kIdcBaudList, kIdcDataBitsList, kIdcParityList, kIdcStopBitsList, kIdcFlowList};

// Clears first so a refill replaces rather than appends; N is deduced from the array.
template <size_t N>
void Fill(ui::ListBoxControl& list, const char* const (&entries)[N]) {
  list.Clear();
  for (const char* entry : entries) list.Add(entry);
}

// An empty prefix matches anything and a prefix longer than the text matches nothing; characters
// go through unsigned char because tolower on a negative char is undefined.
bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
  if (prefix.size() > text.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Filled once at start; FillLists never clears these four, so their selections survive interface
// changes.
void MainDialog::FillFixedLists() {
  Fill(Host().Combo(kIdcDataBitsList), kDataBits);
  Fill(Host().Combo(kIdcParityList), kParities);
  Fill(Host().Combo(kIdcStopBitsList), kStopBits);
  Fill(Host().Combo(kIdcFlowList), kFlowControls);
}

// Every fill first disables the serial lists, the IP field and the TCP port, then enables what the
// kind uses. The port list is always emptied, while the baud list keeps its entries unless the
// serial fill runs.
void MainDialog::FillLists(LinkKind kind) {
  Host().Combo(kIdcPortList).Clear();
  for (int list : kSerialLists) Host().Item(list).Enable(false);
  Host().Item(kIdcIpAddress).Enable(false);
  Host().Item(kIdcTcpPort).Enable(false);
  switch (kind) {
    case LinkKind::Serial:
      FillSerialLists();
      break;
    case LinkKind::Parallel:
      Fill(Host().Combo(kIdcPortList), kParallelPorts);
      Host().Item(kIdcPortList).Enable(true);
      break;
    case LinkKind::Ethernet:
      Host().Item(kIdcPortList).Enable(false);
      Host().Item(kIdcIpAddress).Enable(true);
      Host().Item(kIdcTcpPort).Enable(true);
      if (remembered_.portName.empty()) {
        Host().IpAddress(kIdcIpAddress).Set(kDefaultPrinterAddress);
        const auto& a = kDefaultPrinterAddress;
        remembered_.portName = std::to_string(a[0]) + "." + std::to_string(a[1]) + "." + std::to_string(a[2]) +
                               "." + std::to_string(a[3]);
        SetTcpPortField(kDefaultTcpPort);
      }
      kind_ = LinkKind::Ethernet;
      break;
    case LinkKind::USB: {
      ui::ListBoxControl& port = Host().Combo(kIdcPortList);
      for (const std::string& printer : services_.UsbPrinters()) port.Add(printer);
      // With no USB printer the window falls back to serial: the nested fill and defaults select
      // COM1 at 9600, the SetCurrent below acts on the serial port list, and the radios show
      // Serial.
      if (port.Count() == 0) {
        Inform("Printer is not connected by USB.\nPlease, turn on the printer!!");
        kind_ = LinkKind::Serial;
        FillLists(LinkKind::Serial);
        SelectSerialDefaults();
      }
      port.SetCurrent(0);
      Host().Item(kIdcPortList).Enable(true);
      ShowInterfaceRadio();
      return;
    }
  }
  // Runs after every non-USB fill, so when started with a printer the remembered settings are
  // applied again on each radio click, before the handler's own selections.
  if (startedWithPrinter_) PreselectDiscovered();
}

void MainDialog::FillSerialLists() {
  Fill(Host().Combo(kIdcPortList), kSerialPorts);
  Fill(Host().Combo(kIdcBaudList), kBaudRates);
  SelectText(Host().Combo(kIdcBaudList), "19200");
  for (int list : kSerialLists) Host().Item(list).Enable(true);
  Host().Item(kIdcPortList).Enable(true);
}

// Used at start and after the USB fallback; 9600 here overrides the 19200 that FillSerialLists
// picked.
void MainDialog::SelectSerialDefaults() {
  Host().Combo(kIdcPortList).SetCurrent(0);  // "COM1"
  SelectText(Host().Combo(kIdcBaudList), "9600");
  Host().Combo(kIdcDataBitsList).SetCurrent(0);  // "8"
  Host().Combo(kIdcParityList).SetCurrent(0);    // "None"
  Host().Combo(kIdcStopBitsList).SetCurrent(0);  // "1"
  Host().Combo(kIdcFlowList).SetCurrent(0);      // "Hardware"
}

// Serial, parallel and Ethernet; a USB fill ends before this.
void MainDialog::PreselectDiscovered() {
  // For example, a remembered baud rate of 19200 tries 4800, then 9600, and selects 19200 at
  // position 3; data bits other than 8 choose 7.
  switch (kind_) {
    case LinkKind::Ethernet:
      ShowAddressText(remembered_.portName);
      SetTcpPortField(remembered_.tcpPort);
      break;
    case LinkKind::Parallel:
      SelectByPrefix(Host().Combo(kIdcPortList), remembered_.portName);
      break;
    case LinkKind::Serial:
      SelectByPrefix(Host().Combo(kIdcPortList), remembered_.portName);
      SelectByPrefix(Host().Combo(kIdcBaudList), std::to_string(remembered_.baudRate));
      Host().Combo(kIdcDataBitsList).SetCurrent(remembered_.dataBits == 8 ? 0 : 1);
      Host().Combo(kIdcParityList).SetCurrent(remembered_.parity);
      Host().Combo(kIdcStopBitsList).SetCurrent(remembered_.stopBits);
      Host().Combo(kIdcFlowList).SetCurrent(remembered_.flowControl);
      break;
    case LinkKind::USB:
      break;
  }
}

// The radio checked is the one whose position in this array equals the numeric value of kind_; the
// other three are unchecked.
void MainDialog::ShowInterfaceRadio() {
  const int radios[] = {kIdcSerial, kIdcParallel, kIdcUsb, kIdcEthernet};
  for (int i = 0; i < 4; ++i) Host().Button(radios[i]).SetCheck(static_cast<int>(kind_) == i);
}

// Only a dotted address of four numbers is shown; a remembered serial or parallel port name
// leaves the field as it is rather than turning it into 0.0.0.0.
void MainDialog::ShowAddressText(const std::string& dotted) {
  std::array<uint8_t, 4> address{};
  std::istringstream parts(dotted);
  std::string part;
  size_t count = 0;
  while (std::getline(parts, part, '.')) {
    const bool number = !part.empty() && part.size() <= 3 &&
                        part.find_first_not_of("0123456789") == std::string::npos && std::atoi(part.c_str()) <= 255;
    if (!number || count == address.size()) return;
    address[count++] = static_cast<uint8_t>(std::atoi(part.c_str()));
  }
  if (count == address.size()) Host().IpAddress(kIdcIpAddress).Set(address);
}

void MainDialog::SetTcpPortField(int port) { Host().Item(kIdcTcpPort).SetText(std::to_string(port)); }

// The first entry after the current search start (entry 0) whose text begins with `prefix`, case
// aside, wrapping round to entry 0; the selection stays when none does.
void MainDialog::SelectByPrefix(ui::ListBoxControl& list, const std::string& prefix) {
  // With no entries the loop never runs, so there is no modulo by zero; with three entries the
  // order tried is 1, 2, 0.
  const int count = list.Count();
  for (int step = 1; step <= count; ++step) {
    const int index = step % count;
    if (StartsWithIgnoringCase(list.ItemText(index), prefix)) {
      list.SetCurrent(index);
      return;
    }
  }
}

// Takes the first entry whose text is exactly equal, case included; no match keeps the current
// selection.
void MainDialog::SelectText(ui::ListBoxControl& list, const std::string& text) {
  for (int i = 0; i < list.Count(); ++i) {
    if (list.ItemText(i) == text) {
      list.SetCurrent(i);
      return;
    }
  }
}

}  // namespace pinset
