// The status file: its 316-byte layout, its name ending, and the rows a load takes over.
#include "pinset/files/StatusFile.h"

#include <algorithm>

#include "platform/os/Files.h"

namespace pinset {
namespace {

// The rows of the table a file keeps: switches 1, 2, 11 and 12.
constexpr size_t kKeptRows[] = {0, 1, 6, 7};
// Each row is 9 int32 values, 36 bytes, with row r at r * 36. Kept rows 0, 1, 6 and 7 end at 8 *
// 36 = 288, where the font code begins. Rows 2 to 5 occupy bytes 72 to 215.
constexpr size_t kRowBytes = 36;
// The seven fields follow in 4-byte slots. Power save uses only byte 304 of its slot 304 to 307.
// Print speed fills 312 to 315, ending exactly at kStatusFileSize.
constexpr size_t kDoubleByteFontCodeAt = 288;
constexpr size_t kEmulationAt = 292;
constexpr size_t kCodePageAt = 296;
constexpr size_t kSingleByteFontAt = 300;
constexpr size_t kPowerSaveAt = 304;
constexpr size_t kEntranceTimeAt = 308;
constexpr size_t kPrintSpeedAt = 312;

// Little-endian: 0x01020304 is written as 04 03 02 01, and -1 as FF FF FF FF through the unsigned
// conversion.
void Put32(std::vector<uint8_t>& out, size_t at, int32_t value) {
  const uint32_t v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// The reverse of Put32. FF FF FF FF reads back as -1.
int32_t Get32(const std::vector<uint8_t>& in, size_t at) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(in[at + i]) << (8 * i);
  return static_cast<int32_t>(v);
}

}  // namespace

std::vector<uint8_t> EncodeStatusFile(const StatusRecord& record) {
  // Zero-filled, so rows 2 to 5 and the three bytes after the power save byte are written as
  // zeros.
  std::vector<uint8_t> out(kStatusFileSize, 0);
  for (size_t row : kKeptRows) {
    for (size_t i = 0; i < 9; ++i) Put32(out, row * kRowBytes + 4 * i, record.switches.rows[row][i]);
  }
  Put32(out, kDoubleByteFontCodeAt, record.doubleByteFontCode);
  Put32(out, kEmulationAt, record.emulationPosition);
  Put32(out, kCodePageAt, record.codePagePosition);
  Put32(out, kSingleByteFontAt, record.singleByteFontPosition);
  out[kPowerSaveAt] = record.powerSaveEnabled;
  Put32(out, kEntranceTimeAt, record.entranceTime);
  Put32(out, kPrintSpeedAt, record.printSpeedPosition);
  return out;
}

StatusRecord DecodeStatusFile(const std::vector<uint8_t>& bytes) {
  // Copying into a zeroed 316-byte image keeps Get32 inside bounds for a short input. A 100-byte
  // file reads as zeros from byte 100 on.
  std::vector<uint8_t> image(kStatusFileSize, 0);
  std::copy_n(bytes.begin(), std::min(bytes.size(), kStatusFileSize), image.begin());
  StatusRecord record;
  for (size_t row : kKeptRows) {
    for (size_t i = 0; i < 9; ++i) record.switches.rows[row][i] = Get32(image, row * kRowBytes + 4 * i);
  }
  record.doubleByteFontCode = Get32(image, kDoubleByteFontCodeAt);
  record.emulationPosition = Get32(image, kEmulationAt);
  record.codePagePosition = Get32(image, kCodePageAt);
  record.singleByteFontPosition = Get32(image, kSingleByteFontAt);
  record.powerSaveEnabled = image[kPowerSaveAt];
  record.entranceTime = Get32(image, kEntranceTimeAt);
  record.printSpeedPosition = Get32(image, kPrintSpeedAt);
  return record;
}

// Only the ending counts, not a dot: "tests" passes, while "a.STS" fails.
bool HasStatusFileEnding(const std::string& path) {
  return path.size() >= 3 && path.compare(path.size() - 3, 3, "sts") == 0;
}

// Copies whole rows; the caller's rows 2 to 5 are not touched.
void ApplyStatusFileRows(SwitchTable& table, const SwitchTable& fromFile) {
  for (size_t row : kKeptRows) table.rows[row] = fromFile.rows[row];
}

// Unlike DecodeStatusFile, which leaves rows 2 to 5 at zero, this keeps the record's own rows 2 to
// 5.
void ApplyLoadedStatus(StatusRecord& record, const StatusRecord& loaded) {
  ApplyStatusFileRows(record.switches, loaded.switches);
  record.doubleByteFontCode = loaded.doubleByteFontCode;
  record.emulationPosition = loaded.emulationPosition;
  record.codePagePosition = loaded.codePagePosition;
  record.singleByteFontPosition = loaded.singleByteFontPosition;
  record.powerSaveEnabled = loaded.powerSaveEnabled;
  record.entranceTime = loaded.entranceTime;
  record.printSpeedPosition = loaded.printSpeedPosition;
}

// The whole image is encoded before the write starts.
bool WriteStatusFile(const std::string& path, const StatusRecord& record) {
  return os::WriteWholeFile(path.c_str(), EncodeStatusFile(record));
}

std::optional<StatusRecord> ReadStatusFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  // Only the record's bytes are read: what follows them is ignored, however large the file.
  if (!os::ReadFileStart(path.c_str(), kStatusFileSize, bytes)) return std::nullopt;
  // A file shorter than 316 bytes gives fewer bytes, which DecodeStatusFile pads with zeros.
  return DecodeStatusFile(bytes);
}

}  // namespace pinset
