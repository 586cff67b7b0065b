// logoloft-cli: the logo tool's conversion, .prn files, downloads, prints and raw sends on the host,
// without a window.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/logoloft-cli/Commands.h"
#include "tools/logoloft-cli/Usage.h"

namespace logoloft {
namespace {

// Stays empty until a known command word is matched. UsageError, called from inside that command's
// code, then prints that command's usage rather than the whole tool's.
std::string currentCommand;

}  // namespace

// Prints `why` as one "logoloft-cli:" line, unless it is empty, then the usage that currentCommand
// selects, all on stderr. The exit code 2 marks a usage error.
int UsageError(const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "logoloft-cli: %s\n", why.c_str());
  std::fputs(UsageText(currentCommand).c_str(), stderr);
  return 2;
}

}  // namespace logoloft

int main(int argc, char** argv) {
  using namespace logoloft;
  // No command word at all gives the whole tool's usage on stderr and exit 2.
  if (argc < 2) return UsageError("");
  const std::string command = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  // Help given as the command word is an answer, not an error: the whole tool's usage goes to
  // stdout with exit 0.
  if (AsksForHelp(command)) {
    std::fputs(UsageText("").c_str(), stdout);
    return 0;
  }
  using Runner = int (*)(const std::vector<std::string>&);
  const struct {
    const char* name;
    Runner run;
  } commands[] = {{"prn", RunPrnCommand},           {"show", RunShowCommand},
                  {"send", RunSendCommand},         {"download", RunDownloadCommand},
                  {"print", RunPrintCommand},       {"graphics", RunGraphicsCommand},
                  {"delete", RunDeleteCommand},     {"ports", RunPortsCommand}};
  for (const auto& c : commands) {
    if (command != c.name) continue;
    currentCommand = command;
    // A "--help" or "-h" anywhere after a known command shows that command's usage instead of
    // running it, even where the word stands as an option's value.
    if (std::any_of(args.begin(), args.end(), AsksForHelp)) {
      std::fputs(UsageText(command).c_str(), stdout);
      return 0;
    }
    return c.run(args);
  }
  // currentCommand is still empty here, so the whole tool's usage follows the message.
  return UsageError("unknown command " + command);
}
