// The contents of a .prn file per model type, and saving them.
#include "logoloft/download/PrnFile.h"

#include <utility>

#include "logoloft/download/DownloadHeader.h"
#include "logoloft/download/KeyCodes.h"
#include "logoloft/download/ModelTypes.h"
#include "platform/os/Files.h"

namespace logoloft {

namespace {

// Bytes stay empty, so a refused result has nothing to write.
PrnContentsResult RefusedContents(std::string logoName, std::string reason) {
  PrnContentsResult result;
  result.refusal = DownloadRefusal{std::move(logoName), std::move(reason)};
  return result;
}

void Append(Bytes& out, const Bytes& data) { out.insert(out.end(), data.begin(), data.end()); }

}  // namespace

PrnContentsResult PrnContents(int modelType, const std::vector<DownloadItem>& items) {
  // The type is checked before the item list, so type 3 reports "Not Support Printer" even with no
  // items.
  if (modelType != kModelTypeImpact && modelType != kModelTypeOneColour &&
      modelType != kModelTypeKeyCode && modelType != kModelTypeFlashLogo) {
    return RefusedContents("", "Not Support Printer");
  }
  if (items.empty()) return RefusedContents("", kImageListErrorText);
  PrnContentsResult result;
  // The header counts every item, so for impact the length table is one of them: the table plus 3
  // logos makes 4 items and gives 1B 67 00 03.
  if (modelType == kModelTypeImpact || modelType == kModelTypeOneColour) {
    const EncodedBytes header = DownloadHeader(modelType, items.size());
    // The header is refused when its count byte cannot hold the number, e.g. 256 one-colour items.
    if (!header) return RefusedContents("", "Too many logos");
    result.bytes = *header;
  }
  for (size_t i = 0; i < items.size(); ++i) {
    // Impact, one-colour and flash items are appended unchanged; only key-code blocks are
    // rewritten.
    if (modelType != kModelTypeKeyCode) {
      Append(result.bytes, items[i].data);
      continue;
    }
    // Each save starts a new automatic sequence from "00".
    Bytes block = items[i].data;
    const std::optional<KeyCode> code = AutomaticKeyCode(i);
    // Index past the 78 × 78 = 6084 automatic codes.
    if (!code) return RefusedContents(items[i].name, "No key code left");
    if (!WriteKeyCode(block, *code)) return RefusedContents(items[i].name, kImageListErrorText);
    Append(result.bytes, block);
  }
  return result;
}

// All contents are built in memory before the write, so a refusal never touches the file.
PrnSaveResult SavePrnFile(const std::string& path, int modelType,
                          const std::vector<DownloadItem>& items) {
  PrnContentsResult contents = PrnContents(modelType, items);
  if (!contents.ok()) return PrnSaveResult{std::move(contents.refusal)};
  if (!os::WriteWholeFile(path.c_str(), contents.bytes)) {
    return PrnSaveResult{DownloadRefusal{"", "Failed to write the file " + path}};
  }
  return PrnSaveResult{};
}

// Building and saving use the same model type from settings, so the items match the format chosen
// in PrnContents.
PrnSaveResult SaveLogosAsPrn(const std::string& path, const std::vector<LogoImage>& logos,
                             const ItemBuildSettings& settings) {
  ItemBuildResult built = BuildDownloadItems(logos, settings);
  if (!built.ok()) return PrnSaveResult{std::move(built.refusal)};
  return SavePrnFile(path, settings.modelType, built.items);
}

}  // namespace logoloft
