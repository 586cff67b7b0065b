// logoloft-cli show: a bitmap as loaded, or as classified and fitted, written as a PNG.
#include <cstdio>

#include "logoloft/conversion/LoadBitmapFile.h"
#include "logoloft/conversion/PrepareLogo.h"
#include "tools/logoloft-cli/CliMessages.h"
#include "tools/logoloft-cli/CliOptions.h"
#include "tools/logoloft-cli/Commands.h"
#include "tools/logoloft-cli/LogoList.h"
#include "tools/png/PngFile.h"

namespace logoloft {

// The bitmap is written as loaded unless --transformed is given. --width only matters together
// with --transformed.
int RunShowCommand(const std::vector<std::string>& args) {
  std::string why;
  std::vector<std::string> withValue = {"--width", "--model-type", "-o"};
  withValue.insert(withValue.end(), kColourOptions.begin(), kColourOptions.end());
  std::vector<std::string> flags = kColourFlags;
  flags.push_back("--transformed");
  auto parsed = SplitArguments(args, withValue, flags, why);
  if (!parsed) return UsageError(why);
  if (parsed->files.size() != 1 || !parsed->options.count("-o")) {
    return UsageError("show needs one bitmap and -o");
  }
  // The model type defaults to 0 and here only chooses the colour defaults.
  auto modelType = IntegerOption(*parsed, "--model-type", 0, 0, 4, why);
  if (!modelType) return UsageError(why);
  auto colours = ReadColourSettings(*parsed, *modelType, why);
  if (!colours) return UsageError(why);

  const std::string& file = parsed->files[0];
  Bitmap image;
  // The file is loaded before any width is read, because the default width comes from the loaded
  // image.
  if (!LoadBitmapFile(file, image)) {
    ReportBitmapLoadFailure(file);
    return 1;
  }
  if (parsed->options.count("--transformed")) {
    // Without a line width the logo is classified at its own size.
    auto width = IntegerOption(*parsed, "--width", image.width, 1, 65535, why);
    if (!width) return UsageError(why);
    // A prepared bitmap replaces the loaded one. No result means the image cannot be fitted to
    // that width.
    auto prepared = PrepareBitmap(image, colours->classifier, colours->Colours(), *width);
    if (!prepared) {
      PrintError(file + ": cannot be fitted to width " + std::to_string(*width));
      return 1;
    }
    image = *prepared;
  }
  const std::string& out = parsed->options["-o"];
  // On failure, `why` holds the PNG writer's reason.
  if (!WritePngFile(out, image, &why)) {
    PrintError(out + ": " + why);
    return 1;
  }
  // After --transformed, the size printed is the fitted size, not the size of the file.
  std::printf("%s: %d x %d\n", out.c_str(), image.width, image.height);
  return 0;
}

}  // namespace logoloft
