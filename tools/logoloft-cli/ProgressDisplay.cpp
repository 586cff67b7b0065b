// What the upload dialog's progress bar and status text show, on a terminal or as plain lines.
#include "tools/logoloft-cli/ProgressDisplay.h"

#include <unistd.h>

#include "logoloft/transfer/UploadSession.h"

namespace logoloft {

namespace {

constexpr int kBarWidth = 30;

}  // namespace

// The terminal mode is fixed once, from isatty at construction.
ProgressDisplay::ProgressDisplay(std::FILE* out) : out_(out), terminal_(isatty(fileno(out)) != 0) {}

ProgressDisplay::~ProgressDisplay() {
  // This ends the line of a bar that was redrawn in place, so later output starts on its own line.
  if (terminal_ && drawn_) std::fputc('\n', out_);
}

void ProgressDisplay::Show(const UploadSession& session) {
  const int max = session.ProgressMax();
  const int position = session.ProgressPosition();
  if (terminal_) {
    // Integer division: position 7 of max 14 fills 7*30/14 = 15 of the 30 cells. A max of 0 shows
    // an empty bar.
    const int filled = max > 0 ? position * kBarWidth / max : 0;
    // \r returns to the start of the line, and \x1b[K clears whatever a longer earlier status text
    // left behind.
    std::fprintf(out_, "\r[%s%s] %3d/%-3d %s\x1b[K", std::string(filled, '#').c_str(),
                 std::string(kBarWidth - filled, '-').c_str(), position, max,
                 session.StatusText().c_str());
    drawn_ = true;
  } else if (session.StatusText() != lastStatus_) {
    std::fprintf(out_, "%s[%d/%d]\n", session.StatusText().c_str(), position, max);
  }
  lastStatus_ = session.StatusText();
  std::fflush(out_);
}

}  // namespace logoloft
