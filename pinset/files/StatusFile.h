// The status file (.sts): one StatusRecord as 316 bytes, 32-bit integers little-endian. The rows
// of memory switches 1, 2, 11 and 12 are kept; the slots of switches 3 to 6 are written as zeros
// and never read back. A file is known by its name ending "sts" only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pinset/protocol/StatusRecord.h"

namespace pinset {

constexpr size_t kStatusFileSize = 316;

// The 316 bytes of a record.
std::vector<uint8_t> EncodeStatusFile(const StatusRecord& record);
// The record in a file's bytes: a shorter file counts as ending in zeros, bytes after the 316th
// are ignored. Rows 3 to 6 of the table come back as zeros.
StatusRecord DecodeStatusFile(const std::vector<uint8_t>& bytes);

// Whether the last three characters of the name are exactly "sts" (letter case counts).
bool HasStatusFileEnding(const std::string& path);

// Puts the rows a status file keeps (switches 1, 2, 11 and 12) into `table`; the rows of
// switches 3 to 6 stay as they are.
void ApplyStatusFileRows(SwitchTable& table, const SwitchTable& fromFile);

// What "Load Status" takes into the dialog's record: the kept rows, the double-byte font code and
// the six remembered selections.
void ApplyLoadedStatus(StatusRecord& record, const StatusRecord& loaded);

// Writes the record to `path`: the whole file or, on failure, the file as it was.
bool WriteStatusFile(const std::string& path, const StatusRecord& record);
// Reads a record from `path`; nothing when the file cannot be opened.
std::optional<StatusRecord> ReadStatusFile(const std::string& path);

}  // namespace pinset
