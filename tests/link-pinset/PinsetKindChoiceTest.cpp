// How the Pinset build of the link picks its port kind, and what Create makes of it.
#include "link/LinkKindChoice.h"

#include <gtest/gtest.h>

#include "link/PrinterLink.h"

namespace {

// chosen false means ChooseLinkKind gives no kind. handedName is the name passed on to the port
// that kind makes.
struct KindCase {
  const char* portName;
  int tcpPort;
  bool chosen;
  printerlink::LinkKind kind;
  const char* handedName;
};

const KindCase kCases[] = {
    {"COM3", 0, true, printerlink::LinkKind::Serial, "COM3"},
    {"\\\\.\\COM12", 9100, true, printerlink::LinkKind::Serial, "\\\\.\\COM12"},
    {"LPT2", 0, true, printerlink::LinkKind::Parallel, "LPT2"},
    {"20XM:\\\\?\\usb#vid_0dd4&pid_001d", 0, true, printerlink::LinkKind::USB, "\\\\?\\usb#vid_0dd4&pid_001d"},
    {"22XM:\\\\?\\usb#pid_001e", 9100, true, printerlink::LinkKind::USB, "\\\\?\\usb#pid_001e"},
    {"20M:\\\\?\\usb#x", 0, true, printerlink::LinkKind::USB, "\\\\?\\usb#x"},
    {"P-8:\\\\?\\usb#y", 0, true, printerlink::LinkKind::USB, "\\\\?\\usb#y"},
    {"20XM:", 0, true, printerlink::LinkKind::USB, ""},
    {"192.168.0.50", 9100, true, printerlink::LinkKind::Ethernet, "192.168.0.50"},
    {"", 9100, true, printerlink::LinkKind::Ethernet, ""},
    {"192.168.0.50", 0, false, printerlink::LinkKind::Serial, ""},
    {"com3", 0, false, printerlink::LinkKind::Serial, ""},
    {"", 0, false, printerlink::LinkKind::Serial, ""},
};

TEST(PinsetKindChoiceTest, PortNameAndTcpPortPickTheKind) {
  for (const KindCase& c : kCases) {
    SCOPED_TRACE(c.portName);
    printerlink::PortSettings settings;
    settings.portName = c.portName;
    settings.tcpPort = c.tcpPort;
    const std::optional<printerlink::LinkKindChoice> choice = printerlink::ChooseLinkKind(printerlink::LinkVariant::PinsetVariant, settings);
    ASSERT_EQ(choice.has_value(), c.chosen);
    if (choice) {
      EXPECT_EQ(choice->kind, c.kind);
      EXPECT_EQ(choice->portName, c.handedName);
    }
  }
}

// Create succeeds only for a chosen kind, except a USB choice with an empty path. The port is
// still in place whenever a kind was chosen. Without Open, every Write and Read returns 0.
TEST(PinsetKindChoiceTest, CreateMakesAPortOfEveryKind) {
  // The build must be Pinset so that Create follows the same rules as ChooseLinkKind with
  // PinsetVariant.
  ASSERT_EQ(printerlink::BuiltLinkVariant(), printerlink::LinkVariant::PinsetVariant);
  for (const KindCase& c : kCases) {
    SCOPED_TRACE(c.portName);
    printerlink::PrinterLink link;
    printerlink::PortSettings settings;
    settings.portName = c.portName;
    settings.tcpPort = c.tcpPort;
    // A USB port refuses an empty device path, but stays in place.
    const bool accepted = c.chosen && (c.kind != printerlink::LinkKind::USB || *c.handedName != '\0');
    EXPECT_EQ(link.Create(settings), accepted);
    EXPECT_EQ(link.HasPort(), c.chosen);
    if (c.chosen) {
      EXPECT_EQ(link.Kind(), c.kind);
    }
    uint8_t byte = 0x10;
    EXPECT_EQ(link.Write(&byte, 1), 0);
    EXPECT_EQ(link.Read(&byte, 1, 1000), 0);
  }
}

}  // namespace
