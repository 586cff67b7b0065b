// The status files of pinset-cli.
#include "tools/pinset-cli/StatusFileArguments.h"

#include <cstdio>

#include "pinset/files/StatusFile.h"
#include "pinset/files/StatusSelections.h"
#include "tools/pinset-cli/PinsetTarget.h"

namespace pinset {
namespace {

// The entrance times, in seconds, that a loaded file may hold, both ends included.
constexpr int32_t kShortestEntrance = 6;
constexpr int32_t kLongestEntrance = 255;

}  // namespace

int SaveStatusFile(const std::string& path, const SwitchTable& switches, const PowerSave& powerSave) {
  StatusRecord record;
  record.switches = switches;
  // DeriveSelections fills the record's setting-page positions from the pins, so the file carries
  // both the pins and the positions.
  DeriveSelections(switches, record);
  record.powerSaveEnabled = powerSave.enabled ? 1 : 0;
  record.entranceTime = powerSave.entranceSeconds;
  if (!WriteStatusFile(path, record)) {
    PrintError("cannot write the status file " + path);
    return 1;
  }
  std::printf("saved the status to %s\n", path.c_str());
  return 0;
}

std::optional<StatusRecord> LoadStatusFile(const std::string& path, std::string& why) {
  // The name is checked before anything is read, so a wrong ending never opens the file.
  if (!HasStatusFileEnding(path)) {
    why = path + ": Wrong format files loaded. (a status file's name ends in .sts)";
    return std::nullopt;
  }
  std::optional<StatusRecord> record = ReadStatusFile(path);
  if (!record) {
    why = "cannot read the status file " + path;
  } else if (record->entranceTime < kShortestEntrance || record->entranceTime > kLongestEntrance) {
    why = path + ": Enterance time should be from 6 to 255.";
    // An entrance time out of range fails the whole load: the record is dropped, and the caller
    // gets nothing with `why`.
    record.reset();
  }
  return record;
}

SwitchTable SwitchesOfStatusFile(const StatusRecord& record) {
  SwitchTable table;
  // The file's rows are applied first, then the selections write their pins over them. Swapping
  // the two would let the rows undo the selections.
  ApplyStatusFileRows(table, record.switches);
  ApplySelections(record, table);
  return table;
}

}  // namespace pinset
