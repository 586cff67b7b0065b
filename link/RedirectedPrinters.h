// The Windows printers moved off a COM or LPT port to "FILE:" while a program talks to the printer
// on that port (the spooler would hold the port open), with the ports they had, so that they get
// them back.
#pragma once

#include <map>
#include <string>

namespace printerlink {

class RedirectedPrinters {
 public:
  // Moves every local printer whose port name contains `portName` (case-sensitive, so "COM1" also
  // takes "COM10:") to "FILE:" and records its port. After the first printer whose settings cannot
  // be read, the rest are recorded but left where they are. A printer recorded already keeps the
  // port it was first recorded with.
  void MoveAside(const std::string& portName);
  // Gives every recorded printer its port back. A printer that cannot be opened any more is
  // forgotten; one whose port cannot be set back stays recorded (and on "FILE:"), so that a later
  // call tries it again, and does not keep the others from getting their ports back.
  void GiveBack();

  // Printer name -> the port it had.
  const std::map<std::string, std::string>& Entries() const { return printers_; }

 private:
  std::map<std::string, std::string> printers_;
};

}  // namespace printerlink
