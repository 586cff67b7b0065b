// The serial port's line settings per variant: the DCB fields it sets, the handshake line that must
// be up before it reports the port open, and the time-outs it fixes at every open.
#pragma once

#include <cstdint>

#include "link/LinkVariant.h"
#include "link/PortSettings.h"
#include "platform/os/Comm.h"

namespace printerlink {

// Replacing whatever the settings record carried, in both variants: a write ends after 3000 ms
// plus 5 ms per byte, a read after 100 ms plus 10 ms per byte or 10 ms after the last byte.
constexpr os::CommTimeouts kComFixedTimeouts{10, 10, 100, 5, 3000};

// Writes the fields the port owns into `dcb` (read from the device first, so the others keep the
// driver's values). False when the Logoloft handshake pair `hwFlow` is neither 0 nor 1.
bool FillComDcb(LinkVariant variant, const PortSettings& settings, os::Dcb& dcb);

// The modem status bit that must be set: DSR for Pinset and for Logoloft's DTR/DSR pair (hwFlow 0),
// CTS for Logoloft's RTS/CTS pair (hwFlow 1).
uint32_t RequiredHandshakeLine(LinkVariant variant, int32_t hwFlow);

}  // namespace printerlink
