// The status file: its 316-byte layout, short and long files, the rows a load takes over, the
// name ending it is known by, and a write that fails leaving the old file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pinset/files/StatusFile.h"
#include "platform/sim/SimFiles.h"
#include "platform/sim/SimReset.h"

using namespace pinset;

namespace {

// A record in which every field and every row has a value of its own.
StatusRecord FullRecord() {
  // Pins 1 to 8 of each row get (row + pin) % 3, so neighbouring pins differ: row 0, pin 1 gets 1,
  // and row 7, pin 8 gets 0. Element 0 of each row keeps its default.
  StatusRecord r;
  for (size_t row = 0; row < 8; ++row) {
    for (size_t pin = 1; pin <= 8; ++pin) r.switches.rows[row][pin] = static_cast<int32_t>((row + pin) % 3);
  }
  r.doubleByteFontCode = 4;
  r.emulationPosition = 3;
  r.codePagePosition = 37;
  r.singleByteFontPosition = 2;
  r.powerSaveEnabled = 1;
  // Four different bytes, so the order in which they are stored shows in the file.
  r.entranceTime = 0x01020304;
  r.printSpeedPosition = 1;
  return r;
}

// Reads four bytes at `at` as a little-endian int32; `at + 3` must be within `b`. The top byte is
// widened to uint32 before the shift, so a byte of 80h or more does not shift into the sign bit of
// an int.
int32_t Le32At(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<int32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24));
}

// Rows are nine int32s, 36 bytes each, so row r starts at r × 36 and rows[1][8] is at 36 + 32. The
// row area ends at 288, and rows 2 to 5 (bytes 72 to 215) are written as zeros. Four int32
// positions follow, then power save as one byte with three zero bytes. Entrance time is at 308 in
// little-endian order and print speed at 312, making 316 bytes.
TEST(StatusFileTest, TheFileIsTheRecordWithTheSlotsOfSwitches3To6Zeroed) {
  const StatusRecord r = FullRecord();
  const std::vector<uint8_t> file = EncodeStatusFile(r);
  ASSERT_EQ(file.size(), 316u);
  EXPECT_EQ(Le32At(file, 0), 0) << "element 0 of the row of switch 1";
  EXPECT_EQ(Le32At(file, 4), r.switches.rows[0][1]);
  EXPECT_EQ(Le32At(file, 36 + 32), r.switches.rows[1][8]);
  EXPECT_EQ(Le32At(file, 216 + 4), r.switches.rows[6][1]);
  EXPECT_EQ(Le32At(file, 252 + 32), r.switches.rows[7][8]);
  // ASSERT stops at the first non-zero byte instead of reporting up to 144 failures.
  for (size_t at = 72; at < 216; ++at) ASSERT_EQ(file[at], 0) << "slots of switches 3 to 6, byte " << at;
  EXPECT_EQ(Le32At(file, 288), 4);
  EXPECT_EQ(Le32At(file, 292), 3);
  EXPECT_EQ(Le32At(file, 296), 37);
  EXPECT_EQ(Le32At(file, 300), 2);
  EXPECT_EQ(file[304], 1);
  EXPECT_EQ(file[305] | file[306] | file[307], 0);
  EXPECT_EQ(std::vector<uint8_t>(file.begin() + 308, file.begin() + 312), (std::vector<uint8_t>{4, 3, 2, 1}));
  EXPECT_EQ(Le32At(file, 312), 1);
}

struct LoadCase {
  const char* name;
  // Lengths over 316 are padded with FFh.
  size_t length;  // bytes of the saved file kept (more: padded with FFh)
  bool rowOfSwitch1Read;
  bool rowOfSwitch12Read;
  int32_t entranceTime;  // what is read of it
};

class StatusFileLoadTest : public ::testing::TestWithParam<LoadCase> {};

// Bytes that are present are decoded and missing ones read as zero. Rows 2 to 5 always come back
// as zeros.
TEST_P(StatusFileLoadTest, ReadsAsFarAsTheFileGoesAndNoFurtherThan316Bytes) {
  const LoadCase& c = GetParam();
  const StatusRecord saved = FullRecord();
  std::vector<uint8_t> file = EncodeStatusFile(saved);
  // The FFh padding makes any read past byte 316 show up as a changed value.
  file.resize(c.length, 0xFF);
  const StatusRecord loaded = DecodeStatusFile(file);
  const std::array<int32_t, 9> zeros{};
  EXPECT_EQ(loaded.switches.rows[0], c.rowOfSwitch1Read ? saved.switches.rows[0] : zeros);
  EXPECT_EQ(loaded.switches.rows[7], c.rowOfSwitch12Read ? saved.switches.rows[7] : zeros);
  EXPECT_EQ(loaded.entranceTime, c.entranceTime);
  EXPECT_EQ(loaded.printSpeedPosition, c.length >= 316 ? saved.printSpeedPosition : 0);
  for (size_t row = 2; row < 6; ++row) EXPECT_EQ(loaded.switches.rows[row], zeros) << row;
}

// Length 252 is 7 × 36, so the file ends exactly where the row of switch 12 begins. Length 310
// keeps bytes 308 and 309 (04h, 03h), giving entrance time 0x0304.
INSTANTIATE_TEST_SUITE_P(Lengths, StatusFileLoadTest,
                         ::testing::Values(LoadCase{"Exact", 316, true, true, 0x01020304},
                                           LoadCase{"ShortEndsBeforeSwitch12", 252, true, false, 0},
                                           // The bytes that are there count; the missing ones are zeros.
                                           LoadCase{"ShortEndsInsideEntranceTime", 310, true, true, 0x0304},
                                           LoadCase{"LongWithBytesAfterThe316th", 400, true, true, 0x01020304},
                                           LoadCase{"Empty", 0, false, false, 0}),
                         [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

// The decoded rows 2 to 5 are zeros, so copying them would overwrite the table's 1s; apply leaves
// those rows alone.
TEST(StatusFileTest, ALoadReplacesTheRowsOfSwitches1_2_11_12AndKeepsSwitches3To6) {
  SwitchTable table;
  for (auto& row : table.rows) row.fill(1);
  const StatusRecord fromFile = DecodeStatusFile(EncodeStatusFile(FullRecord()));
  ApplyStatusFileRows(table, fromFile.switches);
  for (size_t row : {0u, 1u, 6u, 7u}) EXPECT_EQ(table.rows[row], FullRecord().switches.rows[row]) << row;
  for (size_t row = 2; row < 6; ++row) EXPECT_EQ(table.rows[row], (std::array<int32_t, 9>{1, 1, 1, 1, 1, 1, 1, 1, 1})) << row;
}

// The match is case-sensitive and needs no dot: "abcsts" and a bare "sts" pass. A trailing space,
// or a name shorter than three characters, fails.
TEST(StatusFileTest, OnlyANameEndingInLowerCaseStsIsAStatusFile) {
  const struct {
    const char* name;
    bool accepted;
  } cases[] = {{"C:\\status.sts", true}, {"C:\\STATUS.STS", false}, {"C:\\status.Sts", false},
               {"C:\\status.bin", false}, {"sts", true},               {"st", false},
               {"C:\\a.sts ", false},     {"C:\\abcsts", true}};
  for (const auto& c : cases) EXPECT_EQ(HasStatusFileEnding(c.name), c.accepted) << c.name;
}

TEST(StatusFileTest, AFileThatCannotBeWrittenKeepsItsOldContentAndAMissingFileReadsAsNothing) {
  // Clears the simulated files and any write faults left by other tests.
  sim::ResetAll();
  const std::string path = "C:\\P-8\\shop.sts";
  ASSERT_TRUE(WriteStatusFile(path, FullRecord()));
  // A copy, so the comparison after the failed write is against the old bytes.
  const std::vector<uint8_t> before = *sim::FileBytes(path);
  sim::FailWrites(path, true);
  EXPECT_FALSE(WriteStatusFile(path, StatusRecord{}));
  EXPECT_EQ(*sim::FileBytes(path), before);
  // The failed write left the full record readable, with its entrance time intact.
  EXPECT_EQ(ReadStatusFile(path)->entranceTime, FullRecord().entranceTime);
  // A missing file gives an empty optional rather than a default record.
  EXPECT_FALSE(ReadStatusFile("C:\\P-8\\none.sts").has_value());
}

}  // namespace
