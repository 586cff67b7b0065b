// The Driveclear program: the common controls, then the uninstaller's window, run modally until it
// ends; the program always ends with exit code 0.
#include <windows.h>
#include <commctrl.h>

#include "ui/win32/Win32Dialog.h"
#include "uninstaller/UninstallerWindow.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int /*show*/) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES;
  InitCommonControlsEx(&controls);
  uninstaller::UninstallerWindow window;
  ui::Win32Dialog host(window);
  host.Run();
  return 0;
}
