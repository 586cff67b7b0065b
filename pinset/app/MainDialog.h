// Pinset's main window (dialog 102): the interface and communication settings, the connection
// check, the self test and the way into the status dialog and the command test editor. It owns the
// program's one printer link and lends it to those dialogs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "link/LinkKind.h"
#include "link/PortSettings.h"
#include "link/PrinterLink.h"
#include "pinset/app/MainDialogServices.h"
#include "ui/Dialog.h"
#include "ui/controls/ListBoxControl.h"

namespace pinset {

// The address the IP field shows until the user or port discovery gives another.
constexpr std::array<uint8_t, 4> kDefaultPrinterAddress = {192, 168, 1, 100};
constexpr int kDefaultTcpPort = 9100;

class MainDialog : public ui::Dialog {
 public:
  explicit MainDialog(MainDialogServices& services);

  bool OnInitDialog() override;
  void OnSysCommand(int command) override;
  void OnDestroy() override;

  bool Connected() const { return connected_; }
  printerlink::LinkKind InterfaceKind() const { return kind_; }

 private:
  // Handlers.
  void OnSerial();
  void OnParallel();
  void OnUsb();
  void OnEthernet();
  void OnSettingChanged();
  void OnCheckCommunication();
  void OnSelfTest();
  void OnRunManager();
  void OnCommandTestEditor();

  // The connection.
  printerlink::PortSettings SettingsFromWindow();
  void Disconnect();
  void ShowConnected(bool connected);

  // The lists (MainDialogLists.cpp).
  void FillFixedLists();
  void FillLists(printerlink::LinkKind kind);
  void FillSerialLists();
  void SelectSerialDefaults();
  void PreselectDiscovered();
  void ShowInterfaceRadio();
  void ShowAddressText(const std::string& dotted);
  void SetTcpPortField(int port);
  static void SelectByPrefix(ui::ListBoxControl& list, const std::string& prefix);
  static void SelectText(ui::ListBoxControl& list, const std::string& text);

  void Warn(const char* text);
  void Inform(const char* text);

  MainDialogServices& services_;
  printerlink::PrinterLink link_;
  bool connected_ = false;
  printerlink::LinkKind kind_ = printerlink::LinkKind::Serial;
  // The remembered port: from port discovery when a printer was named on the command line, else
  // what the radios last set (only the port name; the address of Ethernet comes from the field).
  DiscoveredPort remembered_;
  bool startedWithPrinter_ = false;
};

}  // namespace pinset
