// The communication configuration dialog (dialog 103, "Port Setting"): the user chooses the model
// from NV.inf's catalogue, one of the interfaces it offers, that interface's port parameters and
// the line width; "OK" writes the choice into NV.inf, "Cancel" writes nothing.
#pragma once

#include <string>
#include <vector>

#include "logoloft/app/UsbPrinterDiscovery.h"
#include "logoloft/catalogue/ModelCatalogue.h"
#include "logoloft/catalogue/PrinterEntry.h"
#include "logoloft/catalogue/SelectionWriter.h"
#include "ui/Dialog.h"

namespace logoloft {

class CommConfigDialog : public ui::Dialog {
 public:
  // `discoverUsb` lists the USB printers present each time USB is shown.
  CommConfigDialog(std::string infPath, UsbPrinterDiscovery discoverUsb);

  bool OnInitDialog() override;
  void OnOK() override;

 private:
  void OnModelChanged();
  void OnInterfaceChanged();

  // Empties the interface list, adds the names the mask offers and selects the first.
  void FillInterfaceList(int mask);
  // The model's width list with the item of `width` selected, or `width` alone, disabled.
  void FillWidthList(const PrinterEntry& entry, int width);
  // Selects the interface `kind` (the chosen one when the model does not offer it), fills the port
  // lists of that kind and shows its controls.
  void ShowInterface(int kind);
  void FillSerialLists();
  void FillUsbList();
  void ShowControlsFor(int kind);
  // Applies NV.inf's saved port, of the kind saved there, to the lists just filled.
  void SelectSavedValues();

  // The kind named by the interface list's current item.
  int ChosenKind();
  SelectionChoice Choice();
  void ShowMessage(const char* text);

  std::string infPath_;
  UsbPrinterDiscovery discoverUsb_;
  std::vector<PrinterEntry> entries_;
  std::vector<FoundUsbPrinter> usbPrinters_;
};

}  // namespace logoloft
