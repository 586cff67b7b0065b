// The command line of the host tools: named options with their values and plain arguments, whole
// numbers within bounds, a printer's HOST:PORT, and a message put on one line.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// The command line after the command word: named options (with their values) and plain arguments.
struct CliArguments {
  std::map<std::string, std::string> options;  // "--width" -> "576"; flags map to ""
  std::vector<std::string> files;
};

// Splits `args`; every option named in `withValue` takes the next argument as its value and every
// option in `flags` takes none. Nothing (and `why` says what) for an unknown or incomplete option.
std::optional<CliArguments> SplitArguments(const std::vector<std::string>& args,
                                           const std::vector<std::string>& withValue,
                                           const std::vector<std::string>& flags, std::string& why);

// An integer option within [low, high]; `fallback` when it is absent.
std::optional<int> IntegerOption(const CliArguments& args, const std::string& name, int fallback,
                                 int low, int high, std::string& why);

// HOST:PORT with a dotted IPv4 host.
struct PrinterAddress {
  std::string host;
  int port = 0;
};
std::optional<PrinterAddress> ParseAddress(const std::string& text, std::string& why);

// `text` as one line of an error message: CRs dropped, line feeds turned into spaces.
std::string OneLine(const std::string& text);

}  // namespace cli
