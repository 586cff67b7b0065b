// The printer link: owns one port object of the kind its settings call for and dispatches I/O to it.
#include "link/PrinterLink.h"

#include "link/LinkKindChoice.h"

namespace printerlink {

// The variant is read once here and stays fixed for the object's life.
PrinterLink::PrinterLink() : variant_(BuiltLinkVariant()) {}

PrinterLink::~PrinterLink() = default;

void PrinterLink::DestroyPort() {
  // Resetting runs each port's destructor. The LptPort and NetPort destructors close their device
  // or socket.
  comPort_.reset();
  lptPort_.reset();
  usbPort_.reset();
  netPort_.reset();
}

bool PrinterLink::Create(const PortSettings& settings) {
  // The old port object goes first, even when no kind fits, so a failed choice leaves HasPort
  // false.
  DestroyPort();
  const std::optional<LinkKindChoice> choice = ChooseLinkKind(variant_, settings);
  if (!choice) {
    return false;
  }
  kind_ = choice->kind;
  PortSettings portSettings = settings;
  // The chosen name replaces the record's, for example the USB device path that follows the model
  // token.
  portSettings.portName = choice->portName;
  switch (kind_) {
    case LinkKind::Serial:
      comPort_ = std::make_unique<ComPort>(variant_);
      return comPort_->SetUp(portSettings);
    case LinkKind::Parallel:
      lptPort_ = std::make_unique<LptPort>(variant_);
      return lptPort_->SetUp(portSettings);
    case LinkKind::Ethernet:
      netPort_ = std::make_unique<NetPort>();
      // Ethernet connects to the chosen name rather than settings.ipAddress, using the record's
      // TCP port.
      return netPort_->SetUp(choice->portName, settings.tcpPort);
    case LinkKind::USB:
      usbPort_ = std::make_unique<UsbPort>(variant_);
      return usbPort_->SetUp(portSettings);
  }
  // Reached only for a kind value outside the four enumerators.
  return false;
}

bool PrinterLink::Open() {
  // Create sets at most one pointer, so the first non-null one in this order is the port.
  if (comPort_) return comPort_->Open();
  if (lptPort_) return lptPort_->Open();
  if (usbPort_) return usbPort_->Open();
  if (netPort_) return netPort_->Open();
  return false;
}

int PrinterLink::Write(const uint8_t* data, uint32_t count) {
  if (comPort_) return comPort_->Write(data, count);
  if (lptPort_) return lptPort_->Write(data, count);
  if (usbPort_) return usbPort_->Write(data, count);
  if (netPort_) return netPort_->Write(data, count);
  return 0;
}

int PrinterLink::Read(uint8_t* buffer, uint32_t count, uint32_t timeoutMs) {
  if (comPort_) return comPort_->Read(buffer, count, timeoutMs);
  // The parallel port ignores timeoutMs. Its reads are bounded by the time-outs applied when it
  // opened.
  if (lptPort_) return lptPort_->Read(buffer, count);
  if (usbPort_) return usbPort_->Read(buffer, count);
  if (netPort_) return netPort_->Read(buffer, count, timeoutMs);
  return 0;
}

void PrinterLink::Close() {
  if (comPort_) comPort_->Close();
  if (lptPort_) lptPort_->Close();
  if (usbPort_) usbPort_->Close();
  if (netPort_) netPort_->Close();
  // Logoloft keeps the closed port object, so Open can run again without a new Create. Pinset
  // needs Create again.
  if (variant_ == LinkVariant::PinsetVariant) {
    DestroyPort();
  }
}

}  // namespace printerlink
