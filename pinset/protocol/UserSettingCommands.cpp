// The command bytes of the user setting protocol.
#include "pinset/protocol/UserSettingCommands.h"

#include "pinset/protocol/PinValue.h"

namespace pinset {

// Each fixed command is defined once here as a complete byte sequence, ready to send as it stands.
const Bytes kInitializePrinter = {0x1B, 0x40};
const Bytes kSelectPeripheral = {0x1B, 0x3D, 0x01};
const Bytes kDisableStatusBack = {0x1D, 0x61, 0x00};
const Bytes kTransmitPrinterId3 = {0x1D, 0x49, 0x03};
const Bytes kTransmitFirmware = {0x1D, 0x49, 0x41};
const Bytes kTransmitPrinterName = {0x1D, 0x49, 0x43};
const Bytes kTransmitFontLanguage = {0x1D, 0x49, 0x45};
// The two bytes after 0x45 are a length, low byte first, counting the bytes that follow: 3 here is
// the function byte plus the two letters, and 4 below covers the function byte plus three letters.
const Bytes kEnterUserSettingMode = {0x1D, 0x28, 0x45, 0x03, 0x00, 0x01, 0x49, 0x4E};
const Bytes kLeaveUserSettingMode = {0x1D, 0x28, 0x45, 0x04, 0x00, 0x02, 0x4F, 0x55, 0x54};
const Bytes kReadPowerSave = {0x08, 0x5E, 0x50, 0x31};
const Bytes kPrintCodePageTable = {0x08, 0x39, 0x02, 0x00};
const Bytes kPrintStatusSheet = {0x08, 0x39, 0x01, 0x00};
const Bytes kSelfTest = {0x1D, 0x28, 0x41, 0x02, 0x00, 0x01, 0x02};

// The length 0x0A is 10: the function byte, the switch number and eight pin characters; row[0] is
// never read.
Bytes SetMemorySwitch(uint8_t number, const std::array<int32_t, 9>& row) {
  Bytes command = {0x1D, 0x28, 0x45, 0x0A, 0x00, 0x03, number};
  // Pins go out from 8 down to 1, so row[8] becomes the first data byte.
  for (int pin = 8; pin >= 1; --pin) command.push_back(PinCharacter(row[pin]));
  return command;
}

// The length 2 covers the function byte and the switch number.
Bytes TransmitMemorySwitch(uint8_t number) { return {0x1D, 0x28, 0x45, 0x02, 0x00, 0x04, number}; }

Bytes WritePowerSave(const PowerSave& powerSave) {
  // The entrance time goes out as one raw byte, so callers must keep it within 0 to 255.
  return {0x08, 0x5E, 0x50, 0x30, static_cast<uint8_t>(powerSave.enabled ? 1 : 0), powerSave.entranceSeconds};
}

}  // namespace pinset
