// "Save Status" and "Load Status" as the status dialog runs them: the file dialogs, the name
// check, reading and writing the status file, and the messages. What a load changes in the
// dialog (the rows of the table, the setting page) stays with the dialog.
#pragma once

#include <functional>
#include <optional>

#include "pinset/protocol/StatusRecord.h"
#include "ui/DialogHost.h"

namespace pinset {

// Asks for the file to save in ("Save current status", "Noname.sts"); when one is chosen, takes
// the record from `currentRecord` (which refreshes its remembered selections) and writes it. A
// file that cannot be written is reported and left as it was. True when the file was written.
bool SaveStatusWithDialog(ui::DialogHost& host, const std::function<StatusRecord()>& currentRecord);

// Asks for the file to load ("Load saved status", "*.sts"), refuses a name not ending "sts" with
// "Wrong format files loaded.", and reads it. Nothing when cancelled, refused or unreadable (the
// last two with their message).
std::optional<StatusRecord> LoadStatusWithDialog(ui::DialogHost& host);

}  // namespace pinset
