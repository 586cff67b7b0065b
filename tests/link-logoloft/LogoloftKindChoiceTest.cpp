// How the Logoloft build of the link picks its port kind: by the port name alone.
#include "link/LinkKindChoice.h"

#include <gtest/gtest.h>

#include "link/PrinterLink.h"

namespace {

TEST(LogoloftKindChoiceTest, PortNameAlonePicksTheKind) {
  const struct {
    const char* portName;
    printerlink::LinkKind kind;
  } cases[] = {
      {"COM3", printerlink::LinkKind::Serial},
      {"\\\\.\\COM12", printerlink::LinkKind::Serial},
      {"LPT2", printerlink::LinkKind::Parallel},
      {"\\\\?\\usb#vid_0dd4&pid_001d#5&1a2b", printerlink::LinkKind::USB},
      {"20XM:\\\\?\\usb#vid_0dd4", printerlink::LinkKind::USB},
      // Ethernet never reaches the Logoloft link: its dialogs hold their own NetPort.
      {"Ethernet", printerlink::LinkKind::USB},
      {"192.168.0.50", printerlink::LinkKind::USB},
      {"", printerlink::LinkKind::USB},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.portName);
    printerlink::PortSettings settings;
    settings.portName = c.portName;
    // A TCP port is set, yet the choice still follows the name, not the TCP setting.
    settings.tcpPort = 9100;
    const std::optional<printerlink::LinkKindChoice> choice =
        printerlink::ChooseLinkKind(printerlink::LinkVariant::LogoloftVariant, settings);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->kind, c.kind);
    EXPECT_EQ(choice->portName, c.portName) << "the whole name is the port's name or device path";
  }
}

TEST(LogoloftKindChoiceTest, CreateMakesSerialParallelAndUsbPortsWithoutOpeningThem) {
  // The expectations below hold only for a Logoloft build, so the test stops on any other build.
  ASSERT_EQ(printerlink::BuiltLinkVariant(), printerlink::LinkVariant::LogoloftVariant);
  const struct {
    const char* portName;
    bool made;
    printerlink::LinkKind kind;
  } cases[] = {
      {"COM1", true, printerlink::LinkKind::Serial},
      {"\\\\.\\COM12", true, printerlink::LinkKind::Serial},
      {"LPT2", true, printerlink::LinkKind::Parallel},
      // Any other name is a USB device path; an empty one is refused.
      {"\\\\?\\usb#vid_0dd4", true, printerlink::LinkKind::USB},
      {"", false, printerlink::LinkKind::USB},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.portName);
    printerlink::PrinterLink link;
    EXPECT_EQ(link.Variant(), printerlink::LinkVariant::LogoloftVariant);
    printerlink::PortSettings settings;
    settings.portName = c.portName;
    EXPECT_EQ(link.Create(settings), c.made);
    EXPECT_EQ(link.Kind(), c.kind);
    uint8_t byte = 0x10;
    // Create makes the port object without opening it, so write and read both return 0.
    EXPECT_EQ(link.Write(&byte, 1), 0) << "nothing is open yet";
    EXPECT_EQ(link.Read(&byte, 1, 1000), 0);
  }
}

}  // namespace
