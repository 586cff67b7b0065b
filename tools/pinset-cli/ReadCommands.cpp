// pinset-cli's commands that read: the connection check, the identity texts, and the memory
// switches with the power-save setting and the named settings they make.
#include <cstdio>

#include "pinset/files/StatusFile.h"
#include "pinset/protocol/SettingExchanges.h"
#include "tools/pinset-cli/Commands.h"
#include "tools/pinset-cli/NamedSettings.h"
#include "tools/pinset-cli/PinsetTarget.h"
#include "tools/pinset-cli/StatusFileArguments.h"
#include "tools/pinset-cli/SwitchArguments.h"

namespace pinset {

int RunCheckCommand(const std::vector<std::string>& args) {
  // WithConnectedPrinter has already opened the link and passed the connection check, so reaching
  // this action is itself the success.
  return WithConnectedPrinter(args, {}, [](const cli::CliArguments&, const PinsetTarget&, printerlink::PrinterLink&) {
    std::puts("Printer is connected.");
    return 0;
  });
}

int RunInfoCommand(const std::vector<std::string>& args) {
  return WithConnectedPrinter(args, {}, [](const cli::CliArguments&, const PinsetTarget& target,
                                           printerlink::PrinterLink& link) {
    PrinterTexts texts;
    // CheckBeforeAction fills the empty `texts` with the identity texts. If it fails, it has
    // already printed why, and the exit code is 1.
    if (!CheckBeforeAction(link, texts, target)) return 1;
    std::printf("firmware version: %s\nprinter model: %s\nfont language: %s\n", texts.firmwareVersion.c_str(),
                texts.printerModel.c_str(), texts.fontLanguage.c_str());
    return 0;
  });
}

int RunGetCommand(const std::vector<std::string>& args) {
  // "--save" is listed as taking a value, so the word after it is its file name and not an
  // unexpected argument.
  return WithConnectedPrinter(args, {"--save"}, [](const cli::CliArguments& parsed, const PinsetTarget& target,
                                                   printerlink::PrinterLink& link) {
    PrinterTexts texts;
    if (!CheckBeforeAction(link, texts, target)) return 1;
    SwitchTable switches;
    // GetStatus fills `switches` and returns the power-save setting, both of which are printed and
    // may be saved below.
    const PowerSave powerSave = GetStatus(link, switches);
    for (size_t row = 0; row < kSwitchNumbers.size(); ++row) {
      // kSwitchNumbers gives each row's switch number, so the rows print as "1", "2" … "11", "12"
      // with eight pin characters each.
      std::printf("%d %s\n", kSwitchNumbers[row], PinText(switches.rows[row]).c_str());
    }
    std::printf("power-save %s, entrance %d s\n", powerSave.enabled ? "on" : "off", powerSave.entranceSeconds);
    std::fputs(NamedSettingsText(switches).c_str(), stdout);
    const auto save = parsed.options.find("--save");
    // With --save, the exit code is the save's own: 1 if the file cannot be written.
    return save == parsed.options.end() ? 0 : SaveStatusFile(save->second, switches, powerSave);
  }, [](const cli::CliArguments& parsed, std::string& why) {
    const auto save = parsed.options.find("--save");
    if (save == parsed.options.end() || HasStatusFileEnding(save->second)) return true;
    why = "--save takes a file name ending in .sts";
    return false;
  });
}

}  // namespace pinset
