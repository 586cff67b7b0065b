// The one-colour NV bit image record (FS q) and the stream that defines the whole set.
#include "logoloft/encoders/NvBitImage.h"

#include "logoloft/encoders/ByteWriter.h"
#include "logoloft/encoders/DotClass.h"

namespace logoloft {

EncodedBytes EncodeNvBitImage(const Bitmap& bitmap) {
  const size_t w = static_cast<size_t>(bitmap.width);
  // Y, the bytes per column: h = 20 gives (20 + 7) / 8 = 3.
  const size_t columnBytes = (static_cast<size_t>(bitmap.height) + 7) / 8;  // Y
  // X, the width in groups of 8 columns: w = 10 gives 2.
  const size_t columnGroups = (w + 7) / 8;                                  // X
  // The limit uses the true width, not the padded one: w = 10, h = 20 gives 4 + 30 = 34.
  if (4 + columnBytes * w > kNvBitImageMaxLength) return std::nullopt;

  Bytes out;
  out.reserve(4 + 8 * columnGroups * columnBytes);
  AppendLittle16(out, static_cast<uint32_t>(columnGroups));
  AppendLittle16(out, static_cast<uint32_t>(columnBytes));
  for (int x = 0; x < bitmap.width; ++x) {
    for (size_t j = 0; j < columnBytes; ++j) {
      uint8_t byte = 0;
      for (int bit = 0; bit < 8; ++bit) {
        const int y = static_cast<int>(j * 8) + bit;
        // Any dot that is not blank, black or second colour, sets its bit, from bit 7 at the top.
        if (ExactDotClass(bitmap.AtOrWhite(x, y)) != DotClass::Blank) byte |= 0x80 >> bit;
      }
      out.push_back(byte);
    }
  }
  // w = 10, h = 20 ends at 4 + 8 · 2 · 3 = 52 bytes, so six blank columns of 3 bytes are added.
  out.resize(4 + 8 * columnGroups * columnBytes, 0);  // blank columns up to a multiple of 8
  return out;
}

EncodedBytes NvBitImageHeader(size_t count) {
  // The count has to fit in one byte and be at least one.
  if (count < 1 || count > 255) return std::nullopt;
  return Bytes{0x1C, 0x71, static_cast<uint8_t>(count)};
}

EncodedBytes NvBitImageStream(const std::vector<Bytes>& records) {
  EncodedBytes out = NvBitImageHeader(records.size());
  if (!out) return std::nullopt;
  for (const Bytes& record : records) out->insert(out->end(), record.begin(), record.end());
  return out;
}

}  // namespace logoloft
