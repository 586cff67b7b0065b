// The Pinset program: the socket layer, then the main window, run modally
// until it closes.
#include <windows.h>

#include "pinset/app/MainDialog.h"
#include "pinset/app/PinsetServices.h"
#include "pinset/app/ProgramStart.h"
#include "ui/win32/Win32Dialog.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int /*show*/) {
  pinset::StartSockets();

  pinset::PinsetServices services;
  pinset::MainDialog window(services);
  ui::Win32Dialog host(window);
  host.Run();
  return 0;
}
