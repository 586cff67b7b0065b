// The Logoloft program: the socket layer, then the main window, run modally
// until it closes.
#include <windows.h>

#include <string>
#include <vector>

#include "link/CommandLineArgument.h"
#include "logoloft/app/LogoloftServices.h"
#include "logoloft/app/MainWindow.h"
#include "logoloft/app/ProgramStart.h"
#include "logoloft/catalogue/CataloguePath.h"
#include "ui/win32/Win32Dialog.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR commandLine, int /*show*/) {
  logoloft::StartSockets();

  const std::string infPath = logoloft::CataloguePath();
  // The printer link has no USB discovery yet: the dialog finds no USB printer, and a printer on a
  // USB port is written to NV.inf as "NONE".
  logoloft::LogoloftServices services(infPath, [] { return std::vector<logoloft::FoundUsbPrinter>(); },
                                      printerlink::CommandLineArgument(commandLine),
                                      {printerlink::RegistryAccess(), {}});
  logoloft::MainWindow window(services, infPath);
  ui::Win32Dialog host(window);
  host.Run();
  return 0;
}
