// The Logoloft program: the socket layer, then the main window, run modally
// until it closes.
#include <windows.h>

#include "link/CommandLineArgument.h"
#include "logoloft/app/LogoloftServices.h"
#include "logoloft/app/MainWindow.h"
#include "logoloft/app/ProgramStart.h"
#include "logoloft/catalogue/CataloguePath.h"
#include "ui/win32/Win32Dialog.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR commandLine, int /*show*/) {
  logoloft::StartSockets();

  // No USB device list is handed to discovery yet: a printer on a USB port is written as "NONE".
  logoloft::LogoloftServices services(printerlink::CommandLineArgument(commandLine), {printerlink::RegistryAccess(), {}});
  logoloft::MainWindow window(services, logoloft::CataloguePath());
  ui::Win32Dialog host(window);
  host.Run();
  return 0;
}
