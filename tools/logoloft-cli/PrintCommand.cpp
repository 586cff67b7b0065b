// logoloft-cli print: the print dialog's "&Print" of NV bit images stored in a printer over TCP or a
// serial or parallel device.
#include <cstdio>
#include <string>

#include "logoloft/transfer/StoredLogoPrint.h"
#include "tools/logoloft-cli/CliMessages.h"
#include "tools/logoloft-cli/CliOptions.h"
#include "tools/logoloft-cli/CliTarget.h"
#include "tools/logoloft-cli/Commands.h"
#include "tools/logoloft-cli/KeyCodeCommands.h"
#include "tools/logoloft-cli/SocketLayer.h"

namespace logoloft {

namespace {

// "1, 2, 3, 7" as "1-3, 7".
std::string NumberRanges(const std::vector<int>& numbers) {
  // Each pass starts a run at i and moves j forward while the next number is exactly one more than
  // the current one. For {1, 2, 3, 7}, the first pass gives i=0 and j=2, which yields "1-3". The
  // second pass starts at i=3 and appends ", 7". An empty list gives an empty string. A number
  // that is repeated or out of order starts a new run, so {2, 2} gives "2, 2".
  std::string text;
  for (size_t i = 0; i < numbers.size();) {
    size_t j = i;
    while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
    if (!text.empty()) text += ", ";
    text += std::to_string(numbers[i]);
    if (j > i) text += "-" + std::to_string(numbers[j]);
    i = j + 1;
  }
  return text;
}

}  // namespace

// The command takes one of two paths. With --key or --logo, the work goes to
// RunStoredGraphicPrint. Otherwise it sends the FS p print of logos stored by a one-colour
// download, using a quality, a header flag and a selection. It returns 0 on success, 1 when the
// send fails, and UsageError's value for bad arguments.
int RunPrintCommand(const std::vector<std::string>& args) {
  std::string why;
  std::vector<std::string> withValue = {"--to", "--quality", "--select", "--key", "--logo"};
  withValue.insert(withValue.end(), kTargetOptions.begin(), kTargetOptions.end());
  // --header and --all take no value. Every target option takes a value, so that ReadTarget can
  // find it in the parsed options.
  auto parsed = SplitArguments(args, withValue, {"--header", "--all"}, why);
  if (!parsed) return UsageError(why);
  if (!parsed->options.count("--to") || !parsed->files.empty()) {
    return UsageError("print needs --to TARGET and takes no files");
  }
  if (parsed->options.count("--select") && parsed->options.count("--all")) {
    return UsageError("print takes --select or --all, not both");
  }
  if (parsed->options.count("--key") || parsed->options.count("--logo")) {
    if (parsed->options.count("--key") && parsed->options.count("--logo")) {
      return UsageError("print takes --key or --logo, not both");
    }
    auto target = ReadTarget(*parsed, 0, why);
    if (!target) return UsageError(why);
    // The socket layer is started only for a TCP target. A serial or parallel device does not need
    // it.
    if (!target->UsesDevice() && !StartSocketLayer()) return 1;
    return RunStoredGraphicPrint(*parsed, *target);
  }
  auto target = ReadTarget(*parsed, 0, why);
  // --quality is read only after the target has been read, so `why` keeps the target's reason when
  // the target fails. Without --quality the value is 0, and a value outside 0..3 is refused.
  auto quality = target ? IntegerOption(*parsed, "--quality", 0, 0, 3, why) : std::nullopt;
  if (!target || !quality) return UsageError(why);

  // The dialog's choices start at quality 0, no header, all numbers.
  LogoPrintChoice choice;
  // The checked range 0..3 is cast directly to NvPrintMode.
  choice.quality = static_cast<NvPrintMode>(*quality);
  choice.header = parsed->options.count("--header") != 0;
  // --select gives its text, such as 1-3,7, to PrintStoredLogos and clears `all`. --all needs no
  // step because `all` is already the default, and using both options was refused above.
  auto selection = parsed->options.find("--select");
  if (selection != parsed->options.end()) {
    choice.all = false;
    choice.selection = selection->second;
  }
  if (!target->UsesDevice() && !StartSocketLayer()) return 1;
  TargetMessages messages(*target);
  // No result means the print failed and `messages` has already said why. An empty list means the
  // selection named no number.
  const std::optional<std::vector<int>> printed = PrintStoredLogos(target->target, choice, messages);
  if (!printed) return 1;
  std::printf("sent %zu print command(s) (FS p, quality %d%s) to %s for logo number(s) %s\n",
              printed->size(), *quality, choice.header ? ", each with its header line" : "",
              target->shown.c_str(),
              printed->empty() ? "none (the selection is empty)" : NumberRanges(*printed).c_str());
  return 0;
}

}  // namespace logoloft
