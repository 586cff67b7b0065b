// The actions of the key-code list dialog on the printer's NV graphics: list, remove one or all,
// print one, all or a typed key code. Each opens the channel, does its exchange, closes it and
// reports what went wrong with the dialog's texts.
#pragma once

#include <string>
#include <vector>

#include "logoloft/keycode/NvChannel.h"
#include "logoloft/keycode/NvReplies.h"

namespace logoloft {

enum class AddressListOutcome { NotOpened, WriteFailed, NotAccepted, Empty, Listed };
struct AddressList {
  AddressListOutcome outcome = AddressListOutcome::NotOpened;
  std::vector<std::string> codes;
};

class KeyCodeManager {
 public:
  KeyCodeManager(NvTarget target, TransferMessages& messages) : channel_(std::move(target), messages) {}

  // "Get Address List": 1000 ms after the request, block reads over USB, byte reads otherwise.
  AddressList GetAddressList();
  // "Remove" of one key code (its first two characters).
  bool Remove(const std::string& code);
  // "Remove All".
  bool RemoveAll();
  // "Print" of one listed key code.
  bool Print(const std::string& code);
  // "Print All": every code in turn, stopping at the first that cannot be sent.
  bool PrintAll(const std::vector<std::string>& codes);
  // The custom "Print" of the typed text.
  bool PrintCustom(const std::string& text);

 private:
  // Opens the channel, sends `bytes`, closes; `failedText` when the write fails.
  bool SendOne(const Bytes& bytes, const char* failedText);
  bool OpenOrSay();

  NvChannel channel_;
};

// The message of a management dialog whose channel did not open.
constexpr const char* kCommunicationErrorText = "ERROR: Communication Error!";
constexpr const char* kFailedToWriteText = "ERROR: Failed to write data!";

}  // namespace logoloft
