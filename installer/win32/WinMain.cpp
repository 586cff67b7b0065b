// The Drivewright program: the installer's progress window, run modally
// until its work is done; the program always ends with exit code 0.
#include <windows.h>

#include "installer/ProgressWindow.h"
#include "ui/win32/Win32Dialog.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int /*show*/) {
  installer::ProgressWindow window;
  ui::Win32Dialog host(window);
  host.Run();
  return 0;
}
