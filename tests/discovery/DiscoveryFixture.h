// A simulated machine for port discovery: Logoloft's NV.inf, installed printers, and the registry
// keys of the local ports, the TCP/IP port monitor and the driver's custom settings.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "link/PrinterConfigKeys.h"
#include "platform/os/Registry.h"
#include "platform/sim/SimFiles.h"
#include "platform/sim/SimRegistry.h"
#include "platform/sim/SimReset.h"
#include "platform/sim/SimSpooler.h"

// Defined at namespace scope so that free helpers in the tests can read NV.inf without a fixture
// instance.
constexpr const char* kLogoloftInf = "C:\\P8\\NV.inf";

class DiscoveryTest : public ::testing::Test {
 protected:
  static constexpr const char* kInfPath = kLogoloftInf;

  // Every simulated store is cleared first, so tests that call SetUp again inside a loop start
  // each case from this same state.
  void SetUp() override {
    sim::ResetAll();
    sim::ResetRegistry();
    // The program file sits in the same folder as NV.inf.
    sim::SetModuleFileName("C:\\P8\\Logoloft.exe");
    // SUBDES names the model whose driver custom key is read; the USBPRINT value is the instance
    // that the USB scenes build under the Enum key.
    sim::PutTextFile(kInfPath,
                     "[COMMON]\r\nUSEPSP=1\r\nSUBDES=Wren-20XM\r\nUSBPRINT=QuillonWren-20XM7A3E\r\nPid=001d\r\n"
                     "[COMMUNICATION]\r\nINTERFACE=0\r\nPORTNAME=COM1\r\nBAUDRATE=19200\r\n");
  }

  static void AddPrinter(const std::string& name, const std::string& port) {
    sim::AddSpoolerPrinter({name, port, "Quillon P-8"});
  }
  static void PutPortsEntry(const std::string& port, const std::string& entry) {
    sim::PutRegistryString(printerlink::kPortsKey, port, entry);
  }
  // The DWORD is stored as four bytes, lowest first. For example, 9100 (0x238C) becomes {0x8C,
  // 0x23, 0, 0}.
  static void PutDword(const std::string& key, const std::string& name, uint32_t value) {
    sim::PutRegistryValue(key, name, {os::kRegDword, {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                                                      static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)}});
  }
  // A port of the standard TCP/IP port monitor.
  static void PutTcpIpPort(const std::string& port, uint32_t number, const std::string& address,
                           const std::string& hostName) {
    // Each port gets a subkey named after the port under the monitor's key; the port number,
    // address and host name are stored as separate values.
    const std::string key = std::string(printerlink::kTcpIpPortsKey) + "\\" + port;
    PutDword(key, "PortNumber", number);
    sim::PutRegistryString(key, "IPAddress", address);
    sim::PutRegistryString(key, "HostName", hostName);
  }
  static std::string CustomKey(const std::string& model) {
    // The model name sits between the vendor prefix and the tail, so each model has a key of its
    // own.
    return printerlink::kVendorKey + model + printerlink::kCustomKeyTail;
  }
  // "<missing>" stands in for a deleted file, so it cannot compare equal to the file's earlier
  // text.
  std::string InfText() const { return sim::FileText(kInfPath).value_or("<missing>"); }
};
