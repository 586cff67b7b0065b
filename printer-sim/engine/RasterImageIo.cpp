// Raster images of NV graphics and flash logos.
#include "printer-sim/engine/RasterImageIo.h"


// Planes follow each other with no gap, each a colour byte ('1' or '2' less 30h) and then its
// rows: for width 10 and height 3 a plane is 1 + 2 * 3 = 7 bytes, so two planes use 14.
size_t ReadRasterPlanes(const uint8_t* data, size_t count, int planes, RasterImage& image) {
  const size_t planeBytes = static_cast<size_t>(image.BytesPerRow()) * image.height;
  size_t at = 0;
  image.planes.clear();
  for (int i = 0; i < planes; ++i) {
    // at never passes count, so the subtraction cannot wrap; a short plane returns 0 with the
    // planes read before it already in image.planes.
    if (count - at < 1 + planeBytes) return 0;
    RasterPlane plane;
    plane.colour = data[at] - 0x30;
    plane.data.assign(data + at + 1, data + at + 1 + planeBytes);
    image.planes.push_back(std::move(plane));
    at += 1 + planeBytes;
  }
  return at;
}

Bitmap DrawRasterImage(const RasterImage& image, int sx, int sy, PageRenderer& page) {
  Bitmap out = page.BlankImage(image.width * sx, image.height * sy);
  const int stride = image.BytesPerRow();
  for (const RasterPlane& plane : image.planes) {
    const ColourRef ink = plane.colour == 2 ? kRed : kBlack;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (!(plane.data[static_cast<size_t>(y) * stride + x / 8] & (0x80 >> (x % 8)))) continue;
        for (int dy = 0; dy < sy; ++dy) {
          for (int dx = 0; dx < sx; ++dx) {
            if (!out.Contains(x * sx + dx, y * sy + dy)) continue;
            ColourRef& pixel = out.At(x * sx + dx, y * sy + dy);
            // Red is never painted over, so a dot set in a colour-2 plane stays red whichever
            // order the planes come in.
            if (pixel != kRed) pixel = ink;
          }
        }
      }
    }
  }
  return out;
}
