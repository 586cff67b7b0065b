// The USB devices present, as port discovery matches them against the printer configuration: each
// with its position among the devices of the same product, its device path in upper case, the name
// "USB%03d" by list position, and its product and vendor ids.
#pragma once

#include <string>
#include <vector>

namespace printerlink {

struct UsbDeviceListEntry {
  int position = 0;        // 1 + the entries before it with the same product id
  std::string devicePath;  // a to z upper-cased
  std::string name;        // "USB001", "USB002", ... (no colon)
  std::string productId;   // four characters, e.g. "001F"
  std::string vendorId;    // four characters, e.g. "2F1A"
};

class UsbDeviceList {
 public:
  // Clears the list and lists every USB device interface that opens now; the number of entries.
  int Fill();
  // The device path of the entry at `position` (0-based); empty when there is none.
  std::string PathAt(int position) const;
  // Every entry's device path, in list order.
  std::vector<std::string> Paths() const;
  const std::vector<UsbDeviceListEntry>& Entries() const { return entries_; }

 private:
  std::vector<UsbDeviceListEntry> entries_;
};

}  // namespace printerlink
