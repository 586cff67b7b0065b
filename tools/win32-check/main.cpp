// logoloft-check: the conversion and .prn commands of logoloft-cli as a Windows console program, so
// a run under Wine shows that the Windows build writes the same bytes as the host build.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/logoloft-cli/Commands.h"

namespace logoloft {

int UsageError(const std::string& why) {
  if (!why.empty()) std::fprintf(stderr, "logoloft-check: %s\n", why.c_str());
  std::fputs("usage: logoloft-check prn --model-type T --width W [options] -o OUT.prn A.bmp ...\n",
             stderr);
  return 2;
}

}  // namespace logoloft

int main(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]) != "prn") return logoloft::UsageError("");
  return logoloft::RunPrnCommand(std::vector<std::string>(argv + 2, argv + argc));
}
