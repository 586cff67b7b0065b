// A connection of its own to the virtual printer.
#include "printer-sim/engine/PrinterConnection.h"

// Registers this connection's stream with the engine shared by all connections from the start.
PrinterConnection::PrinterConnection(VirtualPrinter& printer, uint32_t nowMs) : engine_(*printer.engine_) {
  engine_.Connect(stream_, nowMs);
}

PrinterConnection::~PrinterConnection() {
  // Uses the time of the last received byte as the end time.
  if (open_) engine_.Disconnect(stream_, stream_.lastByteMs);
}

size_t PrinterConnection::Receive(const uint8_t* data, size_t count, uint32_t nowMs) {
  // Once disconnected, no bytes are taken and 0 is returned.
  return open_ ? engine_.Receive(stream_, data, count, nowMs) : 0;
}

bool PrinterConnection::TakeReply(uint32_t untilMs, PrinterReply& out) {
  return PrinterEngine::TakeReply(stream_, untilMs, out);
}

bool PrinterConnection::NextReplyAt(uint32_t& atMs) const {
  if (stream_.replies.empty()) return false;
  atMs = stream_.replies.front().readyAtMs;
  return true;
}

void PrinterConnection::Disconnect(uint32_t nowMs) {
  // A second call does nothing, and the destructor then skips the engine.
  if (!open_) return;
  open_ = false;
  engine_.Disconnect(stream_, nowMs);
}
