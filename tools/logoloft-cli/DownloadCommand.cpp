// logoloft-cli download: the upload dialog's download of bitmap files to a printer over TCP or a
// serial or parallel device, with the model's type, line width and handshake pair from the
// catalogue and the dialog's pacing in real time.
#include <cstdio>
#include <optional>
#include <string>

#include "logoloft/catalogue/ModelCatalogue.h"
#include "logoloft/download/DownloadItems.h"
#include "logoloft/download/ModelTypes.h"
#include "logoloft/transfer/UploadSession.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "platform/os/ProgramFolder.h"
#include "tools/logoloft-cli/CliMessages.h"
#include "tools/logoloft-cli/CliOptions.h"
#include "tools/logoloft-cli/CliTarget.h"
#include "tools/logoloft-cli/Commands.h"
#include "tools/logoloft-cli/KeyCodeCommands.h"
#include "tools/logoloft-cli/LogoList.h"
#include "tools/logoloft-cli/ProgressDisplay.h"
#include "tools/logoloft-cli/SocketLayer.h"

namespace logoloft {

namespace {

bool IsFile(const std::string& path) {
  const uint32_t attributes = os::GetFileAttributesA(path.c_str());
  // The result is false when the attributes cannot be read or the path is a directory.
  return attributes != os::kInvalidFileAttributes && !(attributes & os::kFileAttributeDirectory);
}

}  // namespace

std::optional<std::string> CataloguePathOf(const CliArguments& args, std::string& why) {
  // A --catalogue that is not a file is refused outright; the default locations are not tried
  // after it.
  auto given = args.options.find("--catalogue");
  if (given != args.options.end()) {
    if (IsFile(given->second)) return given->second;
    why = "no model catalogue " + given->second;
    return std::nullopt;
  }
  const std::string program = os::GetModuleFileNameA();
  // This keeps the executable's folder with its trailing '/'. If there is no '/', npos + 1 wraps
  // to 0 and the name is just "NV.inf".
  const std::string beside = program.substr(0, program.find_last_of('/') + 1) + "NV.inf";
  // The copy beside the program is tried first, then the shipped catalogue path.
  for (const std::string& path : {beside, std::string(P8_SHIPPED_CATALOGUE)}) {
    if (IsFile(path)) return path;
  }
  why = "no model catalogue: looked for " + beside + " and " + P8_SHIPPED_CATALOGUE +
        " (give one with --catalogue)";
  return std::nullopt;
}

namespace {

// The entry of --model, refused when the upload dialog does not download its type.
std::optional<PrinterEntry> DownloadableModel(const std::string& catalogue,
                                              const std::string& model) {
  const std::vector<PrinterEntry> entries = ReadPrinterList(catalogue);
  const PrinterEntry* entry = FindEntry(entries, model);
  // A model missing from the catalogue's list is reported with the catalogue path and ends the
  // command.
  if (entry == nullptr) {
    PrintError(catalogue + ": no model " + model);
    return std::nullopt;
  }
  // Only the impact, one-colour, key-code and flash-logo types are downloadable here. Any other
  // type gets the dialog's "Not Support Printer" text.
  if (entry->modelType != kModelTypeImpact && entry->modelType != kModelTypeOneColour &&
      entry->modelType != kModelTypeKeyCode && entry->modelType != kModelTypeFlashLogo) {
    PrintError(model + ": Not Support Printer");
    return std::nullopt;
  }
  return *entry;
}

// Runs the dialog's timer for real until the download has finished.
bool RunDownload(UploadSession& session) {
  session.Start();
  ProgressDisplay display(stdout);
  // Each pass sleeps for the delay the session asks for, ticks it and redraws progress. The loop
  // ends once NextTimerMs returns no delay.
  while (std::optional<uint32_t> delay = session.NextTimerMs()) {
    os::Sleep(*delay);
    session.Tick();
    display.Show(session);
  }
  // A session that ends without a completion result counts as a failure.
  return session.Completed().value_or(false);
}

}  // namespace

int RunDownloadCommand(const std::vector<std::string>& allArgs) {
  std::string why;
  std::vector<std::string> args = allArgs;
  // Every --key pair is taken out before SplitArguments, because the option map keeps only one
  // value per name.
  const std::vector<std::string> keys = TakeRepeatedOption(args, "--key");
  std::vector<std::string> withValue = {"--model", "--catalogue", "--to", "--density"};
  withValue.insert(withValue.end(), kColourOptions.begin(), kColourOptions.end());
  withValue.insert(withValue.end(), kTargetOptions.begin(), kTargetOptions.end());
  auto parsed = SplitArguments(args, withValue, kColourFlags, why);
  if (!parsed) return UsageError(why);
  // --model, --to and at least one bitmap are all required.
  if (!parsed->options.count("--model") || !parsed->options.count("--to") || parsed->files.empty()) {
    return UsageError("download needs --model, --to TARGET and at least one bitmap");
  }
  // Density is checked before the catalogue is looked for, so a bad --density is a usage error
  // even when no catalogue exists.
  auto density = ReadDensity(*parsed, why);
  if (!density) return UsageError(why);
  auto catalogue = CataloguePathOf(*parsed, why);
  if (!catalogue) {
    // A missing catalogue or model is reported as an error with status 1, not as a usage error.
    PrintError(why);
    return 1;
  }
  auto model = DownloadableModel(*catalogue, parsed->options["--model"]);
  if (!model) return 1;
  // Keys pair with bitmaps by position, so their counts must match. They are allowed only for a
  // key-code model.
  if (!keys.empty() && (model->modelType != kModelTypeKeyCode || keys.size() != parsed->files.size())) {
    return UsageError("--key is given once per bitmap, and only for a key-code model (type 2)");
  }
  // The target is read after the model, because the default handshake is the model's hwFlow.
  auto target = ReadTarget(*parsed, model->hwFlow, why);
  if (!target) return UsageError(why);
  // The colour defaults also depend on the model's type.
  auto colours = ReadColourSettings(*parsed, model->modelType, why);
  if (!colours) return UsageError(why);

  // Logos are loaded at the model's default line width, the same width passed to the item build
  // below.
  auto logos = LoadLogoList(parsed->files, *colours, model->defaultWidth);
  if (!logos) return 1;
  ItemBuildSettings settings;
  settings.modelType = model->modelType;
  settings.lineWidth = model->defaultWidth;
  settings.colours = colours->Colours();
  settings.density = *density;
  const ItemBuildResult built = BuildDownloadItems(*logos, settings);
  if (!built.ok()) {
    const DownloadRefusal& refusal = *built.refusal;
    // The refused logo's name is prefixed when the refusal names one.
    PrintError(refusal.logoName.empty() ? refusal.reason : refusal.logoName + ": " + refusal.reason);
    return 1;
  }

  // The socket layer is started only for a TCP target.
  if (!target->UsesDevice() && !StartSocketLayer()) return 1;
  if (model->modelType == kModelTypeKeyCode || model->modelType == kModelTypeFlashLogo) {
    // Key-code and flash-logo models use their own dialogs' sessions; all other types go through
    // UploadSession.
    return RunKeyCodeDownload(*model, *target, built.items, keys, *catalogue);
  }
  // messages is declared before session, so it outlives the session that holds it.
  TargetMessages messages(*target);
  UploadSession session(built.items, model->modelType, target->target, messages);
  return RunDownload(session) ? 0 : 1;
}

}  // namespace logoloft
