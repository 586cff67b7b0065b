// control-sampler: the control sampler's window over the Windows dialog host, run modally until it
// closes. The Wine check of the Windows host drives it with dialog-drive.
#include <windows.h>

#include "tools/ui-sample/SamplerDialogs.h"
#include "ui/win32/Win32Dialog.h"

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPSTR /*commandLine*/, int /*show*/) {
  sampler::SamplerWindow window;
  ui::Win32Dialog host(window);
  return host.Run() == ui::kIdOk ? 0 : 1;
}
