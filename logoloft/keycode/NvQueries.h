// The questions the key-code and two-colour dialogs put to the printer over an NvChannel: the
// key codes in use, the remaining capacity and the two-colour firmware check.
#pragma once

#include <cstdint>

#include "logoloft/keycode/NvChannel.h"
#include "logoloft/keycode/NvReplies.h"

namespace logoloft {

enum class ReplyReads { Blocks, Bytes };

struct KeyCodeListAnswer {
  bool written = false;  // the two requests went out; nothing was read otherwise
  KeyCodeList list;
};
// On an open channel: ESC @ and the list request (written plainly, or paced by the download
// dialog), `settleMs` of sleep, then the reply collected with block or byte reads.
KeyCodeListAnswer ReadKeyCodeList(NvChannel& channel, bool paced, uint32_t settleMs, ReplyReads reads);

struct CapacityAnswer {
  bool opened = false;  // the channel opened; the capacity could not be asked otherwise
  uint32_t bytes = 0;   // 0 when a request could not be written or the reply was not recognised
};
// Opens the channel, writes ESC @ and the capacity request paced (a failure shows
// "Error : Data Write Error!"), reads the reply with block reads and closes.
CapacityAnswer ReadRemainingCapacity(NvChannel& channel);

// Opens the channel, writes the firmware query (plainly, or paced by the download dialog), reads the
// first reply byte and closes. An unsupported firmware shows "This F/W version is not
// supported!!!\n Please update printer F/W!!"; a query that cannot be written shows
// "ERROR: Failed to write data!"; a channel that does not open says nothing more.
bool CheckFirmware(NvChannel& channel, bool paced);

}  // namespace logoloft
