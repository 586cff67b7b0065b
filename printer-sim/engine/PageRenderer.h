// The paper of the virtual printer: a line buffer of text and bit images, printed onto a page of
// the model's width; a page ends at each cut, and is at most the paper length long: what is fed or
// printed past that end is lost, as on a sheet that has run out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/bitmap/Bitmap.h"

constexpr ColourRef kRed = MakeColour(255, 0, 0);

// Formatting selected by ESC ! / ESC E / ESC - / GS ! / ESC a / ESC 3 / ESC r / ESC t.
struct TextStyle {
  bool fontB = false;
  bool bold = false;
  int underline = 0;  // 0 none, 1 thin, 2 thick
  int widthScale = 1;
  int heightScale = 1;
  int alignment = 0;  // 0 left, 1 centre, 2 right
  int lineSpacing = kDefaultLineSpacing;
  bool red = false;
  int codePage = 0;
  static constexpr int kDefaultLineSpacing = 30;
};

class PageRenderer {
 public:
  PageRenderer(int widthDots, int lengthDots);

  TextStyle& Style() { return style_; }
  void ResetStyle() { style_ = TextStyle{}; }
  int Width() const { return width_; }
  // A white image of `width` x `height` cut to what a page can show, for drawing a picture into
  // without holding dots that could never be printed (draw only where Contains() holds). A picture
  // longer than the paper reaches its end.
  Bitmap BlankImage(int width, int height);

  // Puts one character of the current style into the line buffer (wrapping at the paper's edge).
  void AddCharacter(uint8_t code);
  // The same for a glyph drawn elsewhere (a double-byte character), black on white.
  void AddGlyph(const Bitmap& glyph);
  void Tab();
  // Puts an image into the line buffer; its white pixels leave the paper as it is.
  void AddImage(const Bitmap& image);
  // Prints the line buffer at the print position, then feeds `dots`.
  void PrintLine(int feedDots);
  // LF: prints the line and feeds one line (at least the line's height).
  void LineFeed();
  // Prints an image on a line of its own, aligned, and feeds past it.
  void PrintBlock(const Bitmap& image);
  // Drops the line buffer (ESC @).
  void ClearLine();
  // Ends the page at a cut; a page where nothing was printed or fed is not kept.
  void Cut();
  // Takes the pages finished so far.
  std::vector<Bitmap> TakePages();
  bool PageStarted() const { return y_ > 0 || !items_.empty(); }
  int Length() const { return length_; }
  // How many pages reached the paper length since the last call.
  int TakePaperEnds();

 private:
  struct Item {
    int x;
    Bitmap image;
  };
  int LineWidth() const;
  int LineHeight() const;
  void Draw(const Bitmap& image, int left, int top);

  int width_;
  int length_;
  TextStyle style_;
  std::vector<Item> items_;
  int x_ = 0;
  int y_ = 0;
  Bitmap page_;
  void ReachPaperEnd();
  bool paperEnded_ = false;  // this page reached the paper length
  int paperEnds_ = 0;        // pages that reached it, not taken yet
  std::vector<Bitmap> finished_;
};
