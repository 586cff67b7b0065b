// libFuzzer target for the model catalogue: any NV.inf is read into a catalogue within its limits,
// never a crash.
//
// NV.inf is the fuzz input, served by a one-file store in place of the platform's files.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "logoloft/catalogue/CommonKeys.h"
#include "logoloft/catalogue/ModelCatalogue.h"
#include "platform/os/Files.h"

namespace {

const std::string kInfPath = "C:\\P8\\NV.inf";
std::vector<uint8_t> infBytes;

bool IsInf(const char* path) { return path != nullptr && path == kInfPath; }

void Check(bool condition) {
  if (!condition) std::abort();
}

bool IsThreeDigitField(int value) { return value >= 0 && value <= 999; }

}  // namespace

namespace os {

uint32_t GetFileAttributesA(const char* path) {
  return IsInf(path) ? kFileAttributeNormal : kInvalidFileAttributes;
}

bool ReadWholeFile(const char* path, std::vector<uint8_t>& out) {
  out.clear();
  if (!IsInf(path)) return false;
  out = infBytes;
  return true;
}

bool WriteWholeFile(const char* path, const std::vector<uint8_t>& data) {
  if (!IsInf(path)) return false;
  infBytes = data;
  return true;
}

}  // namespace os

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace logoloft;
  infBytes.assign(data, data + size);
  const ModelCatalogue catalogue = LoadModelCatalogue(kInfPath);
  Check(catalogue.entries.size() <= 49);
  for (const PrinterEntry& entry : catalogue.entries) {
    Check(IsThreeDigitField(entry.interfaces) && IsThreeDigitField(entry.modelType) &&
          IsThreeDigitField(entry.defaultWidth) && IsThreeDigitField(entry.logoCount) &&
          IsThreeDigitField(entry.memory));
    Check(entry.hwFlow >= 0 && entry.hwFlow <= 9 && entry.hasWidthList >= 0 &&
          entry.hasWidthList <= 9);
    const std::vector<std::string> widths = ReadWidthList(kInfPath, entry.name);
    Check(widths.size() <= 49);
    for (const std::string& width : widths) Check(!width.empty() && width.size() < 255);
  }
  ReadWidthList(kInfPath, catalogue.selection.modelName);
  ReadCaption(kInfPath);
  ReadSubDescription(kInfPath);
  // IMAGE is the one key the two-colour dialogs write back: it then reads as written.
  const int images = ReadImageCount(kInfPath) == 3 ? 4 : 3;
  Check(WriteImageCount(kInfPath, images) && ReadImageCount(kInfPath) == images);
  return 0;
}
