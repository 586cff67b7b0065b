// Logoloft's own implementations of the main window's hooks.
#include "logoloft/app/LogoloftServices.h"

#include "logoloft/app/FlashLogoDownloadDialog.h"
#include "logoloft/app/FlashLogoListDialog.h"
#include "logoloft/app/KeyCodeDownloadDialog.h"
#include "logoloft/app/KeyCodeListDialog.h"
#include "logoloft/download/ModelTypes.h"
#include "logoloft/transfer/PrinterTarget.h"

namespace logoloft {

namespace {

NvTarget NvTargetOf(const LogoloftContext& context) { return NvTarget{TargetOf(context.port), context.modelName}; }

}  // namespace

void LogoloftServices::OpenKeyCodeDownload(ui::DialogHost& owner, const LogoloftContext& context,
                                           const std::vector<DownloadItem>& items) {
  if (context.modelType == kModelTypeKeyCode) {
    KeyCodeDownloadDialog dialog(items, NvTargetOf(context));
    owner.RunModal(dialog);
  } else if (context.modelType == kModelTypeFlashLogo) {
    FlashLogoDownloadDialog dialog(items, NvTargetOf(context), infPath_);
    owner.RunModal(dialog);
  }
}

void LogoloftServices::OpenKeyCodeList(ui::DialogHost& owner, const LogoloftContext& context) {
  if (context.modelType == kModelTypeKeyCode) {
    KeyCodeListDialog dialog(NvTargetOf(context));
    owner.RunModal(dialog);
  } else if (context.modelType == kModelTypeFlashLogo) {
    FlashLogoListDialog dialog(NvTargetOf(context), infPath_);
    owner.RunModal(dialog);
  }
}

}  // namespace logoloft
