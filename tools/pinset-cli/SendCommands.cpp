// pinset-cli's commands that send bytes of the user's choosing: a command as the command test
// editor's hexadecimal text or as a .bin file, and a double-byte font image as Pinset's font
// download sends it, with a progress bar.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "pinset/files/CommandText.h"
#include "pinset/fonts/FontImages.h"
#include "pinset/protocol/FontStream.h"
#include "platform/os/Clock.h"
#include "platform/os/Files.h"
#include "tools/pinset-cli/Commands.h"
#include "tools/pinset-cli/PinsetTarget.h"
#include "tools/pinset-cli/Usage.h"

namespace pinset {
namespace {

// The window timer between two chunks of Pinset's download.
constexpr uint32_t kTickMs = 10;
constexpr int kBarWidth = 40;

// The bytes --hex or --bin give; nothing, with `why`, when they cannot be had.
bool CommandOfOptions(const cli::CliArguments& args, std::vector<uint8_t>& bytes, std::string& why) {
  const auto hex = args.options.find("--hex");
  const auto bin = args.options.find("--bin");
  if ((hex == args.options.end()) == (bin == args.options.end())) {
    why = "send takes one of --hex TEXT and --bin FILE";
    return false;
  }
  if (bin != args.options.end()) {
    if (os::ReadWholeFile(bin->second.c_str(), bytes)) return true;
    why = "cannot read " + bin->second;
    return false;
  }
  const CommandBytes command = CommandTextToBytes(hex->second);
  if (!command.Ok()) {
    why = "--hex: \"" + command.badPair + "\" is not a hexadecimal value";
    return false;
  }
  bytes = command.bytes;
  return true;
}

// The download's progress: a bar redrawn in place on a terminal, nothing on a pipe.
void ShowProgress(std::FILE* out, bool terminal, const FontStream& stream) {
  if (!terminal) return;
  const int filled = static_cast<int>(kBarWidth * stream.Sent() / stream.Size());
  std::fprintf(out, "\r[%s%s] %zu/%zu bytes", std::string(filled, '#').c_str(),
               std::string(kBarWidth - filled, ' ').c_str(), stream.Sent(), stream.Size());
  std::fflush(out);
}

}  // namespace

int RunSendCommand(const std::vector<std::string>& args) {
  std::vector<uint8_t> bytes;
  const OptionCheck read = [&](const cli::CliArguments& parsed, std::string& why) {
    return CommandOfOptions(parsed, bytes, why);
  };
  return WithConnectedPrinter(args, {"--hex", "--bin"}, [&](const cli::CliArguments&, const PinsetTarget& target,
                                                            printerlink::PrinterLink& link) {
    const int written = bytes.empty() ? 0 : link.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    if (written != static_cast<int>(bytes.size())) {
      PrintError(target.host.shown + ": the printer took " + std::to_string(written) + " of " +
                 std::to_string(bytes.size()) + " bytes");
      return 1;
    }
    std::printf("sent %zu bytes to %s\n", bytes.size(), target.host.shown.c_str());
    return 0;
  }, read);
}

int RunFontCommand(const std::vector<std::string>& args) {
  if (args.empty() || !FontNamed(args.front())) {
    return UsageError("font takes KS5601, GB2312, BIG5 or SHIFT-JIS before --to");
  }
  const FontImageInfo& font = *FontNamed(args.front());
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  return WithConnectedPrinter(rest, {}, [&](const cli::CliArguments&, const PinsetTarget& target,
                                            printerlink::PrinterLink& link) {
    const bool terminal = isatty(fileno(stdout)) != 0;
    FontStream stream(BuildFontImage(font));
    stream.WriteFirst(link);
    for (;;) {
      ShowProgress(stdout, terminal, stream);
      os::Sleep(kTickMs);
      const FontStream::Tick tick = stream.WriteNext(link);
      if (tick == FontStream::Tick::kChunkSent) continue;
      ShowProgress(stdout, terminal, stream);
      if (terminal) std::putchar('\n');
      if (tick == FontStream::Tick::kLastSent) break;
      if (tick == FontStream::Tick::kLastFailed) PrintError("Font Download Error at less than 4096");
      PrintError(target.host.shown + ": Fail to download Font! (" + std::to_string(stream.Sent()) + " of " +
                 std::to_string(stream.Size()) + " bytes sent)");
      return 1;
    }
    std::printf("sent the %s font image (%zu bytes) to %s; restart the printer\n", font.name, stream.Size(),
                target.host.shown.c_str());
    return 0;
  });
}

}  // namespace pinset
