// The command bytes of the user setting protocol: identity queries, user setting mode, memory
// switches, power save, printouts and the self test.
#pragma once

#include <cstdint>
#include <vector>

#include "pinset/protocol/StatusRecord.h"

namespace pinset {

using Bytes = std::vector<uint8_t>;

extern const Bytes kInitializePrinter;       // ESC @
extern const Bytes kSelectPeripheral;        // ESC = 1
extern const Bytes kDisableStatusBack;       // GS a 0
extern const Bytes kTransmitPrinterId3;      // GS I 3
extern const Bytes kTransmitFirmware;        // GS I 65
extern const Bytes kTransmitPrinterName;     // GS I 67
extern const Bytes kTransmitFontLanguage;    // GS I 69
extern const Bytes kEnterUserSettingMode;    // GS ( E function 1 "IN"
extern const Bytes kLeaveUserSettingMode;    // GS ( E function 2 "OUT"
extern const Bytes kReadPowerSave;
extern const Bytes kPrintCodePageTable;
extern const Bytes kPrintStatusSheet;
extern const Bytes kSelfTest;                // GS ( A n = 1, m = 2

// GS ( E function 3 for switch `number`: d1 carries pin 8, d8 pin 1.
Bytes SetMemorySwitch(uint8_t number, const std::array<int32_t, 9>& row);
// GS ( E function 4 for switch `number`.
Bytes TransmitMemorySwitch(uint8_t number);
Bytes WritePowerSave(const PowerSave& powerSave);

}  // namespace pinset
