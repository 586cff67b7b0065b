// logoloft-cli prn: the bytes "Save File.." writes for a model type, from bitmap files.
#include <cstdio>

#include "logoloft/conversion/LogoImage.h"
#include "logoloft/download/PrnFile.h"
#include "tools/logoloft-cli/CliOptions.h"
#include "tools/logoloft-cli/Commands.h"
#include "tools/logoloft-cli/LogoList.h"

namespace logoloft {

// Every option is checked before any bitmap is loaded, so a usage error never reads the input
// files. The command returns 1 when a bitmap fails to load or when the save is refused.
int RunPrnCommand(const std::vector<std::string>& args) {
  std::string why;
  std::vector<std::string> withValue = {"--model-type", "--width", "--density", "-o"};
  withValue.insert(withValue.end(), kColourOptions.begin(), kColourOptions.end());
  auto parsed = SplitArguments(args, withValue, kColourFlags, why);
  if (!parsed) return UsageError(why);
  if (!parsed->options.count("--model-type") || !parsed->options.count("--width") ||
      !parsed->options.count("-o") || parsed->files.empty()) {
    return UsageError("prn needs --model-type, --width, -o and at least one bitmap");
  }
  // The defaults of 0 never apply here, because both options were required above. An out-of-range
  // value, such as a width of 0, fails with a reason in `why`.
  auto modelType = IntegerOption(*parsed, "--model-type", 0, 0, 4, why);
  auto width = IntegerOption(*parsed, "--width", 0, 1, 65535, why);
  auto density = ReadDensity(*parsed, why);
  if (!modelType || !width || !density) return UsageError(why);
  // The colour settings depend on the model type; for example, the default colour is none for type
  // 1.
  auto colours = ReadColourSettings(*parsed, *modelType, why);
  if (!colours) return UsageError(why);

  // The width goes in as the line width, so each logo is fitted to it while it loads.
  auto logos = LoadLogoList(parsed->files, *colours, *width);
  if (!logos) return 1;

  ItemBuildSettings settings;
  settings.modelType = *modelType;
  settings.lineWidth = *width;
  settings.colours = colours->Colours();
  settings.density = *density;
  const std::string& out = parsed->options["-o"];
  PrnSaveResult saved = SaveLogosAsPrn(out, *logos, settings);
  if (!saved.ok()) {
    const DownloadRefusal& refusal = *saved.refusal;
    // A refusal without a logo name concerns the output as a whole, so the output path is shown in
    // its place.
    if (refusal.logoName.empty()) {
      std::fprintf(stderr, "logoloft-cli: %s: %s\n", out.c_str(), refusal.reason.c_str());
    } else {
      std::fprintf(stderr, "logoloft-cli: %s: %s\n", refusal.logoName.c_str(), refusal.reason.c_str());
    }
    return 1;
  }
  std::printf("%s: %zu logo(s) for model type %d, width %d\n", out.c_str(), logos->size(),
              *modelType, *width);
  return 0;
}

}  // namespace logoloft
