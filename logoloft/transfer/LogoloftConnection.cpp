// The connection of one Logoloft action: the dialog's NetPort for TCP, its PrinterLink otherwise.
#include "logoloft/transfer/LogoloftConnection.h"

#include <climits>

#include "platform/os/MessageBox.h"

namespace logoloft {

// Destroying the connection closes whichever port is open.
LogoloftConnection::~LogoloftConnection() { Close(); }

bool LogoloftConnection::Open(const PrinterTarget& target, const char* openFailedText,
                              TransferMessages& messages) {
  // Closing first means a reopened connection never leaves the other port open.
  Close();
  if (target.UsesNetPort()) {
    netPort_.SetUp(target.ipAddress, target.tcpPort);
    const printerlink::NetPortFailure failure = netPort_.Connect();
    // On failure, opened_ stays None, and the failure kind and code go to ConnectFailed.
    if (failure != printerlink::NetPortFailure::None) {
      messages.ConnectFailed(target, failure, netPort_.FailureCode());
      return false;
    }
    opened_ = Opened::Net;
    return true;
  }
  // A link that Create refuses has no port to open, so Open fails for it as well.
  link_.Create(target.settings);
  // When the open fails, opened_ stays None, so Write and Read return 0.
  if (!link_.Open()) {
    if (openFailedText != nullptr) messages.Show(openFailedText, os::kMbOk);
    return false;
  }
  opened_ = Opened::Link;
  return true;
}

int LogoloftConnection::Write(const uint8_t* data, uint32_t count) {
  if (data == nullptr || count == 0) return 0;
  switch (opened_) {
    case Opened::Net:
      // A count above INT_MAX could not be reported as an int result, so it writes nothing.
      if (count > INT_MAX) return 0;
      return netPort_.SendInPieces(data, count, count, 0) ? static_cast<int>(count) : 0;
    case Opened::Link:
      // The link's own count is returned as it comes, so it may be short of count.
      return link_.Write(data, count);
    case Opened::None:
      break;
  }
  return 0;
}

int LogoloftConnection::Read(uint8_t* buffer, uint32_t count, uint32_t timeoutMs) {
  if (buffer == nullptr || count == 0) return 0;
  int received = 0;
  if (opened_ == Opened::Net) received = netPort_.Read(buffer, count, timeoutMs);
  if (opened_ == Opened::Link) received = link_.Read(buffer, count, timeoutMs);
  // Negative results from either port become 0, so callers only ever see counts.
  return received > 0 ? received : 0;
}

void LogoloftConnection::Close() {
  if (opened_ == Opened::Net) netPort_.Close();
  if (opened_ == Opened::Link) link_.Close();
  // opened_ is reset on every call, so Close can be called again or before any Open.
  opened_ = Opened::None;
}

}  // namespace logoloft
