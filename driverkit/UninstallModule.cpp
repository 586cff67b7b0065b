// Binding an uninstall module by name and calling its export.
#include "driverkit/UninstallModule.h"

#include <string>

#include "driverkit/OsCode.h"
#include "driverkit/RemovalNames.h"
#include "platform/os/MessageBox.h"

namespace driverkit {
namespace {

const char* ModuleName(bool nt6) { return nt6 ? "Sweeper6.DLL" : "Sweeper5.DLL"; }
const char* ExportName(bool nt6) { return nt6 ? "RemoveFromVISTA" : "RemoveFromWin2k"; }

void ShowLoadFailure(const std::string& text, const char* caption) {
  os::MessageBoxA(nullptr, text.c_str(), caption, os::kMbOk | os::kMbIconExclamation);
}

}  // namespace

UninstallModule::UninstallModule(int osCode) : nt6_(UsesNt6Module(osCode)) {}

UninstallModule::~UninstallModule() { Free(); }

bool UninstallModule::Load(const char* caption) {
  module_ = os::LoadLibraryA(ModuleName(nt6_));
  if (module_ == 0) {
    ShowLoadFailure(std::string("Fail to load ") + ModuleName(nt6_), caption);
    return false;
  }
  remove_ = reinterpret_cast<SweeperRemoveFunction>(os::GetProcAddress(module_, ExportName(nt6_)));
  if (remove_ == nullptr) {
    ShowLoadFailure(std::string("Fail to load ") + ExportName(nt6_) + " function", caption);
    Free();
    return false;
  }
  return true;
}

void UninstallModule::RemoveSpoolerSide() {
  if (remove_ != nullptr) remove_(kModelToken, kLanguageLetter);
}

void UninstallModule::Free() {
  if (module_ != 0) os::FreeLibrary(module_);
  module_ = 0;
  remove_ = nullptr;
}

}  // namespace driverkit
