// Starting the socket layer once per program, before any TCP printer is reached.
#pragma once

#include <string>

namespace printerlink {

// True when the socket layer started. Otherwise `failureText` is "Soket Create Error! : %d, %d"
// with the socket layer's and the system's error codes, for the caller to show its own way.
bool StartSocketLayer(std::string& failureText);

}  // namespace printerlink
