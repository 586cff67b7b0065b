// One of several connections a virtual printer serves at the same time. Each has its own byte
// stream and replies, so a command one host leaves incomplete holds up no other host; their
// commands print on the same paper and use the same NV memory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "printer-sim/engine/PrinterEngine.h"
#include "printer-sim/engine/VirtualPrinter.h"

class PrinterConnection {
 public:
  // `printer` must outlive the connection.
  PrinterConnection(VirtualPrinter& printer, uint32_t nowMs);
  // Ends the connection at the time its last bytes came, unless Disconnect ended it already.
  ~PrinterConnection();
  PrinterConnection(const PrinterConnection&) = delete;
  PrinterConnection& operator=(const PrinterConnection&) = delete;

  // As VirtualPrinter::Receive, TakeReply and LineDropped, for this connection.
  size_t Receive(const uint8_t* data, size_t count, uint32_t nowMs);
  bool TakeReply(uint32_t untilMs, PrinterReply& out);
  bool LineDropped() const { return stream_.lineDropped; }
  // When the earliest reply not taken yet becomes ready; false when there is none.
  bool NextReplyAt(uint32_t& atMs) const;
  // True when a command has waited kIncompleteCommandTimeoutMs for its next bytes: the host is
  // to be given up.
  bool CommandTimedOut(uint32_t nowMs) const { return IncompleteCommandTimedOut(stream_, nowMs); }
  void Disconnect(uint32_t nowMs);

 private:
  PrinterEngine& engine_;
  ConnectionStream stream_;
  bool open_ = true;
};
