// The serial port of the printer link. The Logoloft build opens it for overlapped I/O, collects
// everything the printer sends with a reader thread and retries writes for up to 20 seconds; the
// Pinset build reads and writes synchronously under a lock. Both refuse to report the port open
// unless the printer's handshake line is up.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "link/LinkVariant.h"
#include "link/OwnedHandle.h"
#include "link/PortSettings.h"

namespace printerlink {

class ComPort {
 public:
  explicit ComPort(LinkVariant variant);
  // Stops the reader thread and closes the device first.
  virtual ~ComPort();
  ComPort(const ComPort&) = delete;
  ComPort& operator=(const ComPort&) = delete;

  // Copies the line settings; false, keeping no name, when `portName` is empty.
  bool SetUp(const PortSettings& settings);
  // Opens the device, sets its line and time-outs, checks the handshake line and purges it; true
  // when the port is ready. A failed open leaves no device handle.
  bool Open();
  // The bytes written; 0 when the port is not open, `data` is null or `count` is 0.
  int Write(const uint8_t* data, uint32_t count);
  // The bytes delivered. Logoloft: from the receive buffer, sleeping `timeoutMs` once when fewer
  // than `count` are there; Pinset: one device read bounded by the fixed time-outs.
  int Read(uint8_t* buffer, uint32_t count, uint32_t timeoutMs);
  void Close();

  bool IsOpen() const { return opened_; }

 private:
  bool OpenDevice(uint32_t flags, uint32_t settleMs);
  // GetCommState, the DCB, SetCommState, the handshake line and SetCommTimeouts.
  bool ApplyLineSettings();
  int WriteOverlapped(const uint8_t* data, uint32_t count);
  int ReadBuffered(uint8_t* buffer, uint32_t count, uint32_t timeoutMs);
  int TransferLocked(uint8_t* buffer, const uint8_t* data, uint32_t count);
  void StartReader();
  void StopReader();

  // The reader thread (Logoloft): polls the driver's queue every 10 ms into rxBuffer until
  // stopEvent is set.
  static uint32_t ReaderMain(void* port);
  void ReaderLoop();
  // Reads what the driver has queued, as much as rxBuffer has room for, and appends it.
  void CollectQueued(uint32_t queued, os::Handle readEvent);
  void Append(const uint8_t* bytes, uint32_t count);
  uint32_t RxRoom();

  const LinkVariant variant_;
  PortSettings settings_;  // the line fields of the record; the name, empty until set up
  OwnedHandle device_;
  std::atomic<bool> opened_{false};
  OwnedHandle stopEvent_;  // manual-reset; set to end the reader thread
  OwnedHandle readerThread_;
  OwnedHandle ioLock_;  // held around each device write (and Pinset's device reads)
  OwnedHandle rxLock_;  // guards rxBuffer_ and rxCount_
  std::vector<uint8_t> rxBuffer_;  // rxBufferSize bytes while open; its first rxCount_ are unread
  uint32_t rxCount_ = 0;
};

}  // namespace printerlink
