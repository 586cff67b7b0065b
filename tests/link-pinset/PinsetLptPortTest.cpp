// The Pinset build's parallel port on the simulated machine: the printer's status byte decides the
// open (the driver's byte on the NT family, the status register on the Windows 9x family), and a
// write to a printer that stops taking bytes ends within its bound.
#include <gtest/gtest.h>

#include "link/PrinterLink.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimDevices.h"
#include "platform/sim/SimSystem.h"
#include "tests/fixtures/PortFixture.h"

namespace {

class PinsetLptPortTest : public PortTest {};

TEST_F(PinsetLptPortTest, OnlyASelectedReadyPrinterOpensTheNtPort) {
  const struct {
    uint8_t status;
    bool opens;
  } cases[] = {{0x80, true}, {0x88, false}, {0xC0, false}, {0x00, false}, {0x84, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "status 0x" << std::hex << int{c.status});
    sim::ResetAll();
    log_ = AddScriptedDevice(sim::AddParallelPort, "LPT2");
    sim::SetParallelStatus("LPT2", c.status);
    ASSERT_TRUE(link_.Create(PinsetSettings("LPT2")));
    EXPECT_EQ(link_.Open(), c.opens);
    EXPECT_EQ(sim::DeviceFactsOf("LPT2")->open, c.opens) << "a refused open leaves no handle";
    EXPECT_EQ(sim::DeviceFactsOf("LPT2")->purges, c.opens ? 1u : 0u);
    link_.Close();
  }
}

TEST_F(PinsetLptPortTest, OnTheWindows9xFamilyTheStatusRegisterDecides) {
  sim::SetWindowsVersion(sim::kWindows98);
  const struct {
    const char* port;
    bool powerOn;
    uint8_t status;
    bool opens;
  } cases[] = {
      {"LPT1", true, 0x80, true},
      {"LPT2", true, 0x88, true},  // a printer answers; the register's other lines are not judged
      {"LPT3", true, 0x80, true},
      {"LPT1", false, 0x80, false},
      {"LPT2", true, 0x00, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.port);
    sim::ResetAll();
    sim::SetWindowsVersion(sim::kWindows98);
    log_ = AddScriptedDevice(sim::AddParallelPort, c.port);
    sim::SetPrinterPower(c.port, c.powerOn);
    sim::SetParallelStatus(c.port, c.status);
    ASSERT_TRUE(link_.Create(PinsetSettings(c.port)));
    EXPECT_EQ(link_.Open(), c.opens);
    EXPECT_EQ(sim::DeviceFactsOf(c.port)->open, c.opens);
    if (c.opens) {
      EXPECT_EQ(sim::DeviceFactsOf(c.port)->timeouts.ReadTotalTimeoutConstant, 100u);
    }
    link_.Close();
  }
}

TEST_F(PinsetLptPortTest, AWriteToAPrinterGoneOffLineEndsWithinItsBound) {
  log_ = AddScriptedDevice(sim::AddParallelPort, "LPT1", {{50, {0x12}}});
  ASSERT_TRUE(link_.Create(PinsetSettings("LPT1")));
  ASSERT_TRUE(link_.Open());
  const std::vector<uint8_t> data = Pattern(300);
  EXPECT_EQ(link_.Write(data.data(), 300), 300);
  uint8_t reply[4] = {};
  EXPECT_EQ(link_.Read(reply, 4, 1000), 1);
  EXPECT_EQ(reply[0], 0x12);

  sim::SetParallelStatus("LPT1", 0x88);
  const uint32_t startMs = sim::NowMs();
  EXPECT_EQ(link_.Write(data.data(), 300), 0);
  EXPECT_EQ(sim::NowMs() - startMs, 3000u + 5u * 300u);
  EXPECT_EQ(log_->AllBytes(), data);
  link_.Close();
  EXPECT_FALSE(link_.HasPort());
  EXPECT_FALSE(sim::DeviceFactsOf("LPT1")->open);
}

}  // namespace
