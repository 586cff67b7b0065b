// The virtual printer's public face over its interpreter.
#include "printer-sim/engine/VirtualPrinter.h"

#include "printer-sim/engine/PrinterEngine.h"

// The engine is held through a pointer so the header only needs a forward declaration of
// PrinterEngine; the options are handed on to it whole.
VirtualPrinter::VirtualPrinter(PrinterOptions options)
    : engine_(std::make_unique<PrinterEngine>(options)) {}
// Defaulted here, where PrinterEngine is a complete type, because the unique_ptr must see the full
// type to delete the engine.
VirtualPrinter::~VirtualPrinter() = default;

// Both calls work on engine_->mainStream, the one stream this object drives itself; streams of
// other connections are separate and do not pass through here.
void VirtualPrinter::Connect(uint32_t nowMs) { engine_->Connect(engine_->mainStream, nowMs); }
void VirtualPrinter::Disconnect(uint32_t nowMs) { engine_->Disconnect(engine_->mainStream, nowMs); }

size_t VirtualPrinter::Receive(const uint8_t* data, size_t count, uint32_t nowMs) {
  return engine_->Receive(engine_->mainStream, data, count, nowMs);
}
// Forwards to the pointer overload; an empty vector passes a count of 0.
size_t VirtualPrinter::Receive(const std::vector<uint8_t>& bytes, uint32_t nowMs) {
  return Receive(bytes.data(), bytes.size(), nowMs);
}
// Reports only the main stream's flag; a line dropped on another connection does not show here.
bool VirtualPrinter::LineDropped() const { return engine_->mainStream.lineDropped; }

bool VirtualPrinter::TakeReply(uint32_t untilMs, PrinterReply& out) {
  return PrinterEngine::TakeReply(engine_->mainStream, untilMs, out);
}

// Copies the queued replies into a new vector and leaves the queue as it is, so calling this
// consumes nothing.
std::vector<PrinterReply> VirtualPrinter::PendingReplies() const {
  const auto& replies = engine_->mainStream.replies;
  return std::vector<PrinterReply>(replies.begin(), replies.end());
}

std::vector<uint8_t> VirtualPrinter::TakeReplyBytes(uint32_t untilMs) {
  std::vector<uint8_t> bytes;
  PrinterReply reply;
  while (TakeReply(untilMs, reply)) bytes.insert(bytes.end(), reply.bytes.begin(), reply.bytes.end());
  return bytes;
}

// A mutable reference into the options the engine holds, so a caller can change the faults after
// construction without building a new printer.
PrinterFaults& VirtualPrinter::Faults() { return engine_->ctx.options.faults; }
const PrinterOptions& VirtualPrinter::Options() const { return engine_->ctx.options; }

const PrinterState& VirtualPrinter::State() const { return engine_->ctx.state; }

std::vector<std::string> VirtualPrinter::KeyCodes() const {
  std::vector<std::string> codes;
  for (const auto& entry : engine_->ctx.state.nvGraphics) codes.push_back(entry.first);
  return codes;
}

uint32_t VirtualPrinter::RemainingCapacity() const { return RemainingNvGraphicsCapacity(engine_->ctx.state); }
bool VirtualPrinter::InUserSettingMode() const { return engine_->ctx.userSettingMode; }

const RecentHistory<TranscriptEntry>& VirtualPrinter::Transcript() const { return engine_->transcript; }

std::vector<uint8_t> VirtualPrinter::ReceivedBytes() const {
  std::vector<uint8_t> bytes;
  // Joins only the chunks the history still holds; chunks it has already dropped are missing from
  // the result.
  for (const TranscriptEntry& entry : engine_->transcript) bytes.insert(bytes.end(), entry.bytes.begin(), entry.bytes.end());
  return bytes;
}

const RecentHistory<Bitmap>& VirtualPrinter::Pages() const { return engine_->pages; }
int VirtualPrinter::Cuts() const { return engine_->ctx.cuts; }
int VirtualPrinter::DrawerPulses() const { return engine_->ctx.drawerPulses; }
const RecentHistory<std::string>& VirtualPrinter::Log() const { return engine_->log; }
