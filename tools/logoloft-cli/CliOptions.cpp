// Parsing of logoloft-cli's command line.
#include "tools/logoloft-cli/CliOptions.h"

namespace logoloft {

// Commands add these value-taking names and the flags below to their own lists before
// SplitArguments.
const std::vector<std::string> kColourOptions = {"--threshold", "--r-value", "--l-value", "--colour"};
const std::vector<std::string> kColourFlags = {"--invert"};

std::optional<ColourSettings> ReadColourSettings(const CliArguments& args, int modelType,
                                                 std::string& why) {
  ColourSettings settings;
  // The defaults and ranges are: threshold 0 within 0..360, and R and L values 100 within 0..255.
  // All three are read before any failure returns nullopt.
  auto threshold = IntegerOption(args, "--threshold", 0, 0, 360, why);
  auto rValue = IntegerOption(args, "--r-value", 100, 0, 255, why);
  auto lValue = IntegerOption(args, "--l-value", 100, 0, 255, why);
  if (!threshold || !rValue || !lValue) return std::nullopt;
  settings.threshold = *threshold;
  // The 0..255 range requested above keeps these casts within uint8_t.
  settings.classifier.rValue = static_cast<uint8_t>(*rValue);
  settings.classifier.lValue = static_cast<uint8_t>(*lValue);
  // The starting colour depends on the model: type 1 starts at NotUsed and every other type at
  // Red. A --colour value replaces either default.
  settings.classifier.colourChoice = modelType == 1 ? ColourChoice::NotUsed : ColourChoice::Red;
  auto colour = args.options.find("--colour");
  if (colour != args.options.end()) {
    static const std::map<std::string, ColourChoice> kChoices = {{"red", ColourChoice::Red},
                                                                 {"green", ColourChoice::Green},
                                                                 {"blue", ColourChoice::Blue},
                                                                 {"none", ColourChoice::NotUsed}};
    // Matching is exact and case-sensitive, so "Red" is refused.
    auto choice = kChoices.find(colour->second);
    if (choice == kChoices.end()) {
      why = "--colour takes red, green, blue or none";
      return std::nullopt;
    }
    settings.classifier.colourChoice = choice->second;
  }
  // --invert is a flag, so its presence alone turns inversion on.
  settings.invert = args.options.count("--invert") != 0;
  return settings;
}

std::optional<DotDensity> ReadDensity(const CliArguments& args, std::string& why) {
  auto found = args.options.find("--density");
  // An absent --density means Single, the same as "single". The other words must match exactly.
  if (found == args.options.end() || found->second == "single") return DotDensity::Single;
  if (found->second == "double") return DotDensity::Double;
  if (found->second == "quad") return DotDensity::Quad;
  why = "--density takes single, double or quad";
  return std::nullopt;
}

}  // namespace logoloft
