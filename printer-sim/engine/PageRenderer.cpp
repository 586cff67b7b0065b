// Line buffer and page of the virtual printer.
#include "printer-sim/engine/PageRenderer.h"

#include <algorithm>
#include <cstdint>

#include "printer-sim/engine/BitmapFont.h"

namespace {

// Tab stops fall every 8 character cells of the current font and width scale.
constexpr int kTabColumns = 8;

// Scales a glyph cell and applies bold, underline and colour.
Bitmap StyledGlyph(const Bitmap& glyph, const TextStyle& style) {
  // Each output dot maps back to glyph cell (x / widthScale, y / heightScale). Bold also inks a
  // dot when the cell to its left is set, which thickens strokes by one glyph column to the right.
  const ColourRef ink = style.red ? kRed : kBlack;
  Bitmap out(glyph.width * style.widthScale, glyph.height * style.heightScale);
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      const int gx = x / style.widthScale;
      const int gy = y / style.heightScale;
      bool dot = glyph.At(gx, gy) != kWhite;
      if (style.bold && gx > 0) dot = dot || glyph.At(gx - 1, gy) != kWhite;
      if (dot) out.At(x, y) = ink;
    }
  }
  // Underline fills the bottom rows, thickness times height scale: a thick underline at double
  // height gives 4 rows.
  for (int line = 0; line < style.underline * style.heightScale; ++line) {
    const int y = out.height - 1 - line;
    for (int x = 0; x < out.width; ++x) out.At(x, y) = ink;
  }
  return out;
}

}  // namespace

// Width and length are at least 8 dots each; the page starts with no rows and grows as lines are
// drawn.
PageRenderer::PageRenderer(int widthDots, int lengthDots)
    : width_(std::max(widthDots, 8)), length_(std::max(lengthDots, 8)), page_(width_, 0) {}

Bitmap PageRenderer::BlankImage(int width, int height) {
  // Only a picture taller than the paper counts as reaching its end; the width is simply clipped.
  if (height > length_) ReachPaperEnd();
  return Bitmap(std::clamp(width, 0, width_), std::clamp(height, 0, length_));
}

int PageRenderer::LineWidth() const { return x_; }

int PageRenderer::LineHeight() const {
  int height = 0;
  for (const Item& item : items_) height = std::max(height, item.image.height);
  return height;
}

void PageRenderer::AddCharacter(uint8_t code) {
  AddGlyph(RenderGlyph(code, style_.fontB));
}

void PageRenderer::AddGlyph(const Bitmap& glyph) {
  Bitmap image = StyledGlyph(glyph, style_);
  // Wraps only when the line already holds something, so a glyph wider than the paper still goes
  // onto an empty line and is clipped.
  if (x_ > 0 && x_ + image.width > width_) LineFeed();
  AddImage(image);
}

void PageRenderer::Tab() {
  const int cell = (style_.fontB ? kFontBCellWidth : kFontACellWidth) * style_.widthScale;
  // Moves to the next stop after x_, even from a stop: with a 12-dot cell, stops are 96 dots
  // apart, and from 96 or 100 the position becomes 192.
  const int stop = (x_ / (cell * kTabColumns) + 1) * cell * kTabColumns;
  x_ = std::min(stop, width_);
}

void PageRenderer::AddImage(const Bitmap& image) {
  // Past the paper's right edge nothing prints, and the position stays there.
  if (x_ < width_) items_.push_back(Item{x_, image});
  // Summed in 64 bits so that a huge image width cannot overflow; the position never passes
  // width_.
  x_ = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(x_) + image.width, width_));
}

void PageRenderer::Draw(const Bitmap& image, int left, int top) {
  const int64_t bottom = static_cast<int64_t>(top) + image.height;
  if (bottom > length_) ReachPaperEnd();
  const int needed = static_cast<int>(std::min<int64_t>(bottom, length_));
  // The page grows by whole white rows down to the lowest row drawn, never past the paper length.
  if (needed > page_.height) {
    page_.pixels.resize(static_cast<size_t>(width_) * needed, kWhite);
    page_.height = needed;
  }
  for (int y = 0; y < image.height && top + y < needed; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const ColourRef c = image.At(x, y);
      // White pixels are skipped, so overlapping items keep ink that is already drawn.
      if (c != kWhite && page_.Contains(left + x, top + y)) page_.At(left + x, top + y) = c;
    }
  }
}

void PageRenderer::PrintLine(int feedDots) {
  if (!items_.empty()) {
    const int height = LineHeight();
    const int free = std::max(0, width_ - LineWidth());
    // On 576-dot paper, a 200-dot line leaves 376 dots free: centred it moves 188 dots,
    // right-aligned 376.
    const int shift = style_.alignment == 1 ? free / 2 : style_.alignment == 2 ? free : 0;
    // Items of one line share their bottom edge, as characters of mixed sizes do.
    for (const Item& item : items_) Draw(item.image, item.x + shift, y_ + height - item.image.height);
  }
  items_.clear();
  x_ = 0;
  // A negative feed counts as none; feeding past the paper length counts a paper end and stops at
  // the end.
  const int64_t fed = static_cast<int64_t>(y_) + std::max(feedDots, 0);
  if (fed > length_) ReachPaperEnd();
  y_ = static_cast<int>(std::min<int64_t>(fed, length_));
}

// Feeds at least the line's height, so tall characters are not overprinted by the next line.
void PageRenderer::LineFeed() { PrintLine(std::max(style_.lineSpacing, LineHeight())); }

void PageRenderer::PrintBlock(const Bitmap& image) {
  // Pending text is printed first, so the image stands on a line of its own.
  if (!items_.empty()) LineFeed();
  AddImage(image);
  PrintLine(image.height);
}

void PageRenderer::ClearLine() {
  items_.clear();
  x_ = 0;
}

void PageRenderer::Cut() {
  if (!items_.empty()) LineFeed();
  // After the flush, a page that was never fed is dropped.
  if (y_ > 0) {
    // The page is as long as the paper fed, and at least as long as what was drawn.
    const int height = std::max(y_, page_.height);
    page_.pixels.resize(static_cast<size_t>(width_) * height, kWhite);
    page_.height = height;
    finished_.push_back(std::move(page_));
  }
  page_ = Bitmap(width_, 0);
  y_ = 0;
  // Cleared so that the next page can count its own paper end.
  paperEnded_ = false;
}

void PageRenderer::ReachPaperEnd() {
  // Counts at most one paper end per page, however often the end is reached.
  if (!paperEnded_) ++paperEnds_;
  paperEnded_ = true;
}

int PageRenderer::TakePaperEnds() {
  const int ends = paperEnds_;
  paperEnds_ = 0;
  return ends;
}

std::vector<Bitmap> PageRenderer::TakePages() {
  std::vector<Bitmap> pages;
  pages.swap(finished_);
  return pages;
}
