// MONP8.DLL of the test installation medium: a language monitor the spooler accepts when the
// installer registers it. It passes a print job's data straight to the port monitor below it.
#include <windows.h>
#include <winspool.h>
#include <winsplp.h>

namespace {

// One open port: the port monitor's functions and its handle for the port.
struct PortLink {
  MONITOR2* portMonitor;
  HANDLE portHandle;
};

PortLink* Link(HANDLE port) { return static_cast<PortLink*>(port); }

BOOL WINAPI OpenPortEx(HANDLE /*monitor*/, HANDLE monitorPort, LPWSTR portName, LPWSTR /*printerName*/,
                       PHANDLE handle, MONITOR2* portMonitor) {
  if (portMonitor == nullptr || portMonitor->pfnOpenPort == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  HANDLE portHandle = nullptr;
  if (!portMonitor->pfnOpenPort(monitorPort, portName, &portHandle)) return FALSE;
  *handle = new PortLink{portMonitor, portHandle};
  return TRUE;
}

BOOL WINAPI StartDocPort(HANDLE port, LPWSTR printerName, DWORD jobId, DWORD level, LPBYTE docInfo) {
  return Link(port)->portMonitor->pfnStartDocPort(Link(port)->portHandle, printerName, jobId, level, docInfo);
}

BOOL WINAPI WritePort(HANDLE port, LPBYTE buffer, DWORD size, LPDWORD written) {
  return Link(port)->portMonitor->pfnWritePort(Link(port)->portHandle, buffer, size, written);
}

BOOL WINAPI ReadPort(HANDLE port, LPBYTE buffer, DWORD size, LPDWORD read) {
  return Link(port)->portMonitor->pfnReadPort(Link(port)->portHandle, buffer, size, read);
}

BOOL WINAPI EndDocPort(HANDLE port) { return Link(port)->portMonitor->pfnEndDocPort(Link(port)->portHandle); }

BOOL WINAPI ClosePort(HANDLE port) {
  PortLink* link = Link(port);
  const BOOL closed = link->portMonitor->pfnClosePort(link->portHandle);
  delete link;
  return closed;
}

VOID WINAPI Shutdown(HANDLE /*monitor*/) {}

MONITOR2 monitor = [] {
  MONITOR2 m{};
  m.cbSize = sizeof m;
  m.pfnOpenPortEx = OpenPortEx;
  m.pfnStartDocPort = StartDocPort;
  m.pfnWritePort = WritePort;
  m.pfnReadPort = ReadPort;
  m.pfnEndDocPort = EndDocPort;
  m.pfnClosePort = ClosePort;
  m.pfnShutdown = Shutdown;
  return m;
}();

}  // namespace

extern "C" LPMONITOR2 WINAPI InitializePrintMonitor2(PMONITORINIT /*init*/, PHANDLE monitorHandle) {
  *monitorHandle = &monitor;
  return &monitor;
}
