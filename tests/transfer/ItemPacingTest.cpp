// The pieces an item goes out in per interface, the waits between them, and a short piece.
#include <gtest/gtest.h>

#include "logoloft/transfer/ItemPacing.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimReset.h"

using namespace logoloft;

namespace {

// One call of the writer: where the piece starts in the item, how many bytes it holds, and the
// virtual clock in ms when it came; operator== compares all three so whole case tables can be
// matched at once.
struct Piece {
  size_t offset;
  uint32_t size;
  uint32_t atMs;
  bool operator==(const Piece& o) const {
    return offset == o.offset && size == o.size && atMs == o.atMs;
  }
};

// Writes through a recorder that accepts `acceptedPieces` pieces whole and then falls short.
std::vector<Piece> Record(const Bytes& data, ItemPacing pacing, bool& written,
                          size_t acceptedPieces = SIZE_MAX) {
  std::vector<Piece> pieces;
  // The offset is found from the pointer's distance to the start of `data`. The recorder answers
  // the full count for the first `acceptedPieces` calls and one byte less after that, so with 1
  // the second piece falls short; the SIZE_MAX default never falls short.
  written = WritePaced(data, pacing, [&](const uint8_t* bytes, uint32_t count) {
    pieces.push_back({static_cast<size_t>(bytes - data.data()), count, sim::NowMs()});
    return pieces.size() > acceptedPieces ? static_cast<int>(count) - 1 : static_cast<int>(count);
  });
  return pieces;
}

TEST(ItemPacing, EachInterfaceCutsTheItemAsTheDialogDoes) {
  struct Case {
    int interfaceKind;
    size_t size;
    std::vector<Piece> pieces;
  };
  // Each case is an interface kind, an item size and the pieces expected. For kind 0 and 2500
  // bytes: 1024 at 0 ms, 1024 at 800 ms, then 2500 - 2048 = 452 at 1600 ms. Kinds 1 and 2 wait 200
  // ms, and kind 3 writes 9000 bytes in one piece.
  const std::vector<Case> cases = {
      {0, 2500, {{0, 1024, 0}, {1024, 1024, 800}, {2048, 452, 1600}}},
      {0, 1024, {{0, 1024, 0}}},
      {1, 9000, {{0, 4096, 0}, {4096, 4096, 200}, {8192, 808, 400}}},
      {2, 2500, {{0, 2500, 0}}},
      {2, 4097, {{0, 4096, 0}, {4096, 1, 200}}},
      {3, 9000, {{0, 9000, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.interfaceKind) + ": " + std::to_string(c.size));
    // Puts the virtual clock back to 0, so each case's times start from zero.
    sim::ResetAll();
    bool written = false;
    EXPECT_EQ(Record(Bytes(c.size, 0x55), PacingFor(c.interfaceKind), written), c.pieces);
    EXPECT_TRUE(written);
    EXPECT_EQ(sim::NowMs(), c.pieces.back().atMs);  // no wait after the last piece
  }
}

TEST(ItemPacing, AShortPieceEndsTheItem) {
  sim::ResetAll();
  bool written = true;
  // The first piece is accepted whole and the second is one byte short, so WritePaced reports
  // failure, sends no third piece and adds no wait after the short one, leaving the clock at 800.
  const std::vector<Piece> pieces = Record(Bytes(5000, 0x55), PacingFor(0), written, 1);
  EXPECT_FALSE(written);
  EXPECT_EQ(pieces, (std::vector<Piece>{{0, 1024, 0}, {1024, 1024, 800}}));
  EXPECT_EQ(sim::NowMs(), 800u);
}

TEST(ItemPacing, AnEmptyItemWritesNothingAndIsSent) {
  sim::ResetAll();
  // For every kind, an empty item makes no writer call and still counts as written.
  for (int kind = 0; kind <= 3; ++kind) {
    bool written = false;
    EXPECT_TRUE(Record(Bytes{}, PacingFor(kind), written).empty());
    EXPECT_TRUE(written) << kind;
  }
}

}  // namespace
