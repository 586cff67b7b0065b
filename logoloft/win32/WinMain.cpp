// The Logoloft program: the socket layer, then the main window, run modally
// until it closes.
#include <windows.h>

#include "logoloft/app/MainWindow.h"
#include "logoloft/app/LogoloftServices.h"
#include "logoloft/app/ProgramStart.h"
#include "logoloft/catalogue/CataloguePath.h"
#include "ui/win32/Win32Dialog.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int /*show*/) {
  logoloft::StartSockets();

  const std::string infPath = logoloft::CataloguePath();
  logoloft::LogoloftServices services(infPath);
  logoloft::MainWindow window(services, infPath);
  ui::Win32Dialog host(window);
  host.Run();
  return 0;
}
