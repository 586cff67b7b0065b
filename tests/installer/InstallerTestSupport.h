// The installer program on the simulated machine, for its tests: the medium in place, the progress
// window opened and given its first tick, with the port chosen in "Select Port Type" (or the
// dialog closed), and what the run showed.
#pragma once

#include <string>
#include <vector>

#include "installer/InstallerIds.h"
#include "installer/ProgressWindow.h"
#include "platform/sim/SimMessageBoxes.h"
#include "ui/headless/HeadlessDialog.h"

namespace installertest {

constexpr int kCloseThePortDialog = -1;

class InstallerRun {
 public:
  // `portPlace` is the place of the port in the radio group (0 COM1 ... 6 USB), or
  // kCloseThePortDialog.
  explicit InstallerRun(int portPlace) : host(window) {
    host.Script().modalSteps.push_back([portPlace](ui::HeadlessDialog& dialog) {
      if (portPlace == kCloseThePortDialog) {
        dialog.Close();
        return;
      }
      dialog.Click(installer::kPortRadios[portPlace]);
      dialog.Click(ui::kIdOk);
    });
    host.Start();
    host.AdvanceClock(10);  // a 1 ms timer ticks first after the system's shortest period
  }
  bool PortDialogShown() { return !host.Script().modalsRun.empty(); }
  installer::ProgressWindow window;
  ui::HeadlessDialog host;
};

inline std::vector<std::string> BoxTexts() {
  std::vector<std::string> texts;
  for (const sim::MessageBoxRecord& box : sim::MessageBoxes()) texts.push_back(box.text);
  return texts;
}

}  // namespace installertest
