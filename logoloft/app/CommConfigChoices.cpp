// The interface names and the port parameter lists of the communication configuration dialog.
#include "logoloft/app/CommConfigChoices.h"

#include "link/LinkKind.h"
#include "logoloft/catalogue/PrinterEntry.h"

namespace logoloft {

namespace {

// Ports 1 to 9 keep their plain name; from 10 on, SerialPortNames adds the "\\.\" device-namespace
// prefix, so 10 gives "\\.\COM10" and 9 gives "COM9".
constexpr int kLastShortComPort = 9;
constexpr int kLastComPort = 20;
constexpr int kLastLptPort = 5;

// The kinds in list order, with the mask bit that offers each.
struct InterfaceKindName {
  printerlink::LinkKind kind;
  int maskBit;
  const char* name;
};
constexpr InterfaceKindName kInterfaces[] = {
    {printerlink::LinkKind::Serial, kInterfaceSerial, "Serial"},
    {printerlink::LinkKind::Parallel, kInterfaceParallel, "Parallel"},
    {printerlink::LinkKind::USB, kInterfaceUsb, "USB"},
    {printerlink::LinkKind::Ethernet, kInterfaceEthernet, "Ethernet"},
};

}  // namespace

// Scans the four entries in order. A kind outside them, such as 7, falls through to "Ethernet",
// the same fallback InterfaceKindOf uses, so InterfaceKindOf(InterfaceName(k)) turns any unknown k
// into the Ethernet kind.
const char* InterfaceName(int kind) {
  for (const InterfaceKindName& i : kInterfaces) {
    if (static_cast<int>(i.kind) == kind) return i.name;
  }
  return "Ethernet";
}

// The comparison is exact and case-sensitive, so "usb" and "" both give the Ethernet kind.
int InterfaceKindOf(const std::string& name) {
  for (const InterfaceKindName& i : kInterfaces) {
    if (name == i.name) return static_cast<int>(i.kind);
  }
  return static_cast<int>(printerlink::LinkKind::Ethernet);
}

// The order comes from kInterfaces, not from the bit values. A mask with none of the four bits
// gives an empty list.
std::vector<std::string> InterfaceNames(int mask) {
  std::vector<std::string> names;
  for (const InterfaceKindName& i : kInterfaces) {
    if (mask & i.maskBit) names.push_back(i.name);
  }
  return names;
}

std::vector<std::string> SerialPortNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= kLastComPort; ++n) {
    names.push_back((n > kLastShortComPort ? "\\\\.\\COM" : "COM") + std::to_string(n));
  }
  return names;
}

std::vector<std::string> ParallelPortNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= kLastLptPort; ++n) names.push_back("LPT" + std::to_string(n));
  return names;
}

// Fill selects the first entry of each list, and FillSerialLists then moves the baud list to
// kPreselectedBaudRate.
const std::vector<std::string> kBaudRateChoices = {"2400", "4800", "9600", "19200", "38400", "57600", "115200"};
const char* const kPreselectedBaudRate = "19200";
const std::vector<std::string> kDataBitsChoices = {"8"};
const std::vector<std::string> kStopBitsChoices = {"1", "1.5", "2"};
const std::vector<std::string> kParityChoices = {"NONE", "ODD", "EVEN"};
// Flow control is saved and read back by its position in this list, not by its text, so reordering
// it changes what saved values mean.
const std::vector<std::string> kFlowChoices = {"Hardware", "Xon/Xoff"};

const char* const kNoUsbPrinter = "Not Connect Printer";
const char* const kNoUsbPortName = "USB000:";
const char* const kNoUsbDevicePath = "NONE";

}  // namespace logoloft
