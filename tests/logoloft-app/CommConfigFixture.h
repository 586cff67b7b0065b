// The communication configuration dialog on its own in the headless host, over a simulated NV.inf
// of three models, with a stand-in for USB discovery that finds the printers a test puts there.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "logoloft/app/CommConfigDialog.h"
#include "logoloft/app/LogoloftIds.h"
#include "logoloft/catalogue/ProfileReader.h"
#include "platform/sim/SimFiles.h"
#include "platform/sim/SimMessageBoxes.h"
#include "platform/sim/SimReset.h"
#include "ui/headless/HeadlessDialog.h"

using namespace logoloft;

class CommConfigTest : public ::testing::Test {
 protected:
  static constexpr const char* kInfPath = "C:\\P8\\NV.inf";

  void SetUp() override {
    sim::ResetAll();
    sim::SetModuleFileName("C:\\P8\\Logoloft.exe");
  }
  void TearDown() override {
    if (host) {
      EXPECT_TRUE(host->UnknownIds().empty()) << "the dialog used an id its description lacks";
    }
  }

  // NV.inf: P-8 offers all four interfaces and has the widths 576, 512, 420 (default 576); Wren-15
  // offers Serial and USB (mask 5) and has no width list (default 420); Wren-NE offers Ethernet only.
  // `communication` is the COMMUNICATION section, one key a line.
  static std::string Inf(const std::vector<std::string>& communication, const std::string& model = "P-8",
                         int receiptWidth = 512) {
    std::string text = "[COMMON]\r\nDESCRIPTION=P-8 NV Logo Utility\r\nVERSION=1.02\r\nModelName=" + model +
                       "\r\nModelType=1\r\nRECEIPTWIDTH=" + std::to_string(receiptWidth) +
                       "\r\nMEMORYSIZE=256\r\nDOWNMAX=10\r\nHWFLOW=0\r\n"
                       "[PRINTERLIST]\r\n"
                       "PRINTER01=P-8,015,001,576,010,256,0,1\r\n"
                       "PRINTER02=Wren-15,005,002,420,050,384,1\r\n"
                       "PRINTER03=Wren-NE,008,004,576,010,128,1,0\r\n"
                       "[P-8]\r\nRECLINEWIDTH01=576\r\nRECLINEWIDTH02=512\r\nRECLINEWIDTH03=420\r\n"
                       "[COMMUNICATION]\r\n";
    for (const std::string& line : communication) text += line + "\r\n";
    return text;
  }

  static std::vector<std::string> SerialSaved() {
    return {"INTERFACE=0", "PORTNAME=COM3", "BAUDRATE=57600", "DATABITS=8", "PARITY=EVEN", "STOPBITS=1.5",
            "FLOWCONTROL=1", "USBPORT=NONE", "IP1=10", "IP2=1", "IP3=2", "IP4=3", "PORT=9101"};
  }

  // Writes NV.inf and opens the dialog over it.
  void Open(const std::string& inf) {
    sim::PutTextFile(kInfPath, inf);
    Open();
  }
  void Open() {
    host.reset();
    dialog = std::make_unique<CommConfigDialog>(kInfPath, [this] {
      ++discoveries;
      return usbPresent;
    });
    host = std::make_unique<ui::HeadlessDialog>(*dialog);
    host->Start();
  }

  // Chooses the entry `text` of drop-down list `id`, as the user would.
  void Choose(int id, const std::string& text) {
    const std::vector<std::string>& items = host->Control(id).items;
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i] == text) {
        ASSERT_TRUE(host->SelectItem(id, static_cast<int>(i))) << id << " " << text;
        return;
      }
    }
    FAIL() << "list " << id << " has no entry " << text;
  }
  std::string Current(int id) const {
    const ui::HeadlessControl& c = host->Control(id);
    return c.currentItem < 0 ? "<none>" : c.items[c.currentItem];
  }
  bool Visible(int id) const { return host->Control(id).visible; }

  static std::string Key(const char* section, const char* key) { return ReadProfileText(section, key, kInfPath); }
  static std::string InfText() { return sim::FileText(kInfPath).value_or("<missing>"); }
  static std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const sim::MessageBoxRecord& r : sim::MessageBoxes()) texts.push_back(r.text);
    return texts;
  }

  std::vector<FoundUsbPrinter> usbPresent;
  int discoveries = 0;
  std::unique_ptr<CommConfigDialog> dialog;
  std::unique_ptr<ui::HeadlessDialog> host;
};
