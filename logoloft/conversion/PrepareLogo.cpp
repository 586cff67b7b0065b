// Preparation of a logo for the encoders: classify every pixel, fit the result to the line width.
#include "logoloft/conversion/PrepareLogo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "logoloft/conversion/BitmapClassifier.h"
#include "logoloft/conversion/LoadBitmapFile.h"
#include "platform/bitmap/Stretch.h"

namespace logoloft {

namespace {

// The top-left w x h of `image` (w and h no larger than its sides), pixel for pixel.
Bitmap TopLeft(const Bitmap& image, int w, int h) {
  Bitmap cut(w, h);
  for (int y = 0; y < h; ++y) {
    const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
    std::copy(row, row + w, cut.pixels.begin() + static_cast<std::ptrdiff_t>(y) * w);
  }
  return cut;
}

}  // namespace

std::optional<Bitmap> PrepareBitmap(Bitmap source, const ClassifierSettings& settings,
                                    const ConversionColours& colours, int lineWidth,
                                    Bitmap* classifiedCut) {
  if (lineWidth <= 0) return std::nullopt;
  BitmapClassifier(settings, colours).ClassifyInPlace(source);
  if (source.width <= lineWidth) {
    if (classifiedCut != nullptr) *classifiedCut = source;
    return source;
  }
  const auto height = static_cast<int>(static_cast<uint64_t>(lineWidth) *
                                       static_cast<uint64_t>(source.height) /
                                       static_cast<uint64_t>(source.width));
  if (classifiedCut != nullptr) *classifiedCut = TopLeft(source, lineWidth, height);
  return StretchBlackOnWhite(source, lineWidth, height);
}

std::optional<Bitmap> PrepareLogo(const LogoImage& logo, const ConversionColours& colours,
                                  int lineWidth, Bitmap* classifiedCut) {
  Bitmap source;
  if (!LoadBitmapFile(logo.path, source)) return std::nullopt;
  return PrepareBitmap(std::move(source), logo.Settings(), colours, lineWidth, classifiedCut);
}

}  // namespace logoloft
