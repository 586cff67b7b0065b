// The Drivewright program: the common controls, then the installer's progress window, run modally
// until its work is done; the program always ends with exit code 0.
#include <windows.h>
#include <commctrl.h>

#include "installer/ProgressWindow.h"
#include "ui/win32/Win32Dialog.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int /*show*/) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES;
  InitCommonControlsEx(&controls);
  installer::ProgressWindow window;
  ui::Win32Dialog host(window);
  host.Run();
  return 0;
}
