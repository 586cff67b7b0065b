// The virtual printer's byte-stream interpreter.
#include "printer-sim/engine/PrinterEngine.h"

#include <algorithm>
#include <cstdio>

#include "printer-sim/engine/StateStore.h"

namespace {

// What is kept of the printer's life: the latest log lines, received chunks and pages. A server
// writes them out as they come; the windows only bound what a long session holds.
constexpr size_t kKeptLogLines = 1000;
// Each window holds entries up to a total cost, counted by the functions below.
constexpr size_t kKeptTranscriptBytes = 16u * 1024u * 1024u;
constexpr size_t kKeptPageBytes = 64u * 1024u * 1024u;
// What a received chunk costs beyond its bytes.
constexpr size_t kChunkOverhead = 64;

// Log lines cost one each, chunks cost their bytes plus kChunkOverhead, and pages cost their pixel
// storage.
size_t OneLine(const std::string&) { return 1; }
size_t ChunkCost(const TranscriptEntry& entry) { return entry.bytes.size() + kChunkOverhead; }
size_t PageCost(const Bitmap& page) { return page.pixels.size() * sizeof(ColourRef); }

// Families are tried in this order and the first to claim a command wins. NV graphics comes first
// so that a host's one-byte ACK, NAK or CAN reaches a pending key-code list, identity takes every
// DLE command, and text is tried last.
const CommandFamily kFamilies[] = {
    ExecuteNvGraphicsCommand, ExecuteLogoCommand,     ExecuteFlashLogoCommand,
    ExecuteSettingCommand,    ExecuteIdentityCommand, ExecuteTextCommand,
};

constexpr size_t kBytesShown = 8;
// What a printer with automatic status back sends between answers: its first status byte.
constexpr uint8_t kStrayStatusByte = 0x14;

// The first bytes of `total` in hexadecimal, and the count: "1B 40 ...(12 bytes)".
std::string Describe(const uint8_t* bytes, uint64_t total) {
  std::string text;
  char hex[4];
  for (uint64_t i = 0; i < total && i < kBytesShown; ++i) {
    std::snprintf(hex, sizeof hex, "%02X ", bytes[i]);
    text += hex;
  }
  return text + (total > kBytesShown ? "..." : "") + "(" + std::to_string(total) + " bytes)";
}

}  // namespace

bool IncompleteCommandTimedOut(const ConnectionStream& stream, uint32_t nowMs) {
  // Only a command still waiting for bytes can time out; an empty buffer never does.
  return !stream.pending.empty() && nowMs - stream.lastByteMs >= kIncompleteCommandTimeoutMs;
}

PrinterEngine::PrinterEngine(const PrinterOptions& options)
    : ctx(options),
      transcript(kKeptTranscriptBytes, ChunkCost),
      pages(kKeptPageBytes, PageCost),
      log(kKeptLogLines, OneLine) {
  if (!options.stateDir.empty()) {
    std::string why;
    // A failed load is logged only when it gives a reason.
    if (!LoadPrinterState(options.stateDir, ctx.state, &why) && !why.empty()) AddLog(why);
  }
}

void PrinterEngine::Connect(ConnectionStream& stream, uint32_t nowMs) {
  // A stream that connects again is first closed out, so its leftovers are logged and its results
  // collected; then its counters restart.
  Disconnect(stream, nowMs);
  open_.insert(&stream);
  stream.lineDropped = false;
  stream.received = 0;
  stream.lastByteMs = nowMs;
}

void PrinterEngine::Disconnect(ConnectionStream& stream, uint32_t nowMs) {
  open_.erase(&stream);
  EndSkippedRun(stream.skipped);
  if (!stream.pending.empty()) {
    AddLog("connection ended inside a command, dropped " + Describe(stream.pending.data(), stream.pending.size()));
    stream.pending.clear();
  }
  // The key-code list lives in the shared context, so any disconnect cancels it.
  ctx.keyCodeBlocksLeft.clear();
  // What was printed without a cut comes out as a page of its own, once no one else is printing.
  if (open_.empty() && ctx.page.PageStarted()) ctx.page.Cut();
  CollectResults(stream, nowMs);
}

size_t PrinterEngine::Receive(ConnectionStream& stream, const uint8_t* data, size_t count, uint32_t nowMs) {
  if (stream.lineDropped) return 0;
  size_t taken = count;
  const size_t limit = ctx.options.faults.closeAfterBytes;
  // closeAfterBytes 0 means no limit. With a limit of 100, 90 bytes received and 20 arriving, 10
  // are taken and the line drops; reaching the limit exactly also drops it, and later calls take
  // nothing.
  if (limit > 0 && stream.received + count >= limit) {
    taken = limit - stream.received;
    stream.lineDropped = true;
  }
  stream.received += taken;
  if (taken > 0) {
    stream.lastByteMs = nowMs;
    transcript.Add(TranscriptEntry{nowMs, std::vector<uint8_t>(data, data + taken)});
    stream.pending.insert(stream.pending.end(), data, data + taken);
    Interpret(stream, nowMs);
  }
  if (stream.lineDropped) AddLog("line dropped after " + std::to_string(stream.received) + " bytes");
  return taken;
}

void PrinterEngine::Interpret(ConnectionStream& stream, uint32_t nowMs) {
  const std::vector<uint8_t>& pending = stream.pending;
  size_t at = 0;
  while (at < pending.size()) {
    const Frame frame = FrameCommand(pending.data() + at, pending.size() - at);
    // Each complete or invalid frame is consumed; NeedMore leaves the rest pending for the next
    // Receive.
    if (frame.status == FrameStatus::NeedMore) break;
    if (frame.status == FrameStatus::Invalid) {
      Skip(stream.skipped, pending.data() + at, frame);
    } else {
      // A valid command closes any run of skipped bytes, so each run is logged once, before the
      // command's own effects.
      EndSkippedRun(stream.skipped);
      Execute(pending.data() + at, frame.length);
    }
    at += frame.length;
  }
  // Consumed bytes are erased once, after the loop, because the frames point into pending.
  stream.pending.erase(stream.pending.begin(), stream.pending.begin() + static_cast<std::ptrdiff_t>(at));
  CollectResults(stream, nowMs);
}

void PrinterEngine::Execute(const uint8_t* cmd, size_t count) {
  for (CommandFamily family : kFamilies) {
    if (family(ctx, cmd, count)) return;
  }
  // A command that no family claims is logged and dropped.
  AddLog("ignored " + Describe(cmd, count) + ": not supported");
}

void PrinterEngine::Skip(SkippedRun& run, const uint8_t* bytes, const Frame& frame) {
  // The first frame's reason names the run, and a later, different reason only marks it mixed.
  // Only the first 8 bytes are kept, while length counts all of them.
  if (run.length == 0) {
    run.why = frame.why;
  } else if (frame.why != run.why) {
    run.mixed = true;
  }
  for (size_t i = 0; i < frame.length && run.first.size() < kBytesShown; ++i) run.first.push_back(bytes[i]);
  run.length += frame.length;
}

void PrinterEngine::EndSkippedRun(SkippedRun& run) {
  if (run.length == 0) return;
  AddLog("skipped " + Describe(run.first.data(), run.length) + ": " + run.why +
         (run.mixed ? ", and other bytes that form no command" : ""));
  run = SkippedRun{};
}

void PrinterEngine::CollectResults(ConnectionStream& stream, uint32_t nowMs) {
  for (std::string& line : ctx.log) AddLog(std::move(line));
  ctx.log.clear();
  const PrinterFaults& faults = ctx.options.faults;
  // The context's replies join the queue of the stream passed in, unless silent drops them; each
  // is ready at now plus the general reply delay plus its own extra delay.
  for (EngineContext::Answer& answer : ctx.replies) {
    if (!faults.silent) QueueAnswer(stream, nowMs + faults.replyDelayMs + answer.extraDelayMs, answer.bytes);
  }
  ctx.replies.clear();
  for (int ends = ctx.page.TakePaperEnds(); ends > 0; --ends) {
    AddLog("page reached the paper length of " + std::to_string(ctx.page.Length()) +
           " dots; what followed until the cut was not printed");
  }
  for (Bitmap& page : ctx.page.TakePages()) pages.Add(std::move(page));
  // NV memory is saved at most once per call, however many commands changed it.
  if (ctx.stateChanged) {
    ctx.stateChanged = false;
    std::string why;
    if (!ctx.options.stateDir.empty() && !SavePrinterState(ctx.options.stateDir, ctx.state, &why)) {
      AddLog(why);
    }
  }
}

void PrinterEngine::QueueAnswer(ConnectionStream& stream, uint32_t readyAtMs, std::vector<uint8_t> bytes) {
  const PrinterFaults& faults = ctx.options.faults;
  // Stray status bytes go before the answer and count toward the split. With a split of 2, a gap
  // of 10 ms and ready at 100, five bytes go out as 2, 2 and 1 bytes at 100, 110 and 120.
  if (faults.strayBytes > 0) bytes.insert(bytes.begin(), faults.strayBytes, kStrayStatusByte);
  const size_t piece = faults.splitRepliesBytes > 0 ? faults.splitRepliesBytes : bytes.size();
  for (size_t at = 0; at < bytes.size(); at += piece, readyAtMs += faults.splitGapMs) {
    const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(at);
    const auto to = bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), at + piece));
    stream.replies.push_back(PrinterReply{readyAtMs, std::vector<uint8_t>(from, to)});
  }
}

bool PrinterEngine::TakeReply(ConnectionStream& stream, uint32_t untilMs, PrinterReply& out) {
  // Only the front reply is looked at, so one that is not yet ready holds back any queued after
  // it.
  if (stream.replies.empty() || stream.replies.front().readyAtMs > untilMs) return false;
  out = std::move(stream.replies.front());
  stream.replies.pop_front();
  return true;
}

void PrinterEngine::AddLog(std::string line) { log.Add(std::move(line)); }
