// What the virtual printer reports about itself and how it can be told to misbehave.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Misbehaviours a test (or the printer-sim command line) can switch on.
struct PrinterFaults {
  bool silent = false;           // never answer anything
  uint32_t replyDelayMs = 0;     // answers become ready this long after the command arrived
  size_t closeAfterBytes = 0;    // drop the line after this many bytes of one connection; 0: never
  bool refuseTwoColour = false;  // answer the two-colour firmware check (GS I 3) with a refusal
  size_t splitRepliesBytes = 0;  // send every answer in pieces of this many bytes; 0: whole
  uint32_t splitGapMs = 50;      // between two pieces of a split answer
  size_t strayBytes = 0;         // status bytes (14h) sent in front of every answer
  uint32_t identityDelayMs = 0;  // the identity answers (GS I) come this much later still
};

struct PrinterOptions {
  std::string modelName = "P-8";        // GS I 67 answer
  std::string firmwareText = "V1.00";   // GS I 65 answer
  int paperWidthDots = 576;             // width of every printed page
  int paperLengthDots = 8192;           // longest page, about 1 m at 8 dots per mm
  std::string stateDir;                 // NV memory kept here across restarts; empty: memory only
  PrinterFaults faults;
};
