// The Windows host's common dialogs: open and save.
#include "ui/win32/Win32Dialog.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "ui/win32/Win32FileNames.h"

namespace ui {

std::vector<std::string> Win32Dialog::ChooseFiles(const FileDialogRequest& request) {
  std::string filter = FilterForCommonDialog(request.filter);
  // The buffer is at least the requested size and always fits the starting name plus two NULs,
  // because a multi-selection answer ends with an empty string.
  std::vector<char> names(std::max<size_t>(request.nameBufferSize, request.fileName.size() + 2), '\0');
  std::copy(request.fileName.begin(), request.fileName.end(), names.begin());
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = hwnd_;
  // Empty strings become null pointers, so the dialog uses its own defaults rather than an empty
  // filter, extension or title.
  ofn.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  ofn.lpstrFile = names.data();
  ofn.nMaxFile = static_cast<DWORD>(names.size());
  ofn.lpstrDefExt = request.defaultExtension.empty() ? nullptr : request.defaultExtension.c_str();
  ofn.lpstrTitle = request.title.empty() ? nullptr : request.title.c_str();
  ofn.Flags = OFN_EXPLORER;
  if (request.fileMustExist) ofn.Flags |= OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
  if (request.hideReadOnly) ofn.Flags |= OFN_HIDEREADONLY;
  if (request.save) {
    ofn.Flags |= OFN_OVERWRITEPROMPT;
    // Cancelling, or a failure, gives an empty list.
    if (!GetSaveFileNameA(&ofn)) return {};
  } else {
    // Multiple selection applies only to opening.
    if (request.multiSelect) ofn.Flags |= OFN_ALLOWMULTISELECT;
    if (!GetOpenFileNameA(&ofn)) return {};
  }
  return ChosenFileNames(names.data(), names.size());
}

}  // namespace ui
