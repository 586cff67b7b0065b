// A simulated status dialog: the virtual printer on COM1 and on an Ethernet address, Pinset's link
// opened to it as the main window lends it, and the status dialog in the headless host with
// recording stand-ins for the status files.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "link/PrinterLink.h"
#include "pinset/app/MainDialog.h"
#include "pinset/app/PinsetIds.h"
#include "pinset/app/PinsetServices.h"
#include "pinset/app/PrinterStatusDialog.h"
#include "pinset/app/StatusDialogIds.h"
#include "pinset/files/StatusFile.h"
#include "pinset/protocol/SettingPins.h"
#include "platform/sim/SimDevices.h"
#include "platform/sim/SimMessageBoxes.h"
#include "platform/sim/SimNetwork.h"
#include "platform/sim/SimReset.h"
#include "printer-sim/engine/SimPrinterPeer.h"
#include "printer-sim/engine/VirtualPrinter.h"
#include "ui/headless/HeadlessDialog.h"

using namespace pinset;

// Status files as the dialog would get them; the font download is the base class's.
struct RecordingStatusServices : StatusDialogServices {
  std::vector<StatusRecord> saved;
  // What the next "Load Status" reads; nothing: the user cancels.
  std::optional<StatusRecord> fileToLoad;

  void SaveStatus(ui::DialogHost&, const StatusRecord& record) override { saved.push_back(record); }
  bool LoadStatus(ui::DialogHost&, StatusRecord& record) override {
    if (!fileToLoad) return false;
    ApplyLoadedStatus(record, *fileToLoad);
    return true;
  }
};

class StatusDialogTest : public ::testing::Test {
 protected:
  static constexpr const char* kPrinterIp = "127.0.0.1";

  void SetUp() override {
    sim::ResetAll();
    sim::AddComPort("COM1", SimPrinterFactory(printer));
    sim::Listen(kPrinterIp, 9100, SimPrinterFactory(printer));
  }
  void TearDown() override {
    if (host) {
      EXPECT_TRUE(host->UnknownIds().empty()) << "the dialog used an id its description lacks";
      for (int tab : {kMemorySwitchTab, kPrinterSettingTab}) {
        EXPECT_TRUE(Page(tab).UnknownIds().empty()) << "page " << tab << " used an id its description lacks";
      }
    }
    host.reset();
    dialog.reset();
    link.Close();
  }

  // The link as the main window lends it, and the dialog opened over it (timer 18 not yet run).
  void Open(printerlink::LinkKind kind = printerlink::LinkKind::Ethernet) {
    printerlink::PortSettings settings;
    settings.interfaceKind = static_cast<int32_t>(kind);
    settings.portName = kind == printerlink::LinkKind::Ethernet ? kPrinterIp : "COM1";
    settings.tcpPort = 9100;
    settings.rxBufferSize = 8149;
    settings.timeouts = {10, 10, 10, 0, 0};
    ASSERT_TRUE(link.Create(settings));
    ASSERT_TRUE(link.Open());
    dialog = std::make_unique<PrinterStatusDialog>(link, kind, *dialogServices);
    host = std::make_unique<ui::HeadlessDialog>(*dialog);
    host->Start();
  }
  // Opened, with its first connection made.
  void OpenConnected(printerlink::LinkKind kind = printerlink::LinkKind::Ethernet) {
    Open(kind);
    host->AdvanceClock(kFirstConnectionMs);
    ASSERT_TRUE(host->IsOpen());
  }
  // Opened and the printer's settings read.
  void OpenAndGet(printerlink::LinkKind kind = printerlink::LinkKind::Ethernet) {
    OpenConnected(kind);
    ASSERT_TRUE(host->Click(kIdcGetStatus));
  }

  ui::HeadlessDialog& Page(int tab) { return host->Page(kIdcSettingsTab, tab); }
  const ui::HeadlessControl& OnPage(int tab, int id) { return Page(tab).Control(id); }
  std::string Current(int tab, int list) {
    const ui::HeadlessControl& c = OnPage(tab, list);
    return c.currentItem < 0 ? std::string() : c.items[static_cast<size_t>(c.currentItem)];
  }

  // The names of the dialog's buttons that are enabled, in the template's order.
  std::vector<std::string> EnabledButtons() const {
    std::vector<std::string> names;
    for (int id : {kIdcPrintStatus, kIdcPrintCodepage, kIdcGetStatus, kIdcSetStatus, kIdcSaveStatus, kIdcLoadStatus,
                   kIdcInitializeStatus, kIdcStatusExit}) {
      if (host->Control(id).enabled) names.push_back(host->Control(id).entry.text);
    }
    return names;
  }
  static std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const sim::MessageBoxRecord& r : sim::MessageBoxes()) texts.push_back(r.text);
    return texts;
  }
  std::vector<uint8_t> Wire() const { return printer.ReceivedBytes(); }
  // The printer's memory switches as it keeps them: switch number, pin 8 first.
  std::string Switch(int number) const { return SwitchPins(printer.State(), number); }

  VirtualPrinter printer;
  printerlink::PrinterLink link;
  RecordingStatusServices services;
  // What the dialog is given: `services` unless a test gives another before opening.
  StatusDialogServices* dialogServices = &services;
  std::unique_ptr<PrinterStatusDialog> dialog;
  std::unique_ptr<ui::HeadlessDialog> host;
};

// All eight buttons, in the template's order.
inline const std::vector<std::string> kAllButtons = {"Print Status", "Print Codepage", "Get Status",
                                                     "Set Status",   "Save Status",    "Load Status",
                                                     "Initialize Status", "Exit"};

// The main window's "Run Manager" through Pinset's own services.
class RunManagerTest : public StatusDialogTest {
 protected:
  void OpenMainConnected() {
    window = std::make_unique<MainDialog>(pinsetServices);
    mainHost = std::make_unique<ui::HeadlessDialog>(*window);
    mainHost->Start();
    ASSERT_TRUE(mainHost->Click(kIdcCheckCommunication));
    ASSERT_TRUE(window->Connected());
  }
  void TearDown() override {
    mainHost.reset();
    window.reset();
    StatusDialogTest::TearDown();
  }
  PinsetServices pinsetServices{""};  // started without a printer name
  std::unique_ptr<MainDialog> window;
  std::unique_ptr<ui::HeadlessDialog> mainHost;
};
