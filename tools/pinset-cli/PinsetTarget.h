// The printer a pinset-cli command talks to: --to read into the settings record Pinset's main window
// builds, and the link opened and checked as its "Check Communication" does.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "link/PortSettings.h"
#include "link/PrinterLink.h"
#include "pinset/protocol/StatusRecord.h"
#include "tools/cli-common/CliArguments.h"
#include "tools/cli-common/HostTarget.h"

namespace pinset {

struct PinsetTarget {
  cli::HostTarget host;
  printerlink::PortSettings settings;
};

// --to with --baud and --flow hardware|xon-xoff|none.
std::optional<PinsetTarget> ReadPinsetTarget(const cli::CliArguments& args, std::string& why);

// Prints "pinset-cli: " and `text` as one line on stderr.
void PrintError(const std::string& text);

// What a command does once the printer is connected: its exit code.
using PrinterAction = std::function<int(const cli::CliArguments& args, const PinsetTarget& target,
                                        printerlink::PrinterLink& link)>;

// A command's own check of its options before anything is sent: false, with `why`, for a usage error.
using OptionCheck = std::function<bool(const cli::CliArguments& args, std::string& why)>;

// Splits `args` (besides --to and the serial options, `withValue` take a value) and checks them
// with `check`, opens the link and runs the connection check; on success runs `action` and closes
// the link. A usage error exits 2; a port that cannot be opened or a printer that does not answer
// its ID is reported and exits 1.
int WithConnectedPrinter(const std::vector<std::string>& args, const std::vector<std::string>& withValue,
                         const PrinterAction& action, const OptionCheck& check = nullptr);

// The status dialog's check before an action, which also reads the identity texts into `texts`
// while they are empty; says "Can't connect printer. Please restart printer." when it fails.
bool CheckBeforeAction(printerlink::PrinterLink& link, PrinterTexts& texts, const PinsetTarget& target);

}  // namespace pinset
