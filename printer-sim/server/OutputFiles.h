// What printer-sim leaves on disk: numbered PNG printouts in DIR/prints/ and DIR/transcript.log.
#pragma once

#include <string>
#include <vector>

#include "printer-sim/engine/VirtualPrinter.h"

class OutputFiles {
 public:
  explicit OutputFiles(const std::string& dir);
  // Writes the pages and transcript chunks of `printer` not written yet, and says how many the
  // printer no longer held when they were to be written.
  void WriteNew(const VirtualPrinter& printer);

 private:
  std::string printsDir_;
  std::string transcriptPath_;
  int nextNumber_ = 1;
  uint64_t pagesWritten_ = 0;   // number of the next page to write
  uint64_t chunksWritten_ = 0;  // number of the next transcript chunk to write
};
