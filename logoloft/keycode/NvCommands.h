// The command bytes of the key-code NV graphics family (GS ( L) and of the two-colour flash logo
// family (08 5E), as the management and download dialogs send them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "logoloft/encoders/Bytes.h"
#include "logoloft/encoders/RasterLogo.h"

namespace logoloft {

// ESC @.
Bytes InitializeCommand();
// GS ( L fn 64 "KC": the key codes in use.
Bytes KeyCodeListRequest();
// GS ( L fn 51: the remaining NV graphics capacity.
Bytes RemainingCapacityRequest();
// GS ( L fn 66: delete the NV graphic under `code`.
Bytes DeleteKeyCodeCommand(KeyCode code);
// GS ( L fn 65 "CLR": delete every NV graphic.
Bytes DeleteAllKeyCodesCommand();
// GS ( L fn 69: print the NV graphic under `code` at scale 1 x 1.
Bytes PrintKeyCodeCommand(KeyCode code);
// ESC @, ESC = 1, GS a 0, GS I 3: the two-colour flash models' firmware query, sent as one write.
Bytes FirmwareQuery();
// The first byte of a firmware reply that takes the two-colour flash commands.
constexpr uint8_t kSupportedFirmware = 0x63;

// The highest logo number of the two-colour flash models (numbers 0 to 77).
constexpr int kLastFlashLogo = 77;
// 08 5E 4C fn 41: delete every flash logo.
Bytes FlashDeleteAllCommand();
// 08 5E 4C fn 45: print flash logo `n` at scale 1 x 1.
Bytes FlashPrintCommand(uint8_t n);
// 08 5E 37 L0 L1 L2 L3 43 N: the download header in front of `count` blocks of `blockBytes`
// bytes in all; L counts the 43h, the count byte and the blocks. Nothing when the count does not
// fit its byte or the length its four.
EncodedBytes FlashDownloadHeader(size_t count, size_t blockBytes);

// A key code typed or chosen by the user: its first two characters, 00h for a missing one.
KeyCode KeyCodeOfText(const std::string& text);

}  // namespace logoloft
