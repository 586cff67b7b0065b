// Parsing of logoloft-cli's command line: the colour options shared by its commands, and the rest.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "logoloft/conversion/ClassifyPixel.h"
#include "logoloft/conversion/ConversionColours.h"
#include "logoloft/conversion/ScaleForDensity.h"
#include "tools/cli-common/CliArguments.h"

namespace logoloft {

// The command line as the host tools split it.
using cli::CliArguments;
using cli::IntegerOption;
using cli::ParseAddress;
using cli::PrinterAddress;
using cli::SplitArguments;

// The options that take a value, and the flags, of the colour controls.
extern const std::vector<std::string> kColourOptions;
extern const std::vector<std::string> kColourFlags;

// The colour controls as the main window keeps them for one logo list.
struct ColourSettings {
  int threshold = 0;  // hue angle 0..360
  ClassifierSettings classifier;
  bool invert = false;

  ConversionColours Colours() const {
    return MakeConversionColours(threshold, classifier.colourChoice, invert);
  }
};

// Reads --threshold, --r-value, --l-value, --colour and --invert, starting from the window's
// defaults (threshold 0, R value 100, L value 100, Red; Not Used for `modelType` 1).
std::optional<ColourSettings> ReadColourSettings(const CliArguments& args, int modelType,
                                                 std::string& why);

// --density single|double|quad (single when absent).
std::optional<DotDensity> ReadDensity(const CliArguments& args, std::string& why);

}  // namespace logoloft
