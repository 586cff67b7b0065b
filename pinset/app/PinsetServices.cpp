// Pinset's hooks of the main window, implemented.
#include "pinset/app/PinsetServices.h"

#include "link/UsbDiscovery.h"

namespace pinset {

std::vector<std::string> PinsetServices::UsbPrinters() { return printerlink::DiscoverPinsetUsbPrinters(); }

}  // namespace pinset
