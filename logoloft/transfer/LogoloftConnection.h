// The connection of one Logoloft action: the dialog's NetPort for TCP, its PrinterLink otherwise.
#pragma once

#include <cstdint>

#include "link/NetPort.h"
#include "link/PrinterLink.h"
#include "logoloft/transfer/PrinterTarget.h"
#include "logoloft/transfer/TransferMessages.h"

namespace logoloft {

// How most Logoloft dialogs word a port that cannot be opened.
constexpr const char* kOpenPortFailedText = "Error : Openport failed!";

// Holds both ports; closes whichever it opened when it is closed or destroyed.
class LogoloftConnection {
 public:
  LogoloftConnection() = default;
  ~LogoloftConnection();
  LogoloftConnection(const LogoloftConnection&) = delete;
  LogoloftConnection& operator=(const LogoloftConnection&) = delete;

  // Closes what is open, then connects the NetPort or creates and opens the link. A connection
  // that fails goes to `messages`; a link that cannot be opened shows `openFailedText` there,
  // unless it is null.
  bool Open(const PrinterTarget& target, const char* openFailedText,
            TransferMessages& messages);
  bool IsOpen() const { return opened_ != Opened::None; }

  // The bytes written: the NetPort sends the whole buffer at once (all or 0), the link writes as
  // its port does. 0 when nothing is open, `data` is null or `count` 0.
  int Write(const uint8_t* data, uint32_t count);
  // The bytes received, at most `count`, waiting at most `timeoutMs` for the first one: one receive
  // on the NetPort, one read of the link. 0 when nothing came or nothing is open.
  int Read(uint8_t* buffer, uint32_t count, uint32_t timeoutMs);

  void Close();

 private:
  enum class Opened { None, Net, Link };

  printerlink::NetPort netPort_;
  printerlink::PrinterLink link_;
  Opened opened_ = Opened::None;
};

}  // namespace logoloft
