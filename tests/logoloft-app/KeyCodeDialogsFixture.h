// The main window of a key-code or two-colour model with three logos, its dialogs opened through
// LogoloftServices, headless on the virtual clock against one virtual printer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logoloft/app/LogoloftServices.h"
#include "platform/sim/SimNetwork.h"
#include "printer-sim/engine/SimPrinterPeer.h"
#include "printer-sim/engine/VirtualPrinter.h"
#include "tests/logoloft-app/MainWindowFixture.h"

class KeyCodeDialogsTest : public MainWindowTest {
 protected:
  using Strings = std::vector<std::string>;

  // The communication settings of NV.inf that reach the printer over TCP.
  static Strings TcpSettings() {
    return {"INTERFACE=3", "PORTNAME=Ethernet", "IP1=192", "IP2=168", "IP3=0", "IP4=50", "PORT=9100"};
  }

  void SetUp() override {
    MainWindowTest::SetUp();
    printer = std::make_unique<VirtualPrinter>();
    sim::Listen("192.168.0.50", 9100, SimPrinterFactory(*printer));
  }

  // The window of a model of this type talking to the printer as `communication` says, with three
  // logos.
  void OpenWithThreeLogos(int modelType, const Strings& communication = TcpSettings()) {
    PutInf(modelType, 10, 256, 576, communication);
    PutBitmap("C:\\logos\\a.bmp", 64, 24);
    PutBitmap("C:\\logos\\b.bmp", 32, 40);
    PutBitmap("C:\\logos\\c.bmp", 48, 16);
    host.reset();
    window = std::make_unique<MainWindow>(real, kInfPath);
    host = std::make_unique<ui::HeadlessDialog>(*window);
    host->Start();
    OpenFiles({"C:\\logos\\a.bmp", "C:\\logos\\b.bmp", "C:\\logos\\c.bmp"});
  }

  // Presses `button` of the main window; `step` runs in the modal dialog it opens.
  void InDialog(int button, std::function<void(ui::HeadlessDialog&)> step) {
    host->Script().modalSteps.push_back(std::move(step));
    ASSERT_TRUE(host->Click(button));
  }

  LogoloftServices real{kInfPath, [] { return std::vector<FoundUsbPrinter>(); }, "",
                        DiscoverySources{printerlink::RegistryAccess(), nullptr}};
  std::unique_ptr<VirtualPrinter> printer;
};
