// The seam's communications calls on an open serial (or parallel) device: line settings, time-outs,
// modem lines, errors and purges (Windows GetCommState and companions).
#pragma once

#include <cstdint>

#include "platform/os/Handles.h"

namespace os {

// The line settings of a serial device, field for field as the Windows DCB carries them.
struct Dcb {
  uint32_t BaudRate = 0;
  bool fBinary = true;
  bool fParity = false;
  bool fOutxCtsFlow = false;
  bool fOutxDsrFlow = false;
  uint8_t fDtrControl = 0;  // kDtrControl*
  bool fDsrSensitivity = false;
  bool fTXContinueOnXoff = false;
  bool fOutX = false;
  bool fInX = false;
  bool fErrorChar = false;
  bool fNull = false;
  uint8_t fRtsControl = 0;  // kRtsControl*
  bool fAbortOnError = false;
  uint16_t XonLim = 0;
  uint16_t XoffLim = 0;
  uint8_t ByteSize = 8;
  uint8_t Parity = 0;    // 0 none, 1 odd, 2 even, 3 mark, 4 space
  uint8_t StopBits = 0;  // 0 one, 1 one and a half, 2 two
  char XonChar = 0x11;
  char XoffChar = 0x13;
  char ErrorChar = 0;
  char EofChar = 0;
  char EvtChar = 0;
};

constexpr uint8_t kDtrControlDisable = 0;
constexpr uint8_t kDtrControlEnable = 1;
constexpr uint8_t kDtrControlHandshake = 2;
constexpr uint8_t kRtsControlDisable = 0;
constexpr uint8_t kRtsControlEnable = 1;
constexpr uint8_t kRtsControlHandshake = 2;
constexpr uint8_t kRtsControlToggle = 3;

// Read and write time-outs in milliseconds, as the Windows COMMTIMEOUTS carries them.
struct CommTimeouts {
  uint32_t ReadIntervalTimeout = 0;
  uint32_t ReadTotalTimeoutMultiplier = 0;
  uint32_t ReadTotalTimeoutConstant = 0;
  uint32_t WriteTotalTimeoutMultiplier = 0;
  uint32_t WriteTotalTimeoutConstant = 0;
};

// What ClearCommError reports besides the error bits: bytes queued each way.
struct ComStat {
  uint32_t cbInQue = 0;
  uint32_t cbOutQue = 0;
};

// Modem line bits of GetCommModemStatus.
constexpr uint32_t kMsCtsOn = 0x10;
constexpr uint32_t kMsDsrOn = 0x20;
constexpr uint32_t kMsRingOn = 0x40;
constexpr uint32_t kMsRlsdOn = 0x80;

// PurgeComm flags.
constexpr uint32_t kPurgeTxAbort = 0x1;
constexpr uint32_t kPurgeRxAbort = 0x2;
constexpr uint32_t kPurgeTxClear = 0x4;
constexpr uint32_t kPurgeRxClear = 0x8;

bool GetCommState(Handle device, Dcb& dcb);
bool SetCommState(Handle device, const Dcb& dcb);
bool GetCommTimeouts(Handle device, CommTimeouts& timeouts);
bool SetCommTimeouts(Handle device, const CommTimeouts& timeouts);
bool GetCommModemStatus(Handle device, uint32_t& modemStatus);
// Clears the device's line errors; gives the error bits and the queue counts.
bool ClearCommError(Handle device, uint32_t& errors, ComStat& status);
bool PurgeComm(Handle device, uint32_t flags);

}  // namespace os
