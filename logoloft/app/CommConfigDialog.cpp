// The communication configuration dialog: opening from NV.inf, the model and interface lists, the
// controls of each interface, and "OK" writing the choice.
#include "logoloft/app/CommConfigDialog.h"

#include <cstdlib>
#include <utility>

#include "link/LinkKind.h"
#include "logoloft/app/CommConfigChoices.h"
#include "logoloft/app/LogoloftIds.h"
#include "logoloft/app/LogoloftTemplates.h"
#include "logoloft/transfer/TransferMessages.h"
#include "platform/os/MessageBox.h"

namespace logoloft {
namespace {

// These are plain ints so they can be compared with the kinds InterfaceKindOf and ChosenKind
// return.
constexpr int kSerial = static_cast<int>(printerlink::LinkKind::Serial);
constexpr int kParallel = static_cast<int>(printerlink::LinkKind::Parallel);
constexpr int kUsb = static_cast<int>(printerlink::LinkKind::USB);
constexpr int kEthernet = static_cast<int>(printerlink::LinkKind::Ethernet);

// The port parameter controls only a serial port shows: labels and lists.
constexpr int kSerialOnlyControls[] = {kIdcDataBitsSetLabel, kIdcStopBitsSetLabel, kIdcParitySetLabel,
                                       kIdcFlowSetLabel,     kIdcBaudRateList,     kIdcDataBitsList,
                                       kIdcStopBitsList,     kIdcParityList,       kIdcFlowList};

// Every list filled here has a current item before saved values are applied; SelectText only moves
// that selection.
void Fill(ui::ListBoxControl& list, const std::vector<std::string>& items) {
  list.Clear();
  for (const std::string& item : items) list.Add(item);
  list.SetCurrent(0);
}

// Selects the item equal to `text`; when there is none the selection stays.
bool SelectText(ui::ListBoxControl& list, const std::string& text) {
  for (int i = 0; i < list.Count(); ++i) {
    if (list.ItemText(i) == text) {
      list.SetCurrent(i);
      return true;
    }
  }
  return false;
}

// This needs a current item; Fill, FillUsbList and the model selection in OnInitDialog each set
// one.
std::string CurrentText(const ui::ListBoxControl& list) { return list.ItemText(list.Current()); }

}  // namespace

CommConfigDialog::CommConfigDialog(std::string infPath, UsbPrinterDiscovery discoverUsb)
    : ui::Dialog(CommConfigTemplate()), infPath_(std::move(infPath)), discoverUsb_(std::move(discoverUsb)) {
  // A model change refills the interface list and then runs the interface handler, so both events
  // end in ShowInterface followed by SelectSavedValues.
  On(kIdcModelList, ui::Event::SelectionChanged, &CommConfigDialog::OnModelChanged);
  On(kIdcInterfaceList, ui::Event::SelectionChanged, &CommConfigDialog::OnInterfaceChanged);
}

bool CommConfigDialog::OnInitDialog() {
  Host().SetCaption("Comm Configuration");
  // The catalogue is kept for lookups while the dialog is open; OnOK reads the file again.
  entries_ = ReadPrinterList(infPath_);
  const SavedSelection saved = ReadSavedSelection(infPath_);
  ui::ListBoxControl& models = Host().Combo(kIdcModelList);
  for (const PrinterEntry& entry : entries_) models.Add(entry.name);
  const PrinterEntry* entry = FindEntry(entries_, saved.modelName);
  // If the saved model is not in the catalogue, the dialog reports it and ends with Cancel, so
  // nothing is written.
  if (entry == nullptr) {
    ShowMessage("Error : Loading information file!");
    EndDialog(ui::kIdCancel);
    return true;
  }
  SelectText(models, entry->name);
  // The order matters: the interface list must be filled before ShowInterface can select the saved
  // kind, and SelectSavedValues must come after the port lists are filled so it can override their
  // defaults.
  FillInterfaceList(entry->interfaces);
  ShowInterface(saved.communication.interfaceKind);
  SelectSavedValues();
  FillWidthList(*entry, saved.receiptWidth);
  return true;
}

void CommConfigDialog::OnModelChanged() {
  const PrinterEntry* entry = FindEntry(entries_, CurrentText(Host().Combo(kIdcModelList)));
  if (entry == nullptr) return;
  FillInterfaceList(entry->interfaces);
  // On a model change the width goes back to the model's default rather than the saved one. The
  // refilled interface list has its first entry current, and OnInterfaceChanged shows that entry.
  FillWidthList(*entry, entry->defaultWidth);
  OnInterfaceChanged();
}

void CommConfigDialog::OnInterfaceChanged() {
  ShowInterface(ChosenKind());
  // Saved values are applied by the saved kind, not the shown one. A saved "COM3" finds no match
  // in a parallel port list and changes nothing, and saved Ethernet values fill the IP controls
  // even while they are hidden.
  SelectSavedValues();
}

void CommConfigDialog::FillInterfaceList(int mask) { Fill(Host().Combo(kIdcInterfaceList), InterfaceNames(mask)); }

void CommConfigDialog::FillWidthList(const PrinterEntry& entry, int width) {
  ui::ListBoxControl& list = Host().Combo(kIdcLineWidthList);
  // The width list is read from NV.inf again on every call.
  const std::vector<std::string> widths =
      entry.hasWidthList ? ReadWidthList(infPath_, entry.name) : std::vector<std::string>();
  // A model whose width list is missing from NV.inf is shown as one without a list: an empty list
  // would leave "OK" no width to write.
  if (widths.empty()) {
    // A width of 576 gives the single item "576".
    Fill(list, {std::to_string(width)});
    Host().Item(kIdcLineWidthList).Enable(false);
    return;
  }
  // The first width stays selected when none equals `width`, so "OK" always writes a width.
  Fill(list, widths);
  for (int i = 0; i < list.Count(); ++i) {
    // atoi stops at the first non-digit, so an item "576" or "576dot" both match a width of 576.
    if (std::atoi(list.ItemText(i).c_str()) == width) {
      list.SetCurrent(i);
      break;
    }
  }
  Host().Item(kIdcLineWidthList).Enable(true);
}

void CommConfigDialog::ShowInterface(int kind) {
  // A saved interface the model does not offer: the one the list has chosen is shown instead.
  if (!SelectText(Host().Combo(kIdcInterfaceList), InterfaceName(kind))) kind = ChosenKind();
  if (kind == kSerial) {
    FillSerialLists();
  } else if (kind == kParallel) {
    Fill(Host().Combo(kIdcPortNameList), ParallelPortNames());
    Host().Item(kIdcPortNameLabel).SetText("Port :");
  } else if (kind == kUsb) {
    FillUsbList();
    Host().Item(kIdcPortNameLabel).SetText("Port :");
  } else {
    // These presets show for Ethernet until SelectSavedValues replaces them with the saved address
    // and port.
    Host().IpAddress(kIdcIpAddress).Set(kPresetPrinterAddress);
    Host().Item(kIdcTcpPort).SetText(std::to_string(kPresetTcpPort));
    Host().Item(kIdcPortNameLabel).SetText("IP :");
    // The TCP port edit lies over the baud list, so the baud label is relabelled for it.
    Host().Item(kIdcBaudRateLabel).SetText("Port :");
  }
  ShowControlsFor(kind);
}

void CommConfigDialog::FillSerialLists() {
  Fill(Host().Combo(kIdcPortNameList), SerialPortNames());
  Fill(Host().Combo(kIdcBaudRateList), kBaudRateChoices);
  // The baud list starts at 19200, not at its first entry; a saved serial rate replaces this
  // later.
  SelectText(Host().Combo(kIdcBaudRateList), kPreselectedBaudRate);
  Fill(Host().Combo(kIdcDataBitsList), kDataBitsChoices);
  Fill(Host().Combo(kIdcParityList), kParityChoices);
  Fill(Host().Combo(kIdcStopBitsList), kStopBitsChoices);
  Fill(Host().Combo(kIdcFlowList), kFlowChoices);
  Host().Item(kIdcPortNameLabel).SetText("Port :");
  Host().Item(kIdcBaudRateLabel).SetText("Baudrate :");
}

void CommConfigDialog::FillUsbList() {
  ui::ListBoxControl& ports = Host().Combo(kIdcPortNameList);
  ports.Clear();
  usbPrinters_.clear();
  // Discovery runs each time USB is shown. The result is kept so that Choice can turn the chosen
  // name back into its device path.
  if (discoverUsb_) usbPrinters_ = discoverUsb_();
  for (const FoundUsbPrinter& printer : usbPrinters_) ports.Add(printer.name);
  if (usbPrinters_.empty()) ports.Add(kNoUsbPrinter);
  ports.SetCurrent(0);
}

void CommConfigDialog::ShowControlsFor(int kind) {
  const bool serial = kind == kSerial;
  const bool ethernet = kind == kEthernet;
  for (int id : kSerialOnlyControls) Host().Item(id).Show(serial);
  // For Parallel and USB only the port label and list stay visible; the baud label shows for
  // Serial (baud rate) and Ethernet (TCP port).
  Host().Item(kIdcBaudRateLabel).Show(serial || ethernet);
  Host().Item(kIdcPortNameList).Show(!ethernet);
  Host().Item(kIdcIpAddress).Show(ethernet);
  Host().Item(kIdcTcpPort).Show(ethernet);
}

void CommConfigDialog::SelectSavedValues() {
  // NV.inf is read again here, so every interface switch starts from the saved file, not from
  // earlier edits in the dialog.
  const CommunicationKeys saved = ReadSavedSelection(infPath_).communication;
  // Passing the saved kind through both maps turns an out-of-range value into Ethernet; 7 is
  // handled as 3.
  const int savedKind = InterfaceKindOf(InterfaceName(saved.interfaceKind));
  if (savedKind == kSerial) {
    SelectText(Host().Combo(kIdcPortNameList), saved.portName);
    SelectText(Host().Combo(kIdcBaudRateList), saved.baudRate);
    SelectText(Host().Combo(kIdcParityList), saved.parity);
    SelectText(Host().Combo(kIdcDataBitsList), saved.dataBits);
    SelectText(Host().Combo(kIdcStopBitsList), saved.stopBits);
    ui::ListBoxControl& flow = Host().Combo(kIdcFlowList);
    // A non-numeric saved value gives 0 from atoi, which is "Hardware"; an out-of-range position
    // leaves the selection alone.
    const int position = std::atoi(saved.flowControl.c_str());
    if (position >= 0 && position < flow.Count()) flow.SetCurrent(position);
  } else if (savedKind == kParallel) {
    SelectText(Host().Combo(kIdcPortNameList), saved.portName);
  } else if (savedKind == kEthernet) {
    // Each octet is narrowed to 8 bits, so a saved 300 would show as 44.
    Host().IpAddress(kIdcIpAddress).Set({static_cast<uint8_t>(saved.ip[0]), static_cast<uint8_t>(saved.ip[1]),
                                         static_cast<uint8_t>(saved.ip[2]), static_cast<uint8_t>(saved.ip[3])});
    Host().Item(kIdcTcpPort).SetText(std::to_string(saved.port));
  }
}

int CommConfigDialog::ChosenKind() { return InterfaceKindOf(CurrentText(Host().Combo(kIdcInterfaceList))); }

SelectionChoice CommConfigDialog::Choice() {
  SelectionChoice choice;
  choice.modelName = CurrentText(Host().Combo(kIdcModelList));
  choice.receiptWidth = CurrentText(Host().Combo(kIdcLineWidthList));
  CommunicationKeys& keys = choice.communication;
  keys.interfaceKind = ChosenKind();
  keys.portName = CurrentText(Host().Combo(kIdcPortNameList));
  if (keys.interfaceKind == kSerial) {
    keys.baudRate = CurrentText(Host().Combo(kIdcBaudRateList));
    keys.dataBits = CurrentText(Host().Combo(kIdcDataBitsList));
    keys.parity = CurrentText(Host().Combo(kIdcParityList));
    keys.stopBits = CurrentText(Host().Combo(kIdcStopBitsList));
    // Position 1 is written as "1" and any other position as "0".
    keys.flowControl = std::to_string(Host().Combo(kIdcFlowList).Current() == 1 ? 1 : 0);
  } else if (keys.interfaceKind == kUsb) {
    // The placeholder values stay when the chosen name matches no discovered printer, as with "Not
    // Connect Printer". If two printers share a name, the last one's device path wins.
    keys.usbPort = kNoUsbDevicePath;
    const std::string chosen = keys.portName;
    keys.portName = kNoUsbPortName;
    for (const FoundUsbPrinter& printer : usbPrinters_) {
      if (printer.name == chosen) {
        keys.portName = printer.name;
        keys.usbPort = printer.devicePath;
      }
    }
  } else if (keys.interfaceKind == kEthernet) {
    const std::array<uint8_t, 4> address = Host().IpAddress(kIdcIpAddress).Get();
    for (int i = 0; i < 4; ++i) keys.ip[i] = address[i];
    // An empty TCP port field gives 0.
    keys.port = std::atoi(Host().Item(kIdcTcpPort).Text().c_str());
  }
  return choice;
}

void CommConfigDialog::OnOK() {
  // The model is looked up in the catalogue as NV.inf holds it now: a file changed since the dialog
  // opened is refused rather than mixed with the entry read then.
  const SelectionWriteResult result = WriteSelection(infPath_, ReadPrinterList(infPath_), Choice());
  if (result != SelectionWriteResult::Written) ShowMessage(SelectionWriteMessage(result));
  // The dialog closes with OK even when the write fails, after showing why.
  EndDialog(ui::kIdOk);
}

void CommConfigDialog::ShowMessage(const char* text) { MessageBox(text, kLogoloftCaption, os::kMbOk); }

}  // namespace logoloft
