// The exchanges of the user setting protocol over the one open printer link: the connection
// checks, the identity texts, reading and writing the memory switches and power save, the
// printouts and the self test. Each writes and reads in a fixed order with fixed waits; outcomes
// come back to the window, which shows the messages and moves its progress bar.
#pragma once

#include <functional>

#include "link/PrinterLink.h"
#include "pinset/protocol/StatusRecord.h"

namespace pinset {

// Where an exchange reports its progress: a bar position, or one step of the bar.
struct Progress {
  std::function<void(int position)> setPosition;
  std::function<void()> step;
  void Set(int position) const {
    if (setPosition) setPosition(position);
  }
  void Step() const {
    if (step) step();
  }
};

// The status dialog's check before each action. Reads the identity texts when the firmware text
// is still empty. False: the printer did not answer its ID.
bool ConnectCheck(printerlink::PrinterLink& link, PrinterTexts& texts, const Progress& progress);
void ReadModelName(printerlink::PrinterLink& link, PrinterTexts& texts, const Progress& progress);
void ReadPrinterInfo(printerlink::PrinterLink& link, PrinterTexts& texts);

// Reads the eight switches into `switches` (a pin whose character did not come as "0" or "1" is
// Keep), stepping `progress` once after each switch, and returns the power-save setting.
PowerSave GetStatus(printerlink::PrinterLink& link, SwitchTable& switches, const Progress& progress = Progress{});
// Steps `progress` after the answer to the enter command, after the set commands and before and
// after each of the two closing waits.
void SetStatus(printerlink::PrinterLink& link, const SwitchTable& switches, const PowerSave& powerSave,
               const Progress& progress);

enum class CommunicationCheck { kConnected, kPortError, kNoPrinterId };
// The main window's "Check Communication" on a link just opened.
CommunicationCheck CheckCommunication(printerlink::PrinterLink& link);

void PrintCodePageTable(printerlink::PrinterLink& link);
// ConnectCheck, then the status sheet; false when the check failed.
bool PrintStatusSheet(printerlink::PrinterLink& link, PrinterTexts& texts, const Progress& progress);
// The self test command, then the 4300 ms the printer takes.
void SelfTest(printerlink::PrinterLink& link);

}  // namespace pinset
