// A simulated Pinset: the main window in the headless host, a virtual printer on COM1, LPT1 and
// the window's default Ethernet address, and a recording stand-in for the dialogs and services
// that the window hands work to.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pinset/app/MainDialog.h"
#include "pinset/app/PinsetIds.h"
#include "platform/os/MessageBox.h"
#include "platform/sim/SimDevices.h"
#include "platform/sim/SimMessageBoxes.h"
#include "platform/sim/SimNetwork.h"
#include "platform/sim/SimReset.h"
#include "printer-sim/engine/SimPrinterPeer.h"
#include "printer-sim/engine/VirtualPrinter.h"
#include "ui/headless/HeadlessDialog.h"

using namespace pinset;

struct RecordingServices : MainDialogServices {
  std::vector<std::string> calls;
  std::vector<std::string> usbPrinters;
  std::optional<DiscoveredPort> discovered;
  bool managerEndsWithOk = false;

  bool RunManager(ui::DialogHost&, printerlink::PrinterLink& link, printerlink::LinkKind kind) override {
    calls.push_back("manager " + std::to_string(static_cast<int>(kind)) + (link.HasPort() ? " open" : " closed"));
    return managerEndsWithOk;
  }
  void RunCommandTestEditor(ui::DialogHost&, printerlink::PrinterLink& link, printerlink::LinkKind kind) override {
    calls.push_back("editor " + std::to_string(static_cast<int>(kind)) + (link.HasPort() ? " open" : " closed"));
  }
  std::vector<std::string> UsbPrinters() override { return usbPrinters; }
  std::optional<DiscoveredPort> DiscoverPort() override { return discovered; }
  void MovePrintersAside(const std::string& port) override { calls.push_back("move " + port); }
  void GivePrintersBack() override { calls.push_back("give back"); }
};

class MainDialogTest : public ::testing::Test {
 protected:
  static constexpr const char* kDefaultIp = "192.168.1.100";

  void SetUp() override {
    sim::ResetAll();
    sim::AddComPort("COM1", SimPrinterFactory(printer));
    sim::AddParallelPort("LPT1", SimPrinterFactory(printer));
    sim::Listen(kDefaultIp, 9100, SimPrinterFactory(printer));
  }
  void TearDown() override {
    if (host) {
      EXPECT_TRUE(host->UnknownIds().empty()) << "the window used an id its description lacks";
    }
    host.reset();
    window.reset();
  }

  void Open() {
    host.reset();  // the window goes before the dialog class it runs
    window.reset();
    window = std::make_unique<MainDialog>(services);
    host = std::make_unique<ui::HeadlessDialog>(*window);
    host->Start();
  }
  // Opens the window and connects it over its default serial settings.
  void OpenConnected() {
    Open();
    ASSERT_TRUE(host->Click(kIdcCheckCommunication));
    ASSERT_TRUE(window->Connected());
  }

  const ui::HeadlessControl& Control(int id) const { return host->Control(id); }
  std::string CurrentText(int list) const {
    const ui::HeadlessControl& c = Control(list);
    return c.currentItem < 0 ? std::string() : c.items[static_cast<size_t>(c.currentItem)];
  }
  bool Enabled(int id) const { return Control(id).enabled; }
  // The three buttons that need a connection, and "Check Communication".
  void ExpectConnectedButtons(bool connected) const {
    EXPECT_EQ(Enabled(kIdcSelfTest), connected);
    EXPECT_EQ(Enabled(kIdcRunManager), connected);
    EXPECT_EQ(Enabled(kIdcCommandTestEditor), connected);
    EXPECT_EQ(Enabled(kIdcCheckCommunication), !connected);
    EXPECT_EQ(window->Connected(), connected);
  }
  static std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const sim::MessageBoxRecord& r : sim::MessageBoxes()) texts.push_back(r.text);
    return texts;
  }
  std::vector<uint8_t> Wire() const { return printer.ReceivedBytes(); }

 public:
  // The scenes of table-driven tests set its faults.
  VirtualPrinter printer;

 protected:
  RecordingServices services;
  std::unique_ptr<MainDialog> window;
  std::unique_ptr<ui::HeadlessDialog> host;
};
