// The Logoloft program: the socket layer, then the main window, run modally
// until it closes.
#include <windows.h>

#include "link/CommandLineArgument.h"
#include "link/UsbDeviceList.h"
#include "link/UsbDiscovery.h"
#include "logoloft/app/LogoloftServices.h"
#include "logoloft/app/MainWindow.h"
#include "logoloft/app/ProgramStart.h"
#include "logoloft/catalogue/CataloguePath.h"
#include "ui/win32/Win32Dialog.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR commandLine, int /*show*/) {
  logoloft::StartSockets();

  const std::string infPath = logoloft::CataloguePath();
  // The communication dialog lists the USB printers discovery finds; port discovery matches the
  // USB devices attached now against the printer's configuration.
  const auto attachedUsb = [] {
    printerlink::UsbDeviceList list;
    list.Fill();
    return list.Paths();
  };
  logoloft::LogoloftServices services(infPath, [] { return printerlink::DiscoverLogoloftUsbPrinters(); },
                                      printerlink::CommandLineArgument(commandLine),
                                      {printerlink::RegistryAccess(), attachedUsb});
  logoloft::MainWindow window(services, infPath);
  ui::Win32Dialog host(window);
  host.Run();
  return 0;
}
