// The four list positions a status file keeps and their pins: written as choosing the entry does,
// and derived back as the setting page shows them.
#include <gtest/gtest.h>

#include <vector>

#include "pinset/files/StatusSelections.h"
#include "pinset/protocol/PinValue.h"

using namespace pinset;

namespace {

SwitchTable AllOff() {
  SwitchTable t;
  for (auto& row : t.rows) {
    for (int pin = 1; pin <= 8; ++pin) row[pin] = Off;
  }
  return t;
}

TEST(StatusSelectionsTest, EachPositionWritesItsPinsAndIsDerivedBack) {
  const struct {
    int32_t emulation, codePage, font, speed;
  } cases[] = {{1, 1, 1, 1}, {2, 37, 2, 2}, {4, 17, 3, 3}, {5, 2, 1, 2}, {3, 33, 2, 1}};
  for (const auto& c : cases) {
    StatusRecord chosen;
    chosen.emulationPosition = c.emulation;
    chosen.codePagePosition = c.codePage;
    chosen.singleByteFontPosition = c.font;
    chosen.printSpeedPosition = c.speed;
    SwitchTable table = AllOff();
    ApplySelections(chosen, table);
    StatusRecord derived;
    DeriveSelections(table, derived);
    EXPECT_EQ(derived.emulationPosition, c.emulation);
    EXPECT_EQ(derived.codePagePosition, c.codePage);
    EXPECT_EQ(derived.singleByteFontPosition, c.font);
    EXPECT_EQ(derived.printSpeedPosition, c.speed);
  }
}

TEST(StatusSelectionsTest, CzechSetsPins2_3And2_6AndNoChangeKeepsThePins) {
  StatusRecord r;
  r.codePagePosition = 37;
  SwitchTable t = AllOff();
  ApplySelections(r, t);
  EXPECT_EQ(t.rows[1], (std::array<int32_t, 9>{0, Off, Off, On, Off, Off, On, Off, Off}));
  EXPECT_EQ(t.rows[2][1], Keep) << "emulation 0 keeps 3.1 to 3.3";
  EXPECT_EQ(t.rows[0][1], Keep);
  EXPECT_EQ(t.rows[0][3], Off) << "pin 1.3 is never written";
}

TEST(StatusSelectionsTest, APositionItsListLacksLeavesThePinsOfTheFileRows) {
  // Pinset saves such a position when its page shows no selection (print speed pins with 1.3 on).
  StatusRecord r;
  r.emulationPosition = 6;
  r.codePagePosition = 38;
  r.singleByteFontPosition = -1;
  r.printSpeedPosition = 6;
  SwitchTable t = AllOff();
  t.rows[0][1] = On;
  ApplySelections(r, t);
  SwitchTable expected = AllOff();
  expected.rows[0][1] = On;
  EXPECT_EQ(t.rows, expected.rows);
}

TEST(StatusSelectionsTest, ADoubleByteFontGroupShowsNoChangeForTheCodePage) {
  SwitchTable t = AllOff();
  t.rows[7][2] = On;  // switch 12: group 2
  StatusRecord r;
  DeriveSelections(t, r);
  EXPECT_EQ(r.codePagePosition, 0);
  t.rows[0][3] = On;  // pin 1.3 alone: print speed 5, past the list
  DeriveSelections(t, r);
  EXPECT_EQ(r.printSpeedPosition, 5);
}

}  // namespace
