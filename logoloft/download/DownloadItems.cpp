// The download items of a logo list: what the upload and key-code dialogs send or save.
#include "logoloft/download/DownloadItems.h"

#include <utility>

#include "logoloft/conversion/PrepareLogo.h"
#include "logoloft/download/ModelTypes.h"
#include "logoloft/encoders/ImpactBands.h"
#include "logoloft/encoders/NvBitImage.h"
#include "logoloft/encoders/RasterLogo.h"

namespace logoloft {

namespace {

// The encoder of one model type, and the reason given when it refuses a logo.
struct Encoder {
  // Reason reported with the logo's name when encode returns nothing; BuildDownloadItems passes it
  // on unchanged.
  const char* tooLarge;
  // Takes the prepared bitmap and the build settings; each adapter below ignores whatever its
  // format does not use.
  EncodedBytes (*encode)(const Bitmap& prepared, const ItemBuildSettings& settings);
};

// The band stream of the chosen density; refused too when the length table cannot hold its length.
EncodedBytes EncodeImpact(const Bitmap& prepared, const ItemBuildSettings& settings) {
  // The prepared bitmap is scaled for the chosen density first, so the band encoders work on the
  // scaled dots.
  const Bitmap scaled = ScaleForDensity(prepared, settings.density);
  EncodedBytes stream;
  // A density outside these three cases leaves stream empty, so the logo is refused with the
  // impact too-large reason.
  switch (settings.density) {
    case DotDensity::Single: stream = EncodeImpactSingle(scaled); break;
    case DotDensity::Double: stream = EncodeImpactDouble(scaled); break;
    case DotDensity::Quad: stream = EncodeImpactQuad(scaled); break;
  }
  // A stream longer than 0xFFFF cannot go into the two-byte length table, so this logo is refused
  // here by name rather than the whole table later.
  if (stream && stream->size() > kImpactMaxStreamLength) return std::nullopt;
  return stream;
}

// Settings are unused: the NV bit image record is encoded from the prepared bitmap as it is.
EncodedBytes EncodeBitImage(const Bitmap& prepared, const ItemBuildSettings&) {
  return EncodeNvBitImage(prepared);
}

EncodedBytes EncodeGraphics(const Bitmap& prepared, const ItemBuildSettings& settings) {
  // Built under key code 00 00; PrnContents writes the automatic code into bytes 10 and 11 of a
  // copy when saving.
  return EncodeNvGraphics(prepared, KeyCode{0x00, 0x00}, settings.lineWidth);
}

EncodedBytes EncodeFlash(const Bitmap& prepared, const ItemBuildSettings& settings) {
  return EncodeFlashLogo(prepared, settings.lineWidth);
}

// Types 3 and any unknown type get no encoder, which BuildDownloadItems reports as "Not Support
// Printer".
std::optional<Encoder> EncoderFor(int modelType) {
  switch (modelType) {
    case kModelTypeImpact: return Encoder{"Impact image too large", EncodeImpact};
    case kModelTypeOneColour: return Encoder{"NV bit image too large", EncodeBitImage};
    case kModelTypeKeyCode: return Encoder{"NV graphics too large", EncodeGraphics};
    case kModelTypeFlashLogo: return Encoder{"Flash logo too large", EncodeFlash};
    default: return std::nullopt;
  }
}

// The result's items stay empty, so a refusal never carries partly built items.
ItemBuildResult Refused(std::string logoName, std::string reason) {
  ItemBuildResult result;
  result.refusal = DownloadRefusal{std::move(logoName), std::move(reason)};
  return result;
}

// Every logo's header byte counts one item; the impact header counts the length table too.
constexpr size_t kMaxLogos = 255;

}  // namespace

ItemBuildResult BuildDownloadItems(const std::vector<LogoImage>& logos,
                                   const ItemBuildSettings& settings) {
  // Checks run in this order, so an unsupported type is reported even for an empty list or a zero
  // line width.
  const std::optional<Encoder> encoder = EncoderFor(settings.modelType);
  if (!encoder) return Refused("", "Not Support Printer");
  if (logos.empty()) return Refused("", "Without a bitmap file being selected.");
  if (logos.size() > kMaxLogos) return Refused("", "Too many logos");
  // Impact encoding does not read the line width, but every type still needs a positive one here.
  if (settings.lineWidth <= 0) return Refused("", "No receipt width for this model");

  ItemBuildResult result;
  for (const LogoImage& logo : logos) {
    Bitmap classifiedCut;
    // PrepareLogo also fills classifiedCut, the unscaled classified image cut to the prepared
    // size, for the view callback.
    const std::optional<Bitmap> prepared =
        PrepareLogo(logo, settings.colours, settings.lineWidth, &classifiedCut);
    if (!prepared) return Refused(logo.name, "Failed to load image file!");
    // Called before encoding, so the view shows the logo even when its encoder then refuses it.
    if (settings.showClassified) settings.showClassified(classifiedCut);
    EncodedBytes data = encoder->encode(*prepared, settings);
    // The first refusal ends the whole build; logos already encoded are dropped with the partial
    // result.
    if (!data) return Refused(logo.name, encoder->tooLarge);
    result.items.push_back(DownloadItem{logo.name, logo.size, std::move(*data)});
  }
  // For impact models the table lists each stream length in list order, e.g. streams of 300 and
  // 1000 bytes give 01 2C 03 E8, and is put in front of the logos.
  if (settings.modelType == kModelTypeImpact) {
    std::vector<size_t> lengths;
    for (const DownloadItem& item : result.items) lengths.push_back(item.data.size());
    EncodedBytes table = ImpactLengthTable(lengths);  // holds: every length and the count fit
    if (!table) return Refused("", "Impact image too large");
    result.items.insert(result.items.begin(),
                        DownloadItem{kLengthTableItemName, 0, std::move(*table)});
  }
  return result;
}

// Every item is counted, e.g. blocks of 100 and 250 bytes give count 2 and sum 350.
FlashTotals SumFlashItems(const std::vector<DownloadItem>& items) {
  FlashTotals totals;
  totals.count = items.size();
  for (const DownloadItem& item : items) totals.sum += item.data.size();
  return totals;
}

}  // namespace logoloft
