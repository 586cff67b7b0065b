// Serves the virtual printer on a real TCP port, one connection at a time, until stopped.
#pragma once

#include <functional>
#include <string>

#include "printer-sim/engine/VirtualPrinter.h"
#include "printer-sim/server/OutputFiles.h"

// Binds and listens; returns the socket and sets `port` to the port bound (the one the system chose
// when it was 0), or returns -1 with the reason.
int OpenListener(const std::string& host, int& port, std::string& why);
// Accepts and serves connections on `listener` until `stop` returns true.
void ServeConnections(int listener, VirtualPrinter& printer, OutputFiles& files, const std::function<bool()>& stop);
