// The start of the Pinset program before its main window: the socket layer.
#pragma once

namespace pinset {

// Starts the socket layer; on failure shows "Soket Create Error! : %d, %d" with the socket
// layer's and the system's error codes in a "Warning" box and returns false. The program goes on
// either way.
bool StartSockets();

}  // namespace pinset
