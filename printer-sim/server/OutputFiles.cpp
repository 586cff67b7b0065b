// Printouts as print-NNNN.png, numbered on from what the folder already holds, and the transcript
// as one line per received chunk: arrival time in ms, then the bytes in hexadecimal.
#include "printer-sim/server/OutputFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/png/PngFile.h"

namespace {

// Returns one past the highest number found: print-0007.png and print-0012.png give 13. A missing
// folder sets `error` and yields no entries, so the result is 1. Only the number after "print-"
// decides a match.
int NextFreeNumber(const std::string& dir) {
  int next = 1;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    const std::string name = entry.path().filename().string();
    int number = 0;
    if (std::sscanf(name.c_str(), "print-%d.png", &number) == 1 && number >= next) next = number + 1;
  }
  return next;
}

// Moves `next` past the entries `history` dropped before they were written, saying so.
template <typename T>
void SkipDropped(const RecentHistory<T>& history, uint64_t& next, const char* what) {
  // Entry numbers run without gaps, so with `next` at 3 and FirstNumber at 5 it reports 2 dropped
  // and moves `next` to 5.
  if (next >= history.FirstNumber()) return;
  std::cerr << (history.FirstNumber() - next) << " " << what << " were dropped before they could be written\n";
  next = history.FirstNumber();
}

}  // namespace

OutputFiles::OutputFiles(const std::string& dir)
    : printsDir_((std::filesystem::path(dir) / "prints").string()),
      transcriptPath_((std::filesystem::path(dir) / "transcript.log").string()) {
  // Errors creating the folder are ignored here; each failed write is reported later, per file.
  std::error_code error;
  std::filesystem::create_directories(printsDir_, error);
  nextNumber_ = NextFreeNumber(printsDir_);
}

void OutputFiles::WriteNew(const VirtualPrinter& printer) {
  const auto& pages = printer.Pages();
  SkipDropped(pages, pagesWritten_, "printouts");
  for (; pagesWritten_ < pages.EndNumber(); ++pagesWritten_) {
    char name[32];
    // nextNumber_ advances even when the write fails, so a number is never reused; %04d pads to
    // four digits and grows past 9999.
    std::snprintf(name, sizeof name, "print-%04d.png", nextNumber_++);
    const std::string path = (std::filesystem::path(printsDir_) / name).string();
    std::string why;
    if (WritePngFile(path, pages.ByNumber(pagesWritten_), &why)) {
      std::cerr << "printed " << path << "\n";
    } else {
      std::cerr << "cannot write " << path << ": " << why << "\n";
    }
  }
  const auto& transcript = printer.Transcript();
  SkipDropped(transcript, chunksWritten_, "received chunks");
  // Returning here means the transcript file is not even opened when no chunk is new.
  if (chunksWritten_ == transcript.EndNumber()) return;
  // Append mode keeps the lines of earlier runs in the same file.
  std::ofstream out(transcriptPath_, std::ios::app);
  for (; chunksWritten_ < transcript.EndNumber(); ++chunksWritten_) {
    const TranscriptEntry& entry = transcript.ByNumber(chunksWritten_);
    out << entry.atMs;
    char hex[4];
    for (uint8_t b : entry.bytes) {
      // Each byte takes a space and two hex digits, which with the terminating NUL exactly fills
      // `hex`.
      std::snprintf(hex, sizeof hex, " %02X", b);
      out << hex;
    }
    out << '\n';
  }
}
