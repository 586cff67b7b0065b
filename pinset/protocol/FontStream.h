// The font image on its way to the printer: a first write of 64 bytes, then one write per tick of
// 4096 bytes (with a 10 ms wait after each) until 4096 or fewer remain, which go in one last
// write. The caller paces the ticks (a window timer, or a loop on the host).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "link/PrinterLink.h"

namespace pinset {

class FontStream {
 public:
  static constexpr size_t kFirstWrite = 64;
  static constexpr size_t kChunk = 4096;
  static constexpr uint32_t kChunkWaitMs = 10;

  explicit FontStream(std::vector<uint8_t> image) : image_(std::move(image)) {}

  // The first 64 bytes; advances by what the link took.
  void WriteFirst(printerlink::PrinterLink& link);

  enum class Tick {
    kChunkSent,     // a 4096-byte chunk went (or part of it): tick again
    kChunkFailed,   // the link took nothing of a 4096-byte chunk
    kLastSent,      // the rest went whole: the image is sent
    kLastFailed,    // the link took nothing of the rest
  };
  // One tick: adds one to the chunk counter and writes as above. A last write that the link took
  // only in part advances like a chunk and reports kChunkSent, so the rest goes on the next tick.
  Tick WriteNext(printerlink::PrinterLink& link);

  // Every fourth chunk moves the progress bar.
  bool StepsProgress() const { return chunkCounter_ % 4 == 0; }
  size_t Sent() const { return next_; }
  size_t Remaining() const { return image_.size() - next_; }
  size_t Size() const { return image_.size(); }

 private:
  size_t Write(printerlink::PrinterLink& link, size_t count);

  std::vector<uint8_t> image_;
  size_t next_ = 0;
  int chunkCounter_ = 1;
};

}  // namespace pinset
