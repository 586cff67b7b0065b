// The input files of a command: reading one, saying why a bitmap did not load, and loading the
// bitmaps of a command into a logo list.
#include "tools/logoloft-cli/LogoList.h"

#include "platform/os/Files.h"
#include "tools/logoloft-cli/CliMessages.h"

namespace logoloft {

namespace {

// Why the file cannot be read, or nothing when it is a file that exists.
std::optional<std::string> MissingReason(const std::string& path) {
  const uint32_t attributes = os::GetFileAttributesA(path.c_str());
  if (attributes == os::kInvalidFileAttributes) return "no such file";
  if (attributes & os::kFileAttributeDirectory) return "is a folder, not a file";
  return std::nullopt;
}

}  // namespace

bool ReadInputFile(const std::string& path, std::vector<uint8_t>& bytes) {
  if (const std::optional<std::string> reason = MissingReason(path)) {
    PrintError(path + ": " + *reason);
    return false;
  }
  if (!os::ReadWholeFile(path.c_str(), bytes)) {
    PrintError(path + ": cannot be read");
    return false;
  }
  return true;
}

void ReportBitmapLoadFailure(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (!ReadInputFile(path, bytes)) return;
  PrintError(path + ": not a Windows bitmap that can be loaded (Failed to load image file!)");
}

std::optional<std::vector<LogoImage>> LoadLogoList(const std::vector<std::string>& files,
                                                   const ColourSettings& colours, int lineWidth) {
  // The list numbers its logos with one byte, from 1.
  constexpr size_t kMaxLogos = 255;
  if (files.size() > kMaxLogos) {
    PrintError("at most " + std::to_string(kMaxLogos) + " logos in one list");
    return std::nullopt;
  }
  std::vector<LogoImage> logos;
  bool allLoaded = true;
  for (size_t i = 0; i < files.size(); ++i) {
    auto logo = LoadLogoImage(static_cast<uint8_t>(i + 1), files[i], colours.threshold,
                              colours.classifier.rValue, colours.classifier.lValue,
                              colours.classifier.colourChoice, lineWidth);
    if (!logo) {
      ReportBitmapLoadFailure(files[i]);
      allLoaded = false;
      continue;
    }
    logos.push_back(*logo);
  }
  if (!allLoaded) return std::nullopt;
  return logos;
}

}  // namespace logoloft
