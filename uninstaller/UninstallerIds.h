// The resource numbers of the uninstaller's window.
#pragma once

namespace uninstaller {

constexpr int kIddUninstaller = 102;
constexpr int kIconProgram = 128;

constexpr int kIdcStatus = 1000;
constexpr int kIdcUninstall = 1001;
constexpr int kIdcProgress = 1002;
constexpr int kIdcPrinters = 1006;

constexpr int kUninstallTimer = 1;

}  // namespace uninstaller
