// The printer link as the user setting protocol uses it: writes, and the read idioms of the
// protocol (byte read, block read, the two ways of draining input), each with its fixed waits and
// each bounded so that a printer that falls silent or keeps talking cannot hold the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "link/PrinterLink.h"
#include "pinset/protocol/UserSettingCommands.h"

namespace pinset {

class SettingChannel {
 public:
  explicit SettingChannel(printerlink::PrinterLink& link) : link_(link) {}

  // Serial and parallel read byte by byte; USB and Ethernet read in blocks.
  bool ByteWise() const;
  bool Usb() const { return link_.Kind() == printerlink::LinkKind::USB; }

  // Bytes written (0 on failure).
  int Send(const Bytes& command);
  // Waits 100 ms, then reads one byte.
  std::optional<uint8_t> ByteRead();
  // Reads one byte at once, without the wait.
  std::optional<uint8_t> ReadOneNow();
  // Waits 200 ms and reads up to `count` bytes; when nothing came, reads once more.
  Bytes BlockRead(size_t count);
  // Reads up to `count` bytes in one read, at once.
  Bytes ReadNow(size_t count);
  // Waits 100 ms and reads up to `count` bytes in one read.
  Bytes WaitAndRead(size_t count);
  // Five times: wait 100 ms, read one byte and drop it.
  void DrainFiveReads();
  // Reads a byte every 50 ms until five reads in a row bring nothing (or 00h); a printer that keeps
  // sending stops it after kDrainReadLimit reads.
  void DrainUntilQuiet();
  // An identity text after its query: byte-wise, bytes up to 00h with every 5Fh dropped (a read
  // that brings nothing, or kTextLimit characters, also end it); in blocks, one block read of
  // `blockSize` with the text from its second byte up to the first 00h.
  std::string ReadText(size_t blockSize);

  static constexpr int kDrainReadLimit = 100;
  static constexpr size_t kTextLimit = 64;

 private:
  printerlink::PrinterLink& link_;
};

// The text of a block reply: from its second byte up to the first 00h (or its end).
std::string TextOfBlock(const Bytes& block);

}  // namespace pinset
