// "Save Status" and "Load Status": the file dialogs and their messages around the status file.
#include "pinset/app/StatusFileDialogs.h"

#include <string>
#include <vector>

#include "pinset/files/StatusFile.h"
#include "platform/os/MessageBox.h"

namespace pinset {
namespace {

// One description and pattern pair, shared by the save and load dialogs.
constexpr const char* kStatusFilter = "Status Files (*.sts)|*.sts|";

void Warn(ui::DialogHost& host, const std::string& text) {
  os::MessageBoxA(host.Owner(), text.c_str(), "Warning", os::kMbOk | os::kMbIconExclamation);
}

// Returns the first path the host returns, or an empty string when it returns none, as on cancel.
// Only a load requires an existing file; a save proposes "Noname.sts".
std::string Choose(ui::DialogHost& host, bool save) {
  ui::FileDialogRequest request;
  request.save = save;
  request.title = save ? "Save current status" : "Load saved status";
  request.fileName = save ? "Noname.sts" : "*.sts";
  request.filter = kStatusFilter;
  request.fileMustExist = !save;
  const std::vector<std::string> chosen = host.ChooseFiles(request);
  return chosen.empty() ? std::string() : chosen.front();
}

}  // namespace

// currentRecord is called only after a path is chosen, so a cancelled save never refreshes the
// record. A write failure shows one warning naming the path.
bool SaveStatusWithDialog(ui::DialogHost& host, const std::function<StatusRecord()>& currentRecord) {
  const std::string path = Choose(host, true);
  if (path.empty()) return false;
  if (WriteStatusFile(path, currentRecord())) return true;
  Warn(host, "Can't write the status file.\n" + path);
  return false;
}

// The name ending is checked before the file is opened, so a refused name is never read.
// Cancelling gives no message; a refused or unreadable file gives exactly one.
std::optional<StatusRecord> LoadStatusWithDialog(ui::DialogHost& host) {
  const std::string path = Choose(host, false);
  if (path.empty()) return std::nullopt;
  if (!HasStatusFileEnding(path)) {
    Warn(host, "Wrong format files loaded.");
    return std::nullopt;
  }
  std::optional<StatusRecord> record = ReadStatusFile(path);
  if (!record) Warn(host, "Can't open the status file.\n" + path);
  return record;
}

}  // namespace pinset
