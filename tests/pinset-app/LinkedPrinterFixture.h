// A virtual printer at Pinset's default Ethernet address and a link opened to it, as the main
// window lends it to its dialogs; with the messages shown and the writes the printer received.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "link/PrinterLink.h"
#include "platform/sim/SimMessageBoxes.h"
#include "platform/sim/SimNetwork.h"
#include "platform/sim/SimReset.h"
#include "printer-sim/engine/SimPrinterPeer.h"
#include "printer-sim/engine/VirtualPrinter.h"

class LinkedPrinterTest : public ::testing::Test {
 protected:
  static constexpr const char* kIp = "192.168.1.100";

  void SetUp() override {
    sim::ResetAll();
    sim::Listen(kIp, 9100, SimPrinterFactory(printer));
    printerlink::PortSettings settings;
    settings.interfaceKind = static_cast<int32_t>(printerlink::LinkKind::Ethernet);
    settings.portName = kIp;
    settings.tcpPort = 9100;
    ASSERT_TRUE(link.Create(settings));
    ASSERT_TRUE(link.Open());
  }

  // Each write as the printer received it: when it came and how many bytes.
  std::vector<std::pair<uint32_t, size_t>> Writes() const {
    std::vector<std::pair<uint32_t, size_t>> writes;
    for (const TranscriptEntry& e : printer.Transcript()) writes.emplace_back(e.atMs, e.bytes.size());
    return writes;
  }
  static std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const sim::MessageBoxRecord& r : sim::MessageBoxes()) texts.push_back(r.text);
    return texts;
  }

  VirtualPrinter printer;
  printerlink::PrinterLink link;
};
