// The serial port's line settings per variant.
#include "link/ComLineSettings.h"

namespace printerlink {

bool FillComDcb(LinkVariant variant, const PortSettings& settings, os::Dcb& dcb) {
  dcb.BaudRate = static_cast<uint32_t>(settings.baudRate);
  dcb.ByteSize = static_cast<uint8_t>(settings.dataBits);
  dcb.Parity = static_cast<uint8_t>(settings.parity);
  dcb.StopBits = static_cast<uint8_t>(settings.stopBits);
  dcb.fParity = settings.parity != 0;
  dcb.fDsrSensitivity = false;
  dcb.fTXContinueOnXoff = false;
  dcb.fNull = false;
  if (variant == LinkVariant::PinsetVariant) {
    // CTS and DSR output handshaking always on, DTR and RTS held on; Xon/Xoff for every choice
    // but "Hardware", "None" included.
    dcb.fOutxCtsFlow = true;
    dcb.fOutxDsrFlow = true;
    dcb.fDtrControl = os::kDtrControlEnable;
    dcb.fRtsControl = os::kRtsControlEnable;
    dcb.fOutX = dcb.fInX = settings.flowControl != 0;
    return true;
  }
  // Logoloft: the printer model's handshake pair, with Xon/Xoff on top when the user chose it.
  if (settings.hwFlow != 0 && settings.hwFlow != 1) return false;
  const bool rtsCts = settings.hwFlow == 1;
  dcb.fOutxCtsFlow = rtsCts;
  dcb.fOutxDsrFlow = !rtsCts;
  dcb.fDtrControl = rtsCts ? os::kDtrControlDisable : os::kDtrControlHandshake;
  dcb.fRtsControl = rtsCts ? os::kRtsControlHandshake : os::kRtsControlDisable;
  dcb.fOutX = dcb.fInX = settings.flowControl == 1;
  return true;
}

uint32_t RequiredHandshakeLine(LinkVariant variant, int32_t hwFlow) {
  return variant == LinkVariant::LogoloftVariant && hwFlow == 1 ? os::kMsCtsOn : os::kMsDsrOn;
}

}  // namespace printerlink
