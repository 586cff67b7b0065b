// printer-sim [--help] [--listen HOST:PORT | --serial PATH [--baud N]] [--state DIR] [--model NAME] [--silent]
//             [--reply-delay MS] [--close-after N] [--refuse-two-colour] [--firmware TEXT]
//             [--split-replies N] [--stray-bytes N] [--identity-delay MS]
#include "printer-sim/server/CommandLine.h"

#include <cstdlib>

// Written to stdout for --help, and to stderr after the reason when parsing fails.
const char kUsage[] =
    "usage: printer-sim [--listen 127.0.0.1:9100 | --serial PATH [--baud N]] [--state DIR]\n"
    "                   [--model NAME] [--silent]\n"
    "                   [--reply-delay MS] [--close-after N] [--refuse-two-colour] [--firmware TEXT]\n"
    "                   [--split-replies N] [--stray-bytes N] [--identity-delay MS]\n"
    "\n"
    "A virtual receipt printer on a TCP port. It serves up to 8 connections at once and refuses\n"
    "more; a connection whose command stays incomplete for 10 s is closed.\n"
    "\n"
    "  --listen HOST:PORT   address to listen on (default 127.0.0.1:9100); port 0 takes a free\n"
    "                       port, and the line \"listening on HOST:PORT\" names the one taken\n"
    "  --serial PATH        serve on this serial device instead (a port, or one end of a\n"
    "                       pseudo-terminal pair), raw, 8 data bits, no parity, 1 stop bit;\n"
    "                       the line \"serving on PATH\" says when it is ready\n"
    "  --baud N             speed of the serial device (default 19200)\n"
    "  --state DIR          keep the NV memory in DIR/nvstate.txt, and write the printouts\n"
    "                       (DIR/prints/print-NNNN.png) and DIR/transcript.log there; without it\n"
    "                       the NV memory lasts only as long as the program, and printouts and\n"
    "                       transcript go to the current folder\n"
    "  --model NAME         model name it reports (default P-8)\n"
    "  --firmware TEXT      firmware version it reports (default V1.00)\n"
    "  --silent             never answer\n"
    "  --reply-delay MS     answer this many milliseconds late\n"
    "  --close-after N      drop the line after N bytes of a connection\n"
    "  --refuse-two-colour  answer the two-colour firmware check with a refusal\n"
    "  --split-replies N    send every answer in pieces of N bytes, 50 ms apart\n"
    "  --stray-bytes N      send N status bytes (14h) in front of every answer\n"
    "  --identity-delay MS  answer the identity queries (GS I) this many milliseconds later still\n"
    "  --help, -h           print this and exit\n"
    "\n"
    "It ends on SIGINT or SIGTERM, and when the program that started it ends.\n";

namespace {

// Accepts only 1 to 10 decimal digits, so no sign, space or hex prefix reaches strtoul; leading
// zeros are fine ("007" gives 7), and "65536" against a max of 65535 fails.
bool ParseNumber(const std::string& text, unsigned long max, unsigned long& value) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 10) return false;
  value = std::strtoul(text.c_str(), nullptr, 10);
  return value <= max;
}

bool ParseListen(const std::string& text, ServerOptions& options) {
  const size_t colon = text.rfind(':');
  unsigned long port = 0;
  if (colon == std::string::npos || colon == 0 || !ParseNumber(text.substr(colon + 1), 65535, port)) return false;
  // The host is not checked here; OpenListener refuses it later if it is not an IPv4 address.
  options.host = text.substr(0, colon);
  options.port = static_cast<int>(port);
  return true;
}

}  // namespace

// Arguments are taken in order and a repeated option overwrites the earlier value. The first error
// stops parsing with `why` set and leaves `options` partly filled. --help returns at once, so
// arguments after it are never checked.
bool ParseCommandLine(int argc, char** argv, ServerOptions& options, std::string& why) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    unsigned long number = 0;
    if (arg == "--help" || arg == "-h") {
      options.helpRequested = true;
      return true;
    } else if (arg == "--silent") {
      options.printer.faults.silent = true;
    } else if (arg == "--refuse-two-colour") {
      options.printer.faults.refuseTwoColour = true;
    } else if (!hasValue && (arg == "--listen" || arg == "--state" || arg == "--model" ||
                             arg == "--reply-delay" || arg == "--close-after" || arg == "--firmware" ||
                             arg == "--split-replies" || arg == "--stray-bytes" || arg == "--identity-delay" ||
                             arg == "--serial" || arg == "--baud")) {
      why = arg + " needs a value";
      return false;
    } else if (arg == "--listen") {
      // The next argument is taken as the value whatever it looks like, so "--listen --silent" is
      // read as an address and fails.
      if (!ParseListen(argv[++i], options)) {
        why = "--listen takes HOST:PORT";
        return false;
      }
    } else if (arg == "--serial") {
      options.serialPath = argv[++i];
    } else if (arg == "--baud") {
      // Any speed from 1 to 4000000 passes here; OpenSerialLine later accepts only the rates it
      // maps, so 12345 fails there.
      if (!ParseNumber(argv[++i], 4000000ul, number) || number == 0) {
        why = "--baud takes a speed in bit/s";
        return false;
      }
      options.baud = static_cast<int>(number);
    } else if (arg == "--state") {
      // One directory serves both the output files and the printer's NV state.
      options.outputDir = argv[++i];
      options.printer.stateDir = options.outputDir;
    } else if (arg == "--model") {
      options.printer.modelName = argv[++i];
    } else if (arg == "--firmware") {
      options.printer.firmwareText = argv[++i];
    } else if (arg == "--reply-delay") {
      if (!ParseNumber(argv[++i], 86400000ul, number)) {
        why = "--reply-delay takes milliseconds";
        return false;
      }
      options.printer.faults.replyDelayMs = static_cast<uint32_t>(number);
    } else if (arg == "--close-after") {
      // Zero is refused, and the limit of 0xFFFFFFFF keeps the count within 32 bits.
      if (!ParseNumber(argv[++i], 0xFFFFFFFFul, number) || number == 0) {
        why = "--close-after takes a byte count above 0";
        return false;
      }
      options.printer.faults.closeAfterBytes = number;
    } else if (arg == "--split-replies" || arg == "--stray-bytes") {
      // Both options share the 1 to 65535 range, so a single branch parses them and the
      // conditional picks the field to set.
      if (!ParseNumber(argv[++i], 65535ul, number) || number == 0) {
        why = arg + " takes a byte count from 1 to 65535";
        return false;
      }
      (arg == "--split-replies" ? options.printer.faults.splitRepliesBytes : options.printer.faults.strayBytes) = number;
    } else if (arg == "--identity-delay") {
      if (!ParseNumber(argv[++i], 86400000ul, number)) {
        why = "--identity-delay takes milliseconds";
        return false;
      }
      options.printer.faults.identityDelayMs = static_cast<uint32_t>(number);
    } else {
      // Anything not matched above lands here, including a stray value with no option before it.
      why = "unknown argument " + arg;
      return false;
    }
  }
  return true;
}
