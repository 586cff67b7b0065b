// The platform's bitmap stretching in its default (black-on-white) mode, as a pure function.
#include "platform/bitmap/Stretch.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// The source range [first, last) that destination index i of `dst` takes from `src`; never empty.
std::pair<int, int> SourceSpan(int i, int src, int dst) {
  // The 64-bit product keeps i * src from overflowing on large sizes; enlarging 2 to 5, i = 1
  // gives 2/5 = 0 and 4/5 = 0, so the span becomes [0, 1).
  const int first = static_cast<int>(static_cast<int64_t>(i) * src / dst);
  const int last = static_cast<int>(static_cast<int64_t>(i + 1) * src / dst);
  return {first, last > first ? last : first + 1};
}

}  // namespace

Bitmap StretchBlackOnWhite(const Bitmap& src, int dw, int dh) {
  // Negative sizes clamp to 0, so even the early return hands back a well-formed bitmap.
  Bitmap dst(std::max(dw, 0), std::max(dh, 0));
  if (dw <= 0 || dh <= 0 || src.width <= 0 || src.height <= 0) return dst;

  // Column spans depend only on widths, so they are computed once and reused for every destination
  // row.
  std::vector<std::pair<int, int>> columns(static_cast<size_t>(dw));
  for (int x = 0; x < dw; ++x) columns[x] = SourceSpan(x, src.width, dw);

  std::vector<ColourRef> rowAnd(static_cast<size_t>(src.width));
  for (int y = 0; y < dh; ++y) {
    const auto [firstRow, lastRow] = SourceSpan(y, src.height, dh);
    const ColourRef* first = &src.pixels[static_cast<size_t>(firstRow) * src.width];
    // Reloading rowAnd from the block's first source row means nothing carries over from the
    // previous destination row.
    rowAnd.assign(first, first + src.width);
    for (int sy = firstRow + 1; sy < lastRow; ++sy) {
      const ColourRef* row = &src.pixels[static_cast<size_t>(sy) * src.width];
      for (int sx = 0; sx < src.width; ++sx) rowAnd[sx] &= row[sx];
    }
    ColourRef* out = &dst.pixels[static_cast<size_t>(y) * dw];
    for (int x = 0; x < dw; ++x) {
      // Since a span is never empty, its first pixel is a real starting value, and AND-ing the
      // rest gives the whole block.
      ColourRef c = rowAnd[columns[x].first];
      for (int sx = columns[x].first + 1; sx < columns[x].second; ++sx) c &= rowAnd[sx];
      out[x] = c;
    }
  }
  return dst;
}
