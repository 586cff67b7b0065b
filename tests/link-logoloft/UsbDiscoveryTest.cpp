// USB discovery on the simulated machine: Logoloft's vendor filter and "USB%03d:" names, Pinset's
// model tokens, the passes over interface numbers, and the USB device list of port discovery.
#include <gtest/gtest.h>

#include "link/RegistryAccess.h"
#include "link/UsbDeviceList.h"
#include "link/UsbDiscovery.h"
#include "platform/os/DeviceIo.h"
#include "platform/sim/SimReset.h"
#include "platform/sim/SimSystem.h"
#include "tests/fixtures/UsbScene.h"

namespace {

using printerlink::UsbDeviceEntry;

// kP8, k20Xm, k22Xm and kMakerOther share one vendor token and differ in product. kPartner and
// kMouse carry other vendors, and kUpperVendor writes the shared vendor token in upper case.
const std::string kP8 = UsbPath("2f1a", "001f", "5&1&0&1");
const std::string k20Xm = UsbPath("2f1a", "001d", "5&1&0&2");
const std::string k22Xm = UsbPath("2f1a", "001e", "5&1&0&3");
const std::string kMakerOther = UsbPath("2f1a", "0042", "5&1&0&4");
const std::string kPartner = UsbPath("46b2", "0101", "5&1&0&5");
const std::string kMouse = UsbPath("046d", "c077", "5&1&0&6");
const std::string kUpperVendor = "\\\\?\\USB#VID_2F1A&PID_001F#7#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";

// The name and path are joined with no separator, so a Logoloft entry compares equal to "USB001:"
// + path.
std::vector<std::string> Names(const std::vector<UsbDeviceEntry>& entries) {
  std::vector<std::string> names;
  for (const UsbDeviceEntry& e : entries) names.push_back(e.name + e.devicePath);
  return names;
}

struct DiscoveryCase {
  const char* name;
  std::vector<std::string> plugged;
  std::vector<std::string> logoloft;  // names and paths, in the order found
  // Pinset results as the model token, a colon, then the device path.
  std::vector<std::string> pinset;
};

// Logoloft takes the maker's and the partner vendor's devices of any product, numbering them
// USB001, USB002 in plug order. Pinset takes only the maker's known products and prefixes their
// model token. A vendor token in upper case matches neither.
TEST(UsbDiscoveryTest, EachProgramListsThePrintersItAccepts) {
  const DiscoveryCase cases[] = {
      {"nothing plugged in", {}, {}, {}},
      {"one P-8", {kP8}, {"USB001:" + kP8}, {"P-8:" + kP8}},
      {"two of the maker's printers", {k22Xm, k20Xm}, {"USB001:" + k22Xm, "USB002:" + k20Xm},
       {"22XM:" + k22Xm, "20XM:" + k20Xm}},
      {"another vendor's device", {kMouse}, {}, {}},
      {"a partner vendor (Logoloft only) and a mouse", {kPartner, kMouse, kP8}, {"USB001:" + kPartner, "USB002:" + kP8},
       {"P-8:" + kP8}},
      {"the maker's device of another product", {kMakerOther}, {"USB001:" + kMakerOther}, {}},
      {"a vendor token in upper case", {kUpperVendor}, {}, {}},
  };
  for (const DiscoveryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from an empty machine, so devices plugged in earlier cases are gone.
    sim::ResetAll();
    for (const std::string& path : c.plugged) PlugUsbDevice(path);
    EXPECT_EQ(Names(printerlink::DiscoverLogoloftUsbPrinters([](const std::string&) {})), c.logoloft);
    EXPECT_EQ(printerlink::DiscoverPinsetUsbPrinters([](const std::string&) {}), c.pinset);
  }
}

TEST(UsbDiscoveryTest, APrinterHeldByAnotherProgramIsSkippedWithItsTraceLines) {
  sim::ResetAll();
  PlugUsbDevice(kP8);
  PlugUsbDevice(k20Xm);
  // Another program holds the P-8 open without sharing.
  const os::Handle held = os::CreateFileA(kP8.c_str(), os::kGenericRead | os::kGenericWrite, 0, os::kOpenExisting, 0);
  ASSERT_NE(held, os::kInvalidHandleValue);
  std::string trace;
  const auto entries = printerlink::DiscoverLogoloftUsbPrinters([&](const std::string& line) { trace += line; });
  EXPECT_EQ(Names(entries), std::vector<std::string>{"USB001:" + k20Xm});
  // Each device gets an "Attempting to open" line, and a failure adds "FAILED to open". The
  // skipped P-8 takes no number, so the 20XM becomes USB001.
  EXPECT_EQ(trace, "Attempting to open " + kP8 + "\nFAILED to open " + kP8 + "\nAttempting to open " + k20Xm + "\n");
  EXPECT_EQ(printerlink::DiscoverPinsetUsbPrinters([](const std::string&) {}), std::vector<std::string>{"20XM:" + k20Xm});
  os::CloseHandle(held);
}

// Twelve devices are plugged in, with printers at 3 and 8. Both programs walk in passes of eight
// and stop after the first pass that accepts something, so the printer at 8 is never listed.
TEST(UsbDiscoveryTest, APassThatAcceptsAPrinterEndsTheWalk) {
  sim::ResetAll();
  // Interface numbers 0 to 2 and 4 to 7 are mice; 3 and 8 are printers.
  std::vector<std::string> printers;
  for (int i = 0; i < 12; ++i) {
    const bool printer = i == 3 || i == 8;
    const std::string path = UsbPath(printer ? "2f1a" : "046d", printer ? "001f" : "c077", std::to_string(i));
    PlugUsbDevice(path);
    if (printer) printers.push_back(path);
  }
  EXPECT_EQ(Names(printerlink::DiscoverLogoloftUsbPrinters([](const std::string&) {})),
            std::vector<std::string>{"USB001:" + printers[0]});
  // Pinset counts every device that opens: the first pass accepts the mouse at 0 already.
  EXPECT_EQ(printerlink::DiscoverPinsetUsbPrinters([](const std::string&) {}), std::vector<std::string>{"P-8:" + printers[0]});

  // With nothing acceptable in the first eight, the walk goes on to the next pass.
  sim::ResetAll();
  // Eight mice fill the first pass, so kP8, plugged after them, is found only in the next pass.
  for (int i = 0; i < 8; ++i) PlugUsbDevice(UsbPath("046d", "c077", std::to_string(i)));
  PlugUsbDevice(kP8);
  EXPECT_EQ(Names(printerlink::DiscoverLogoloftUsbPrinters([](const std::string&) {})),
            std::vector<std::string>{"USB001:" + kP8});
}

// On Windows 98 the vendor is read from the DeviceInstance value under the class key. The key is
// named by the path minus its four leading characters "\\?\". There the upper-case vendor token is
// accepted.
TEST(UsbDiscoveryTest, OnTheWindows9xFamilyTheVendorComesFromTheRegistry) {
  sim::ResetAll();
  sim::SetWindowsVersion(sim::kWindows98);
  const std::string classKey =
      "System\\CurrentControlSet\\Control\\DeviceClasses\\{a5dcbf10-6530-11d2-901f-00c04fb951ed}\\##.#";
  // The path itself names no vendor on this system; the device instance does, in upper case.
  const std::string printer = "\\\\?\\usb#printer#1#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
  const std::string mouse = "\\\\?\\usb#mouse#2#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
  const std::string unknown = "\\\\?\\usb#unknown#3#{a5dcbf10-6530-11d2-901f-00c04fb951ed}";
  printerlink::RegistryAccess registry;
  ASSERT_TRUE(registry.WriteValue(classKey + printer.substr(4), "DeviceInstance",
                                  printerlink::RegistryValueBuffer::FromText("USB\\VID_2F1A&PID_001F\\5")));
  ASSERT_TRUE(registry.WriteValue(classKey + mouse.substr(4), "DeviceInstance",
                                  printerlink::RegistryValueBuffer::FromText("USB\\VID_046D&PID_C077\\6")));
  // The unknown device has no DeviceInstance written, so its vendor cannot be found.
  for (const std::string& path : {mouse, unknown, printer}) PlugUsbDevice(path);

  EXPECT_EQ(Names(printerlink::DiscoverLogoloftUsbPrinters([](const std::string&) {})),
            std::vector<std::string>{"USB001:" + printer});
  EXPECT_TRUE(printerlink::DiscoverPinsetUsbPrinters([](const std::string&) {}).empty()) << "Pinset lists none on 9x";

  printerlink::UsbDeviceList list;
  // The list keeps the mouse and the printer in plug order with upper-case IDs. The unknown
  // device, lacking its instance, is skipped.
  ASSERT_EQ(list.Fill(), 2) << "a device without its instance is skipped";
  EXPECT_EQ(list.Entries()[0].vendorId, "046D");
  EXPECT_EQ(list.Entries()[1].productId, "001F");
}

// Every device that opens is listed, whatever its vendor, as USB001, USB002 and so on in plug
// order. position counts how many devices of the same product have come so far, so the second P-8
// is 2.
TEST(UsbDeviceListTest, ListsEveryDeviceThatOpensWithItsPositionAmongItsProduct) {
  sim::ResetAll();
  const std::string secondP8 = UsbPath("2f1a", "001f", "5&1&0&9");
  for (const std::string& path : {kP8, kMouse, secondP8, k20Xm}) PlugUsbDevice(path);
  printerlink::UsbDeviceList list;
  ASSERT_EQ(list.Fill(), 4);
  struct Row {
    int position;
    std::string name, productId, vendorId;
  };
  const Row expected[] = {{1, "USB001", "001F", "2F1A"}, {1, "USB002", "C077", "046D"}, {2, "USB003", "001F", "2F1A"},
                          {1, "USB004", "001D", "2F1A"}};
  for (size_t i = 0; i < 4; ++i) {
    const printerlink::UsbDeviceListEntry& e = list.Entries()[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.position, expected[i].position);
    EXPECT_EQ(e.name, expected[i].name);
    EXPECT_EQ(e.productId, expected[i].productId);
    EXPECT_EQ(e.vendorId, expected[i].vendorId);
  }
  // PathAt counts from zero: index 2 is the second P-8, returned wholly in upper case. Index 4 is
  // past the four entries and gives an empty string.
  EXPECT_EQ(list.PathAt(2), "\\\\?\\USB#VID_2F1A&PID_001F#5&1&0&9#{A5DCBF10-6530-11D2-901F-00C04FB951ED}");
  EXPECT_EQ(list.PathAt(4), "");

  // A second fill starts again; a device that left is not listed.
  sim::RemoveDevice(kMouse);
  // A second Fill rebuilds the list. With the mouse gone, the second P-8 moves up to USB002 and
  // keeps position 2.
  ASSERT_EQ(list.Fill(), 3);
  EXPECT_EQ(list.Entries()[1].name, "USB002");
  EXPECT_EQ(list.Entries()[1].position, 2);
}

}  // namespace
