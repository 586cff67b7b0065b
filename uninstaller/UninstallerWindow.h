// The uninstaller's window: lists the driver's printers from the first tick of a 1 ms timer, lets
// the user tick the ones to delete, and removes them (and the driver, when every one goes) when
// "Uninstall" is pressed. The program ends when the window ends.
#pragma once

#include <string>
#include <vector>

#include "ui/Dialog.h"

namespace uninstaller {

class UninstallerWindow : public ui::Dialog {
 public:
  UninstallerWindow();

  bool OnInitDialog() override;
  void OnTimer(int timerId) override;

 private:
  // The first tick: the driver's printers into the list, or the driver's removal at once when it
  // has no printer left, or the end when neither is there.
  void ListPrinters();
  void OnCheckChanged(int index);
  void OnUninstall();
  // The removal of the ticked printers, and of the driver when they are all of its printers.
  void Uninstall();
  std::vector<std::string> TickedPrinters();

  std::vector<std::string> driverPrinters_;
};

}  // namespace uninstaller
