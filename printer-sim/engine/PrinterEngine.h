// The virtual printer's byte-stream interpreter: resumes commands across chunks, hands each
// complete command to its family, times the replies and keeps the NV memory saved. Each connection
// has its own stream; all of them print on the same paper and share the same memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "platform/bitmap/Bitmap.h"
#include "printer-sim/engine/CommandFraming.h"
#include "printer-sim/engine/EngineContext.h"
#include "printer-sim/engine/RecentHistory.h"
#include "printer-sim/engine/Transcript.h"

// Bytes skipped one after another, however many chunks they came in, logged as one line when a
// command or the end of the connection ends the run.
struct SkippedRun {
  uint64_t length = 0;
  std::vector<uint8_t> first;  // the first few bytes, to show
  std::string why;
  bool mixed = false;  // skipped for more than one reason
};

// One connection's byte stream: what it sent that is not a whole command yet, and its answers.
struct ConnectionStream {
  std::vector<uint8_t> pending;
  SkippedRun skipped;
  std::deque<PrinterReply> replies;
  bool lineDropped = false;
  size_t received = 0;      // bytes of this connection, for the close-after fault
  uint32_t lastByteMs = 0;  // when bytes last arrived
};

// How long an incomplete command may wait for its next bytes before its connection is given up:
// longer than the pause a host makes after an FS q header.
constexpr uint32_t kIncompleteCommandTimeoutMs = 10000;
bool IncompleteCommandTimedOut(const ConnectionStream& stream, uint32_t nowMs);

class PrinterEngine {
 public:
  explicit PrinterEngine(const PrinterOptions& options);

  // Connect starts a fresh stream (dropping what it held unfinished); Disconnect ends it, and when
  // no other stream is open, ends the page that no cut ended.
  void Connect(ConnectionStream& stream, uint32_t nowMs);
  void Disconnect(ConnectionStream& stream, uint32_t nowMs);
  size_t Receive(ConnectionStream& stream, const uint8_t* data, size_t count, uint32_t nowMs);
  static bool TakeReply(ConnectionStream& stream, uint32_t untilMs, PrinterReply& out);

  EngineContext ctx;
  ConnectionStream mainStream;  // the stream of the printer's own Connect and Receive
  RecentHistory<TranscriptEntry> transcript;
  RecentHistory<Bitmap> pages;
  RecentHistory<std::string> log;

 private:
  void Interpret(ConnectionStream& stream, uint32_t nowMs);
  void Execute(const uint8_t* cmd, size_t count);
  void Skip(SkippedRun& run, const uint8_t* bytes, const Frame& frame);
  void EndSkippedRun(SkippedRun& run);
  void CollectResults(ConnectionStream& stream, uint32_t nowMs);
  // Queues one answer, with the stray bytes and in the pieces the faults ask for.
  void QueueAnswer(ConnectionStream& stream, uint32_t readyAtMs, std::vector<uint8_t> bytes);
  void AddLog(std::string line);

  std::set<const ConnectionStream*> open_;
};
