// libFuzzer target for the virtual printer's command interpreter: any byte stream, in any
// chunking, is interpreted or skipped without a crash, and the printer answers a status query after.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "printer-sim/engine/VirtualPrinter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // Short paper: a page at the full length costs milliseconds to clear under the sanitizers, and
  // the limit is reached the same way.
  PrinterOptions options;
  options.paperLengthDots = 1024;
  VirtualPrinter printer(options);
  printer.Connect(0);
  // The first byte picks the chunk size, so commands are also cut across chunks.
  const size_t chunk = 1 + data[0] % 64;
  uint32_t now = 0;
  for (size_t at = 1; at < size; at += chunk, now += 10) {
    printer.Receive(data + at, size - at < chunk ? size - at : chunk, now);
  }
  printer.Disconnect(now);
  printer.Connect(now);
  const uint8_t status[] = {0x10, 0x04, 0x01};
  printer.Receive(status, sizeof status, now);
  // A silent printer answers nothing; any other answers the status query at once.
  const std::vector<uint8_t> reply = printer.TakeReplyBytes(now);
  if (!printer.Options().faults.silent && (reply.empty() || reply.back() != 0x12)) std::abort();
  return 0;
}
