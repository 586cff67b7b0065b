// The registry access of port discovery and the logo list store: which value types each read
// takes, text written with its zero, subkeys listed as they were named, and the command-line
// argument the utilities are started with.
#include "link/RegistryAccess.h"

#include <gtest/gtest.h>

#include "link/CommandLineArgument.h"
#include "platform/sim/SimRegistry.h"
#include "platform/sim/SimReset.h"

namespace {

using printerlink::RegistryAccess;

constexpr char kKey[] = "SOFTWARE\\Varrick\\Wren-20XM\\PSP\\Custom";

// Both the whole simulation and the registry are reset, so values and keys from an earlier test
// cannot be seen.
class RegistryAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::ResetAll();
    sim::ResetRegistry();
  }
};

// ReadDword takes the two DWORD types only when at least four bytes are stored, assembling them
// little-endian either way. So {0x8C, 0x23, 0, 0} is 0x238C = 9100. ReadText takes string,
// expand-string (left unexpanded) and link values up to the first zero. A binary value gives
// neither, even when it holds text.
TEST_F(RegistryAccessTest, EachReadTakesOnlyItsOwnValueTypes) {
  const struct {
    uint32_t type;
    std::vector<uint8_t> data;
    std::optional<uint32_t> dword;
    std::optional<std::string> text;
  } cases[] = {
      {os::kRegDword, {0x8C, 0x23, 0, 0}, 9100u, std::nullopt},
      // Big-endian DWORDs are given as stored, not swapped.
      {os::kRegDwordBigEndian, {0, 0, 0x23, 0x8C}, 0x8C230000u, std::nullopt},
      {os::kRegDword, {1, 2}, std::nullopt, std::nullopt},  // too short to be a DWORD
      {os::kRegSz, {'C', 'O', 'M', '1', 0}, std::nullopt, "COM1"},
      {os::kRegExpandSz, {'%', 'X', '%', 0}, std::nullopt, "%X%"},
      {os::kRegLink, {'L', 'P', 'T', 0, 'x'}, std::nullopt, "LPT"},
      {os::kRegBinary, {'C', 'O', 'M', 0}, std::nullopt, std::nullopt},
  };
  const RegistryAccess registry;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // Every case overwrites the same value, so each read sees only that case's type and data.
    sim::PutRegistryValue(kKey, "Value", {c.type, c.data});
    EXPECT_EQ(registry.ReadDword(kKey, "Value"), c.dword);
    EXPECT_EQ(registry.ReadText(kKey, "Value"), c.text);
  }
  EXPECT_FALSE(registry.ReadValue(kKey, "Missing"));
  EXPECT_FALSE(registry.ReadValue("SOFTWARE\\Missing", "Value"));
  // A missing value and a missing key both read as empty, and every read, failed or not, leaves no
  // key open.
  EXPECT_EQ(sim::OpenRegistryKeyCount(), 0);
}

// FromText stores a string value with its terminating zero, so "NET" takes four bytes. HasContent
// is false for a key not yet written, and true for a key holding values or only subkeys. A refused
// write returns false.
TEST_F(RegistryAccessTest, TextIsWrittenWithItsZeroAndKeysShowContent) {
  const RegistryAccess registry;
  EXPECT_FALSE(registry.HasContent(kKey));
  ASSERT_TRUE(registry.WriteValue(kKey, "Port", printerlink::RegistryValueBuffer::FromText("NET")));
  const std::optional<sim::RegistryValue> stored = sim::GetRegistryValue(kKey, "Port");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->type, os::kRegSz);
  EXPECT_EQ(stored->data, (std::vector<uint8_t>{'N', 'E', 'T', 0}));
  EXPECT_TRUE(registry.HasContent(kKey));
  EXPECT_TRUE(registry.HasContent("SOFTWARE\\Varrick"));  // a subkey is content too
  sim::FailRegistryWrites(true);
  EXPECT_FALSE(registry.WriteValue(kKey, "Port", printerlink::RegistryValueBuffer::FromText("COM1")));
}

// The instances are written in the order 7, 6, 8 and listed as 6, 7, 8, with each name kept
// exactly. A missing parent gives an empty list, and no key stays open.
TEST_F(RegistryAccessTest, SubkeysAreListedInRegistryOrderWithTheirNamesAsWritten) {
  const std::string parent = "SYSTEM\\CurrentControlSet\\Enum\\USBPRINT\\QuillonWren-20XM7A3E";
  for (const char* instance : {"7&2a9b3c&0&USB002", "6&ffe1&0&USB001", "8&00aa&0&USB003"}) {
    sim::PutRegistryString(parent + "\\" + instance, "Driver", "x");
  }
  const RegistryAccess registry;
  EXPECT_EQ(registry.SubKeyNames(parent),
            (std::vector<std::string>{"6&ffe1&0&USB001", "7&2a9b3c&0&USB002", "8&00aa&0&USB003"}));
  EXPECT_TRUE(registry.SubKeyNames(parent + "\\Missing").empty());
  EXPECT_TRUE(registry.HasKey(parent));
  EXPECT_EQ(sim::OpenRegistryKeyCount(), 0);
}

// Leading and trailing spaces and tabs go first, then one pair of quotes enclosing the whole rest.
// Inner blanks stay, a lone quote is kept, and null gives an empty string.
TEST(CommandLineArgumentTest, BlanksAndOneEnclosingPairOfQuotesGo) {
  const std::pair<const char*, const char*> cases[] = {
      {"Custom", "Custom"},       {"  P8 Receipt \t", "P8 Receipt"}, {"\"P8 Receipt\"", "P8 Receipt"},
      {"\"\"", ""},               {"   ", ""},                       {"\"", "\""},
      {"Custom_Wren-22XM", "Custom_Wren-22XM"},
  };
  for (const auto& [line, argument] : cases) EXPECT_EQ(printerlink::CommandLineArgument(line), argument) << line;
  EXPECT_EQ(printerlink::CommandLineArgument(nullptr), "");
}

}  // namespace
