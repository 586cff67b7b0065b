// libFuzzer target for the virtual printer's state file: any text is loaded or refused; what loads
// is written back to the same text again, and every stored item prints without a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "printer-sim/engine/PrinterEngine.h"
#include "printer-sim/engine/StateStore.h"

namespace {

// The command that prints each stored item, sent to a printer holding `state`.
void PrintEverything(const PrinterState& state) {
  PrinterEngine engine(PrinterOptions{});
  engine.ctx.state = state;
  std::vector<uint8_t> stream;
  for (size_t i = 1; i <= state.nvBitImages.size() && i < 256; ++i) {
    stream.insert(stream.end(), {0x1C, 0x70, static_cast<uint8_t>(i), 0x03});
  }
  for (size_t i = 1; i <= state.impactImages.size() && i < 256; ++i) {
    stream.insert(stream.end(), {0x1B, 0x67, static_cast<uint8_t>(i)});
  }
  for (const auto& entry : state.nvGraphics) {
    stream.insert(stream.end(), {0x1D, 0x28, 0x4C, 0x06, 0x00, 0x30, 0x45, static_cast<uint8_t>(entry.first[0]),
                                 static_cast<uint8_t>(entry.first[1]), 0x02, 0x02});
  }
  for (size_t i = 0; i < state.flashLogos.size() && i < 256; ++i) {
    stream.insert(stream.end(), {0x08, 0x5E, 0x4C, 0x04, 0x00, 0x45, static_cast<uint8_t>(i), 0x02, 0x02});
  }
  stream.insert(stream.end(), {0x08, 0x39, 0x01, 0x00, 0x1B, 0x69});  // the status sheet, then a cut
  engine.Receive(engine.mainStream, stream.data(), stream.size(), 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  PrinterState state;
  std::string why;
  if (!ParsePrinterState(in, state, &why)) {
    if (why.empty() || !state.nvBitImages.empty() || !state.nvGraphics.empty() || !state.flashLogos.empty()) std::abort();
    return 0;
  }
  std::ostringstream written;
  WritePrinterState(written, state);
  std::istringstream again(written.str());
  PrinterState reread;
  std::ostringstream rewritten;
  if (!ParsePrinterState(again, reread, &why)) std::abort();
  WritePrinterState(rewritten, reread);
  if (rewritten.str() != written.str()) std::abort();
  PrintEverything(state);
  return 0;
}
