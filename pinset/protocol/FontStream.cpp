// The font image on its way to the printer, chunk by chunk.
#include "pinset/protocol/FontStream.h"

#include <algorithm>

#include "platform/os/Clock.h"

namespace pinset {

// Clamps to Remaining() so next_ never passes the end of the image. A zero or negative link result
// counts as nothing taken, and a larger one is capped at count.
size_t FontStream::Write(printerlink::PrinterLink& link, size_t count) {
  count = std::min(count, Remaining());
  if (count == 0) return 0;
  const int written = link.Write(image_.data() + next_, static_cast<uint32_t>(count));
  const size_t taken = written > 0 ? std::min(static_cast<size_t>(written), count) : 0;
  next_ += taken;
  return taken;
}

void FontStream::WriteFirst(printerlink::PrinterLink& link) { Write(link, kFirstWrite); }

FontStream::Tick FontStream::WriteNext(printerlink::PrinterLink& link) {
  ++chunkCounter_;
  // Example: a 5000-byte image has 4936 bytes left after the first 64. The first tick sends 4096
  // and waits 10 ms; the next finds 840 left and sends them as the last write.
  if (Remaining() <= kChunk) {
    const size_t rest = Remaining();
    const size_t taken = Write(link, rest);
    if (taken == 0) return Tick::kLastFailed;
    return taken == rest ? Tick::kLastSent : Tick::kChunkSent;
  }
  const size_t taken = Write(link, kChunk);
  os::Sleep(kChunkWaitMs);
  return taken == 0 ? Tick::kChunkFailed : Tick::kChunkSent;
}

}  // namespace pinset
