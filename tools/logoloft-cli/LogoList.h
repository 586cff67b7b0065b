// The input files of a command: reading one, saying why a bitmap did not load, and loading the
// bitmaps of a command into a logo list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "logoloft/conversion/LogoImage.h"
#include "tools/logoloft-cli/CliOptions.h"

namespace logoloft {

// Reads the whole file; when it cannot, says on stderr whether there is no such file, it is a
// folder, or it cannot be read.
bool ReadInputFile(const std::string& path, std::vector<uint8_t>& bytes);

// Says on stderr why `path` did not load as a bitmap: the reasons of ReadInputFile, or that it is
// not a Windows bitmap the loader takes ("Failed to load image file!").
void ReportBitmapLoadFailure(const std::string& path);

// Loads every file in order, numbered from 1. Says why for each file that fails and returns
// nothing when any of them failed.
std::optional<std::vector<LogoImage>> LoadLogoList(const std::vector<std::string>& files,
                                                   const ColourSettings& colours, int lineWidth);

}  // namespace logoloft
