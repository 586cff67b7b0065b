// pinset-cli's commands that change the printer or make it print: the memory switches with power
// save, the self test, the status sheet and the code page table.
#include <cstdio>
#include <optional>

#include "pinset/protocol/SettingExchanges.h"
#include "tools/pinset-cli/Commands.h"
#include "tools/pinset-cli/NamedSettings.h"
#include "tools/pinset-cli/PinsetTarget.h"
#include "tools/pinset-cli/StatusFileArguments.h"
#include "tools/pinset-cli/SwitchArguments.h"
#include "tools/pinset-cli/Usage.h"

namespace pinset {

namespace {

// The power-save values the command line sets; what it leaves out is read from the printer.
struct PowerSaveChoice {
  std::optional<bool> enabled;
  std::optional<int> entranceSeconds;
};

std::optional<PowerSaveChoice> ReadPowerSaveChoice(const cli::CliArguments& args, std::string& why) {
  PowerSaveChoice choice;
  auto powerSave = args.options.find("--power-save");
  if (powerSave != args.options.end()) {
    if (powerSave->second != "on" && powerSave->second != "off") {
      why = "--power-save takes on or off";
      return std::nullopt;
    }
    choice.enabled = powerSave->second == "on";
  }
  if (args.options.count("--entrance")) {
    // The setting page's own check of the entrance time.
    auto seconds = cli::IntegerOption(args, "--entrance", 0, 6, 255, why);
    if (!seconds) return std::nullopt;
    choice.entranceSeconds = *seconds;
  }
  return choice;
}

}  // namespace

int RunSetCommand(const std::vector<std::string>& args) {
  std::vector<std::string> rest = args;
  std::string why;
  std::optional<SwitchTable> switches = TakeSwitchOptions(rest, why);
  if (!switches) return UsageError(why);
  const bool namedSwitches = rest.size() != args.size();
  std::optional<PowerSaveChoice> choice;
  std::optional<StatusRecord> loaded;
  std::optional<NamedSettings> named;
  const OptionCheck readChoice = [&](const cli::CliArguments& parsed, std::string& problem) {
    named = ReadNamedSettings(parsed, problem);
    if (!named) return false;
    auto load = parsed.options.find("--load");
    if (load == parsed.options.end()) {
      choice = ReadPowerSaveChoice(parsed, problem);
      return choice.has_value();
    }
    if (namedSwitches || named->Any() || parsed.options.count("--power-save") || parsed.options.count("--entrance")) {
      problem = "--load takes the switches, settings and power save from the file: no --switch, named setting, "
                "--power-save or --entrance";
      return false;
    }
    loaded = LoadStatusFile(load->second, problem);
    if (!loaded) return false;
    switches = SwitchesOfStatusFile(*loaded);
    choice = PowerSaveChoice{loaded->powerSaveEnabled != 0, loaded->entranceTime};
    return true;
  };
  const PrinterAction set = [&](const cli::CliArguments&, const PinsetTarget& target, printerlink::PrinterLink& link) {
    PrinterTexts texts;
    if (!CheckBeforeAction(link, texts, target)) return 1;
    PowerSave powerSave;
    if (!choice->enabled || !choice->entranceSeconds) {
      SwitchTable current;
      powerSave = GetStatus(link, current);
    }
    if (choice->enabled) powerSave.enabled = *choice->enabled;
    if (choice->entranceSeconds) powerSave.entranceSeconds = static_cast<uint8_t>(*choice->entranceSeconds);
    SwitchTable table = *switches;
    ApplyNamedSettings(*named, table);
    SetStatus(link, table, powerSave, Progress{});
    std::printf("sent the memory switches and power-save %s, entrance %d s to %s\n", powerSave.enabled ? "on" : "off",
                powerSave.entranceSeconds, target.host.shown.c_str());
    return 0;
  };
  std::vector<std::string> withValue = {"--power-save", "--entrance", "--load"};
  withValue.insert(withValue.end(), kNamedSettingOptions.begin(), kNamedSettingOptions.end());
  return WithConnectedPrinter(rest, withValue, set, readChoice);
}

int RunSelfTestCommand(const std::vector<std::string>& args) {
  return WithConnectedPrinter(args, {}, [](const cli::CliArguments&, const PinsetTarget& target,
                                           printerlink::PrinterLink& link) {
    SelfTest(link);
    std::printf("sent the self test to %s\n", target.host.shown.c_str());
    return 0;
  });
}

int RunPrintStatusCommand(const std::vector<std::string>& args) {
  return WithConnectedPrinter(args, {}, [](const cli::CliArguments&, const PinsetTarget& target,
                                           printerlink::PrinterLink& link) {
    PrinterTexts texts;
    if (!PrintStatusSheet(link, texts, Progress{})) {
      PrintError(target.host.shown + ": Can't connect printer. Please restart printer.");
      return 1;
    }
    std::printf("sent the status sheet command to %s\n", target.host.shown.c_str());
    return 0;
  });
}

int RunPrintCodePageCommand(const std::vector<std::string>& args) {
  return WithConnectedPrinter(args, {}, [](const cli::CliArguments&, const PinsetTarget& target,
                                           printerlink::PrinterLink& link) {
    PrintCodePageTable(link);
    std::printf("sent the code page table command to %s\n", target.host.shown.c_str());
    return 0;
  });
}

}  // namespace pinset
