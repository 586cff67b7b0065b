// The parallel port of the printer link: single synchronous reads and writes on the port device,
// bounded by time-outs. The Pinset build also checks, when it opens the port, that a printer is
// attached, selected and ready.
#pragma once

#include <cstdint>
#include <string>

#include "link/LinkVariant.h"
#include "link/OwnedHandle.h"
#include "link/PortSettings.h"

namespace printerlink {

// The printer status byte of the parallel port driver: selected, and none of busy, not connected,
// power off, off line, paper empty, auto-feed or init.
constexpr uint8_t kParallelSelected = 0x80;

// The time-outs a parallel port applies: the record's (with the Windows 9x family's 100 ms read
// values), and a bound where they leave a wait open: reads with no read time-out end 1000 ms after
// they start or 100 ms after the last byte; writes with no write time-out end after 3000 ms plus
// 5 ms per byte, as Logoloft's do.
CommTimeouts LptTimeoutsInEffect(const CommTimeouts& fromSettings, bool windows9xFamily);

class LptPort {
 public:
  explicit LptPort(LinkVariant variant);
  virtual ~LptPort();
  LptPort(const LptPort&) = delete;
  LptPort& operator=(const LptPort&) = delete;

  // Copies the time-outs; keeps the name and returns true when it begins with "LPT".
  bool SetUp(const PortSettings& settings);
  // True when the port is ready; a failed open leaves no device handle.
  bool Open();
  // One synchronous write: the bytes written, 0 when it fails or nothing is open.
  int Write(const uint8_t* data, uint32_t count);
  // One synchronous read of up to `count` bytes; 0 when it fails or nothing came in time.
  int Read(uint8_t* buffer, uint32_t count);
  void Close();

  bool IsOpen() const { return opened_; }

 private:
  // Pinset: whether a printer answers, by the status register (9x family) or the driver's byte.
  bool PrinterReady(bool windows9xFamily);

  const LinkVariant variant_;
  std::string portName_;
  CommTimeouts timeouts_;
  OwnedHandle device_;
  bool opened_ = false;
};

}  // namespace printerlink
