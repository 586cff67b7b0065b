// logoloft-cli's work on the key-code and two-colour flash models, with the dialogs' own sessions
// and actions: downloads, the stored key codes and free capacity, printing and deleting.
#include "tools/logoloft-cli/KeyCodeCommands.h"

#include <algorithm>
#include <cstdio>

#include "logoloft/download/ModelTypes.h"
#include "logoloft/keycode/FlashLogoDownloadSession.h"
#include "logoloft/keycode/FlashLogoManager.h"
#include "logoloft/keycode/KeyCodeDownloadSession.h"
#include "logoloft/keycode/KeyCodeManager.h"
#include "logoloft/keycode/NvCommands.h"
#include "logoloft/keycode/NvQueries.h"
#include "tools/logoloft-cli/Commands.h"
#include "tools/logoloft-cli/SocketLayer.h"

namespace logoloft {

namespace {

// The download dialogs' progress text and free memory, one line each time they change.
class PrintedView : public NvDownloadView {
 public:
  // The progress-bar and control calls are ignored. Only the progress text, free memory and used
  // codes have any effect.
  void SetStep(int) override {}
  void StepIt() override {}
  void SetProgressRange(int) override {}
  void SetProgressPos(int) override {}
  void ShowProgressText(const std::string& text) override { std::printf("%s\n", text.c_str()); }
  void EnableControls(bool) override {}
  // Free memory and used codes are stored so the command can print them after Open and again after
  // the download.
  void ShowFreeMemory(int32_t bytes) override { freeMemory_ = bytes; }
  void ShowUsedCodes(const std::vector<std::string>& codes) override { used_ = codes; }
  int32_t FreeMemory() const { return freeMemory_; }
  const std::vector<std::string>& Used() const { return used_; }

 private:
  int32_t freeMemory_ = 0;
  std::vector<std::string> used_;
};

std::string Joined(const std::vector<std::string>& codes) {
  std::string text;
  // The codes are joined with single spaces, with none before the first; an empty list gives "".
  for (const std::string& code : codes) text += (text.empty() ? "" : " ") + code;
  return text;
}

// graphics and delete share this helper. It requires --to, uses handshake default 0 (dtr-dsr) and
// starts the socket layer only for TCP.
std::optional<CliTarget> TargetOf(const CliArguments& args, std::string& why) {
  if (!args.options.count("--to")) {
    why = "needs --to TARGET";
    return std::nullopt;
  }
  auto target = ReadTarget(args, 0, why);
  // If ReadTarget failed, its nullopt and its why are returned unchanged.
  if (target && !target->UsesDevice() && !StartSocketLayer()) {
    why = "the socket layer did not start";
    return std::nullopt;
  }
  return target;
}

// Any one or two characters count as a key code; an empty text does not.
bool IsKeyCode(const std::string& text) { return !text.empty() && text.size() <= 2; }

}  // namespace

// Every "name value" pair is removed, and the values are returned in order. A trailing name with
// no value stays in args. For example, {"--key","A","x.bmp","--key","B"} returns {"A","B"} and
// leaves {"x.bmp"}.
std::vector<std::string> TakeRepeatedOption(std::vector<std::string>& args, const std::string& name) {
  std::vector<std::string> values;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == name && i + 1 < args.size()) {
      values.push_back(args[++i]);
    } else {
      rest.push_back(args[i]);
    }
  }
  args = rest;
  return values;
}

int RunKeyCodeDownload(const PrinterEntry& model, const CliTarget& target,
                       const std::vector<DownloadItem>& items, const std::vector<std::string>& keys,
                       const std::string& catalogue) {
  // messages and view are declared before either session, so they outlive it.
  TargetMessages messages(target);
  PrintedView view;
  const NvTarget nvTarget{target.target, model.name};
  if (model.modelType == kModelTypeFlashLogo) {
    FlashLogoDownloadSession session(items, nvTarget, catalogue, messages, view);
    // The stored-logo summary is printed only after both Open and Start return true.
    if (!session.Open() || !session.Start()) return 1;
    std::printf("stored %zu two-colour logo(s) as numbers 0 to %zu; IMAGE=%zu written to %s\n",
                items.size(), items.size() - 1, items.size(), catalogue.c_str());
    return 0;
  }
  KeyCodeDownloadSession session(items, nvTarget, messages, view);
  session.Open();
  // The codes and free memory shown are whatever Open reported through the view. Before any
  // report, they read "none" and 0 bytes.
  std::printf("key codes in use before: %s; free: %d bytes\n",
              view.Used().empty() ? "none" : Joined(view.Used()).c_str(), view.FreeMemory());
  // Without --key, AutoDownload picks the codes. With --key, the callback gets each item's index
  // and the codes in use. It returns keys[index], or, when that code is already used, prints the
  // error and returns no code.
  const bool sent = keys.empty() ? session.AutoDownload()
                                 : session.UserDefinedDownload([&](size_t index, const std::vector<std::string>& used) {
                                     if (std::find(used.begin(), used.end(), keys[index]) != used.end()) {
                                       PrintError("ERROR: Exists address! (" + keys[index] + ")");
                                       return std::optional<std::string>();
                                     }
                                     return std::optional<std::string>(keys[index]);
                                   });
  if (!sent) return 1;
  // The codes and free memory are printed again from the view after the download has updated it.
  std::printf("key codes in use now: %s; free: %d bytes\n",
              view.Used().empty() ? "none" : Joined(view.Used()).c_str(), view.FreeMemory());
  return 0;
}

int RunStoredGraphicPrint(const CliArguments& args, const CliTarget& target) {
  TargetMessages messages(target);
  const NvTarget nvTarget{target.target, ""};
  auto key = args.options.find("--key");
  // --key takes precedence; when it is present, --logo and --header are not read.
  if (key != args.options.end()) {
    if (!IsKeyCode(key->second)) return UsageError("--key takes a key code of one or two characters");
    if (!KeyCodeManager(nvTarget, messages).Print(key->second)) return 1;
    std::printf("printed NV graphic %s on %s\n", key->second.c_str(), target.shown.c_str());
    return 0;
  }
  std::string why;
  // Without --key, a flash logo number from 0 to kLastFlashLogo is printed, 0 by default. --header
  // adds its caption.
  auto logo = IntegerOption(args, "--logo", 0, 0, kLastFlashLogo, why);
  if (!logo) return UsageError(why);
  const bool header = args.options.count("--header") != 0;
  if (!FlashLogoManager(nvTarget, "", messages).Print(*logo, header)) return 1;
  std::printf("printed flash logo %d%s on %s\n", *logo, header ? " with its caption" : "", target.shown.c_str());
  return 0;
}

int RunGraphicsCommand(const std::vector<std::string>& args) {
  std::string why;
  std::vector<std::string> withValue = {"--to", "--model"};
  withValue.insert(withValue.end(), kTargetOptions.begin(), kTargetOptions.end());
  auto parsed = SplitArguments(args, withValue, {}, why);
  // graphics accepts only --to, --model and the target options, and no files.
  if (!parsed || !parsed->files.empty()) return UsageError(parsed ? "graphics takes no files" : why);
  auto target = TargetOf(*parsed, why);
  if (!target) return UsageError("graphics " + why);
  TargetMessages messages(*target);
  const std::string model = parsed->options.count("--model") ? parsed->options["--model"] : "";
  const AddressList list = KeyCodeManager(NvTarget{target->target, model}, messages).GetAddressList();
  // Only these three outcomes stop the command with status 1. Any other outcome goes on to print
  // the codes and capacity.
  if (list.outcome == AddressListOutcome::NotOpened || list.outcome == AddressListOutcome::WriteFailed ||
      list.outcome == AddressListOutcome::NotAccepted) {
    return 1;
  }
  // The remaining capacity is read over a channel of its own after the address list is taken.
  NvChannel channel(NvTarget{target->target, model}, messages);
  const CapacityAnswer capacity = ReadRemainingCapacity(channel);
  std::printf("key codes: %s\n", list.codes.empty() ? "none" : Joined(list.codes).c_str());
  std::printf("free NV graphics memory: %u bytes\n", capacity.bytes);
  return 0;
}

int RunDeleteCommand(const std::vector<std::string>& args) {
  std::string why;
  std::vector<std::string> withValue = {"--to", "--key", "--catalogue"};
  withValue.insert(withValue.end(), kTargetOptions.begin(), kTargetOptions.end());
  auto parsed = SplitArguments(args, withValue, {"--all", "--flash"}, why);
  if (!parsed || !parsed->files.empty()) return UsageError(parsed ? "delete takes no files" : why);
  const bool all = parsed->options.count("--all") != 0;
  const bool flash = parsed->options.count("--flash") != 0;
  const bool key = parsed->options.count("--key") != 0;
  // Exactly one of --all and --key must be given, and --flash only with --all. Neither, both, or
  // --flash with --key is a usage error.
  if (all == key || (flash && !all)) return UsageError("delete takes --key KC or --all (with --flash for flash logos)");
  // The key code is checked before any target is opened.
  if (key && !IsKeyCode(parsed->options["--key"])) return UsageError("--key takes a key code of one or two characters");
  auto target = TargetOf(*parsed, why);
  if (!target) return UsageError("delete " + why);
  TargetMessages messages(*target);
  const NvTarget nvTarget{target->target, ""};
  if (flash) {
    // Flash deletion needs the catalogue, found the same way as for download. It is passed to
    // FlashLogoManager along with the target.
    auto catalogue = CataloguePathOf(*parsed, why);
    if (!catalogue) {
      PrintError(why);
      return 1;
    }
    if (!FlashLogoManager(nvTarget, *catalogue, messages).RemoveAll()) return 1;
    std::printf("deleted every flash logo; IMAGE=0 written to %s\n", catalogue->c_str());
    return 0;
  }
  KeyCodeManager manager(nvTarget, messages);
  // --all removes every NV graphic; otherwise only the given key code is removed.
  if (!(all ? manager.RemoveAll() : manager.Remove(parsed->options["--key"]))) return 1;
  std::printf("deleted %s\n", all ? "every NV graphic" : ("NV graphic " + parsed->options["--key"]).c_str());
  return 0;
}

}  // namespace logoloft
