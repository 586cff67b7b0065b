// Serves the virtual printer on a serial device (a port, or one end of a pseudo-terminal pair),
// as the TCP server does on a socket: one line, one byte stream, until stopped.
#pragma once

#include <functional>
#include <string>

#include "printer-sim/engine/VirtualPrinter.h"
#include "printer-sim/server/OutputFiles.h"

// Opens `path` raw at `baud` (8 data bits, no parity, one stop bit, no handshake of its own);
// returns the descriptor, or -1 with the reason.
int OpenSerialLine(const std::string& path, int baud, std::string& why);
// Hands what arrives on `line` to the printer and writes its replies back until `stop` returns
// true. After 10 s of silence the stream ends as a closed connection does (a page without a cut
// ends; a command left incomplete is given up) and the line starts a new one.
void ServeSerialLine(int line, VirtualPrinter& printer, OutputFiles& files, const std::function<bool()>& stop);
