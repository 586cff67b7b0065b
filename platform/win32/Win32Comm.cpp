// The seam's communications calls on Windows: the portable line settings, time-outs and queue
// counts copied field by field to and from the system's records.
#include "platform/os/Comm.h"

#include <windows.h>

#include "platform/win32/Win32HandleCast.h"

namespace os {
namespace {

// The portable records carry the system's fields under the system's names, so one copy serves
// both ways.
template <typename From, typename To>
void CopyDcbFields(const From& from, To& to) {
  // DCBlength and the reserved fields are never copied. A Get leaves them out of the portable
  // record, and a Set fills them itself before the copy.
  to.BaudRate = from.BaudRate;
  to.fBinary = from.fBinary;
  to.fParity = from.fParity;
  to.fOutxCtsFlow = from.fOutxCtsFlow;
  to.fOutxDsrFlow = from.fOutxDsrFlow;
  to.fDtrControl = from.fDtrControl;
  to.fDsrSensitivity = from.fDsrSensitivity;
  to.fTXContinueOnXoff = from.fTXContinueOnXoff;
  to.fOutX = from.fOutX;
  to.fInX = from.fInX;
  to.fErrorChar = from.fErrorChar;
  to.fNull = from.fNull;
  to.fRtsControl = from.fRtsControl;
  to.fAbortOnError = from.fAbortOnError;
  to.XonLim = from.XonLim;
  to.XoffLim = from.XoffLim;
  to.ByteSize = from.ByteSize;
  to.Parity = from.Parity;
  to.StopBits = from.StopBits;
  to.XonChar = from.XonChar;
  to.XoffChar = from.XoffChar;
  to.ErrorChar = from.ErrorChar;
  to.EofChar = from.EofChar;
  to.EvtChar = from.EvtChar;
}

// All five COMMTIMEOUTS fields go across. Nothing else is copied, so the same helper serves both
// the read and the write.
template <typename From, typename To>
void CopyTimeoutFields(const From& from, To& to) {
  to.ReadIntervalTimeout = from.ReadIntervalTimeout;
  to.ReadTotalTimeoutMultiplier = from.ReadTotalTimeoutMultiplier;
  to.ReadTotalTimeoutConstant = from.ReadTotalTimeoutConstant;
  to.WriteTotalTimeoutMultiplier = from.WriteTotalTimeoutMultiplier;
  to.WriteTotalTimeoutConstant = from.WriteTotalTimeoutConstant;
}

}  // namespace

bool GetCommState(Handle device, Dcb& dcb) {
  // Windows checks the record's length, so it is set before the call; the rest is zeroed for the
  // system to fill.
  DCB system{};
  system.DCBlength = sizeof system;
  if (!::GetCommState(ToHandle(device), &system)) return false;
  CopyDcbFields(system, dcb);
  return true;
}

bool SetCommState(Handle device, const Dcb& dcb) {
  DCB system{};  // the reserved fields stay zero, as SetCommState requires
  system.DCBlength = sizeof system;
  CopyDcbFields(dcb, system);
  return ::SetCommState(ToHandle(device), &system) != 0;
}

bool GetCommTimeouts(Handle device, CommTimeouts& timeouts) {
  // Zeroed so that, on failure, nothing is copied out and the caller's record stays as it was.
  COMMTIMEOUTS system{};
  if (!::GetCommTimeouts(ToHandle(device), &system)) return false;
  CopyTimeoutFields(system, timeouts);
  return true;
}

bool SetCommTimeouts(Handle device, const CommTimeouts& timeouts) {
  COMMTIMEOUTS system{};
  CopyTimeoutFields(timeouts, system);
  return ::SetCommTimeouts(ToHandle(device), &system) != 0;
}

// `modemStatus` gets the system's MS_*_ON bits as they are, and only when the call succeeds.
bool GetCommModemStatus(Handle device, uint32_t& modemStatus) {
  DWORD status = 0;
  if (!::GetCommModemStatus(ToHandle(device), &status)) return false;
  modemStatus = status;
  return true;
}

// ClearCommError also clears the device's error state so that I/O can go on. Only the error bits
// and the two queue counts reach the caller; the COMSTAT flag bits are dropped. Nothing is written
// on failure.
bool ClearCommError(Handle device, uint32_t& errors, ComStat& status) {
  DWORD errorBits = 0;
  COMSTAT system{};
  if (!::ClearCommError(ToHandle(device), &errorBits, &system)) return false;
  errors = errorBits;
  status.cbInQue = system.cbInQue;
  status.cbOutQue = system.cbOutQue;
  return true;
}

// The PURGE_* flags pass through unchanged.
bool PurgeComm(Handle device, uint32_t flags) { return ::PurgeComm(ToHandle(device), flags) != 0; }

}  // namespace os
