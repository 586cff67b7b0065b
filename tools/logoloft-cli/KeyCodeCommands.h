// logoloft-cli's work on the key-code and two-colour flash models: their downloads, the stored key
// codes and free capacity, printing and deleting stored graphics.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "logoloft/catalogue/PrinterEntry.h"
#include "logoloft/download/DownloadItems.h"
#include "tools/logoloft-cli/CliTarget.h"

namespace logoloft {

// Every value of `name` in order ("--key A0 --key A1"), taken out of `args`.
std::vector<std::string> TakeRepeatedOption(std::vector<std::string>& args, const std::string& name);

// --catalogue when given; else the NV.inf shipped with the program. Nothing (and why) when missing.
std::optional<std::string> CataloguePathOf(const CliArguments& args, std::string& why);

// The key-code download (automatic key codes, or `keys` one per item) or the two-colour download,
// whose stored count goes into IMAGE of `catalogue`. The exit status.
int RunKeyCodeDownload(const PrinterEntry& model, const CliTarget& target,
                       const std::vector<DownloadItem>& items, const std::vector<std::string>& keys,
                       const std::string& catalogue);

// print --key KC, or --logo N [--header] of a two-colour flash model. The exit status.
int RunStoredGraphicPrint(const CliArguments& args, const CliTarget& target);

}  // namespace logoloft
