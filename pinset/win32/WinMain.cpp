// The Pinset program: the control classes, the socket layer, then the main window, run modally
// until it closes.
#include <windows.h>
#include <commctrl.h>

#include "pinset/app/MainDialog.h"
#include "pinset/app/MainDialogServices.h"
#include "pinset/app/ProgramStart.h"
#include "ui/win32/Win32Dialog.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int /*show*/) {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_WIN95_CLASSES | ICC_INTERNET_CLASSES | ICC_STANDARD_CLASSES;
  InitCommonControlsEx(&controls);
  pinset::StartSockets();

  pinset::MainDialogServices services;
  pinset::MainDialog window(services);
  ui::Win32Dialog host(window);
  host.Run();
  return 0;
}
