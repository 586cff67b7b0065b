// pinset-cli: Pinset's connection check, identity texts, memory switches, power save, status
// files, printouts, self test, raw commands and font download on the host, without a window.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/pinset-cli/Commands.h"
#include "tools/pinset-cli/Usage.h"

int main(int argc, char** argv) {
  using namespace pinset;
  if (argc < 2) return UsageError("");
  const std::string command = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (AsksForHelp(command) || std::any_of(args.begin(), args.end(), AsksForHelp)) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  using Runner = int (*)(const std::vector<std::string>&);
  const struct {
    const char* name;
    Runner run;
  } commands[] = {{"check", RunCheckCommand},         {"info", RunInfoCommand},
                  {"get", RunGetCommand},             {"set", RunSetCommand},
                  {"self-test", RunSelfTestCommand},  {"print-status", RunPrintStatusCommand},
                  {"print-codepage", RunPrintCodePageCommand}, {"ports", RunPortsCommand},
                  {"send", RunSendCommand},                    {"font", RunFontCommand}};
  for (const auto& c : commands) {
    if (command == c.name) return c.run(args);
  }
  return UsageError("unknown command " + command);
}
