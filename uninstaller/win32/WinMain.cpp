// The Driveclear program: the uninstaller's window, run modally until it
// ends; the program always ends with exit code 0.
#include <windows.h>

#include "ui/win32/Win32Dialog.h"
#include "uninstaller/UninstallerWindow.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int /*show*/) {
  uninstaller::UninstallerWindow window;
  ui::Win32Dialog host(window);
  host.Run();
  return 0;
}
