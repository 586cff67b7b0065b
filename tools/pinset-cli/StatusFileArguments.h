// The status files of pinset-cli: get --save writes what the printer holds as Pinset's "Save
// Status" does after "Get Status"; set --load takes a file as "Load Status" does before "Set
// Status". The files are the ones Pinset.exe writes and reads.
#pragma once

#include <optional>
#include <string>

#include "pinset/protocol/StatusRecord.h"

namespace pinset {

// Writes the table and power save read from the printer, with the setting page's positions
// derived from the pins, to `path`; says so, or why not. The exit code.
int SaveStatusFile(const std::string& path, const SwitchTable& switches, const PowerSave& powerSave);

// The record in the file at `path`; nothing, with `why`, for a name not ending "sts", a file that
// cannot be read, or an entrance time outside 6 to 255.
std::optional<StatusRecord> LoadStatusFile(const std::string& path, std::string& why);

// The table a load gives before "Set Status": every pin Keep, the rows of switches 1, 2, 11 and 12
// from the file, then the pins of the four positions the file keeps.
SwitchTable SwitchesOfStatusFile(const StatusRecord& record);

}  // namespace pinset
