// The state file of the virtual printer: a header line, then one line per stored item,
//   switch N PINS | powersave E SECONDS | font BLOCKS KIND BYTES CHECKSUM [DATAHEX] | nvbit X Y HEX |
//   impact HEX | graphic KEYHEX RASTER | flash RASTER    with RASTER = W H PLANES (COLOUR HEX)*
// and byte strings in hexadecimal ("-" when empty).
#include "printer-sim/engine/StateStore.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The first line must equal this exactly, or the whole file is rejected as having no valid header.
const char kHeader[] = "p8-printer-state 1";
const char kFileName[] = "nvstate.txt";

// The largest sizes the command set can define: 16-bit raster widths and heights, FS q images of
// 1023 x 288 bytes.
constexpr int kMaxRasterSide = 65535;
// Checked on every read, so an edited line cannot define an image larger than a command could.
constexpr int kMaxNvBitImageX = 1023;
constexpr int kMaxNvBitImageY = 288;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// Uppercase, two digits a byte; an empty string is written as "-", so every field stays one
// whitespace-free token that >> reads back.
std::string Hex(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return "-";
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Accepts either letter case: "0aFF" gives 0A FF. "-" is the empty string, and an odd length or a
// non-hex character fails.
bool Unhex(const std::string& text, std::vector<uint8_t>& out) {
  out.clear();
  if (text == "-") return true;
  if (text.size() % 2 != 0) return false;
  out.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    const int hi = HexDigit(text[i]);
    const int lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<uint8_t>(hi * 16 + lo));
  }
  return true;
}

void WriteRaster(std::ostream& out, const RasterImage& image) {
  out << image.width << ' ' << image.height << ' ' << image.planes.size();
  for (const RasterPlane& plane : image.planes) out << ' ' << plane.colour << ' ' << Hex(plane.data);
}

// Plane count 1..4 and sides 1..65535; each plane's bytes must be exactly ceil(width / 8) *
// height, counted in 64 bits. Width 10 and height 3 need 6 bytes, so "-" fails.
bool ReadRaster(std::istream& in, RasterImage& image) {
  size_t planes = 0;
  if (!(in >> image.width >> image.height >> planes) || planes < 1 || planes > 4 ||
      !InRange(image.width, 1, kMaxRasterSide) || !InRange(image.height, 1, kMaxRasterSide)) {
    return false;
  }
  const uint64_t expected = static_cast<uint64_t>(image.BytesPerRow()) * static_cast<uint64_t>(image.height);
  image.planes.resize(planes);
  for (RasterPlane& plane : image.planes) {
    std::string hex;
    if (!(in >> plane.colour >> hex) || !Unhex(hex, plane.data) || plane.data.size() != expected) {
      return false;
    }
  }
  return true;
}

// False for an unknown keyword or any bad field; the caller then discards everything read so far.
bool ReadLine(const std::string& line, PrinterState& state) {
  std::istringstream in(line);
  std::string kind;
  in >> kind;
  if (kind == "switch") {
    int number = 0;
    std::string pins;
    // Only 0 and 1 are accepted, since SetMemorySwitch resolves '2' before storing; a later line
    // for the same number replaces the earlier one.
    if (!(in >> number >> pins) || pins.size() != 8 || pins.find_first_not_of("01") != std::string::npos) return false;
    state.memorySwitches[number] = pins;
    return true;
  }
  if (kind == "powersave") {
    int enabled = 0;
    // Seconds are limited to 0..255, the range the power-save answer sends in one byte.
    if (!(in >> enabled >> state.powerSaveSeconds) || !InRange(state.powerSaveSeconds, 0, 255)) return false;
    state.powerSaveEnabled = enabled != 0;
    return true;
  }
  if (kind == "font") {
    int fontKind = 0;
    // Set before the fields are checked; on a bad line the caller resets the whole state, so this
    // does not survive.
    state.fontInstalled = true;
    if (!(in >> state.font.blockCount >> fontKind >> state.font.dataBytes >> state.font.checksum) ||
        !InRange(state.font.blockCount, 0, 65535) || !InRange(fontKind, 0, 255)) {
      return false;
    }
    state.font.kind = static_cast<uint8_t>(fontKind);
    // A font line of an older state file has no data, and is written back with "-" for it: the font
    // is known, its glyphs are not.
    std::string hex;
    // A line with no data token loads with empty data; a token must decode and be either empty or
    // exactly dataBytes long.
    return !(in >> hex) ||
           (Unhex(hex, state.font.data) && (state.font.data.empty() || state.font.data.size() == state.font.dataBytes));
  }
  if (kind == "nvbit") {
    NvBitImage image;
    std::string hex;
    if (!(in >> image.xBytes >> image.yBytes >> hex) || !InRange(image.xBytes, 1, kMaxNvBitImageX) ||
        !InRange(image.yBytes, 1, kMaxNvBitImageY) || !Unhex(hex, image.data)) {
      return false;
    }
    // Each of the 8 * xBytes columns holds yBytes bytes, so x 2 and y 3 need 48 bytes. Images load
    // in file order, which keeps the FS p numbering.
    if (image.data.size() != 8 * static_cast<uint64_t>(image.xBytes) * static_cast<uint64_t>(image.yBytes)) return false;
    state.nvBitImages.push_back(std::move(image));
    return true;
  }
  if (kind == "impact") {
    std::string hex;
    std::vector<uint8_t> bands;
    if (!(in >> hex) || !Unhex(hex, bands)) return false;
    state.impactImages.push_back(std::move(bands));
    return true;
  }
  if (kind == "graphic") {
    std::string keyHex;
    std::vector<uint8_t> key;
    RasterImage image;
    if (!(in >> keyHex) || !Unhex(keyHex, key) || key.size() != 2 || !ReadRaster(in, image)) return false;
    // Graphics stored one by one must all fit the NV graphics memory together.
    if (state.nvGraphics.count(std::string(key.begin(), key.end())) != 0 ||
        NvGraphicsSize(image) > RemainingNvGraphicsCapacity(state)) {
      return false;
    }
    state.nvGraphics[std::string(key.begin(), key.end())] = std::move(image);
    return true;
  }
  if (kind == "flash") {
    RasterImage image;
    if (!ReadRaster(in, image)) return false;
    state.flashLogos.push_back(std::move(image));
    return true;
  }
  return false;
}

}  // namespace

// state is emptied first and again on failure, so a caller never sees a half-read memory.
bool ParsePrinterState(std::istream& in, PrinterState& state, std::string* why) {
  state = PrinterState{};
  std::string line;
  if (!std::getline(in, line) || line != kHeader) {
    if (why) *why = "has no valid header";
    return false;
  }
  int number = 1;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty()) continue;
    if (!ReadLine(line, state)) {
      state = PrinterState{};
      if (why) *why = "is damaged at line " + std::to_string(number);
      return false;
    }
  }
  return true;
}

void WritePrinterState(std::ostream& out, const PrinterState& state) {
  out << kHeader << '\n';
  // Switches and graphics are written in map key order, while nvbit, impact and flash lines keep
  // vector order, so their indices survive a reload.
  for (const auto& entry : state.memorySwitches) out << "switch " << entry.first << ' ' << entry.second << '\n';
  // Power save is written even when it was never changed.
  out << "powersave " << (state.powerSaveEnabled ? 1 : 0) << ' ' << state.powerSaveSeconds << '\n';
  if (state.fontInstalled) {
    out << "font " << state.font.blockCount << ' ' << static_cast<int>(state.font.kind) << ' '
        << state.font.dataBytes << ' ' << state.font.checksum << ' ' << Hex(state.font.data) << '\n';
  }
  for (const NvBitImage& image : state.nvBitImages) {
    out << "nvbit " << image.xBytes << ' ' << image.yBytes << ' ' << Hex(image.data) << '\n';
  }
  for (const auto& bands : state.impactImages) out << "impact " << Hex(bands) << '\n';
  for (const auto& entry : state.nvGraphics) {
    out << "graphic " << Hex(std::vector<uint8_t>(entry.first.begin(), entry.first.end())) << ' ';
    WriteRaster(out, entry.second);
    out << '\n';
  }
  for (const RasterImage& logo : state.flashLogos) {
    out << "flash ";
    WriteRaster(out, logo);
    out << '\n';
  }
}

bool LoadPrinterState(const std::string& dir, PrinterState& state, std::string* why) {
  state = PrinterState{};
  const std::filesystem::path path = std::filesystem::path(dir) / kFileName;
  std::ifstream in(path);
  // A file that cannot be opened counts as none: true, with an empty state and no reason.
  if (!in) return true;  // a printer that never stored anything
  std::string problem;
  if (ParsePrinterState(in, state, &problem)) return true;
  if (why) *why = "state file " + path.string() + " " + problem + ", starting empty";
  return false;
}

bool SavePrinterState(const std::string& dir, const PrinterState& state, std::string* why) {
  std::error_code error;
  // The error is ignored here; a directory that could not be made shows up as the write below
  // failing.
  std::filesystem::create_directories(dir, error);
  const std::filesystem::path path = std::filesystem::path(dir) / kFileName;
  const std::filesystem::path temporary = std::filesystem::path(dir) / (std::string(kFileName) + ".tmp");
  {
    // The new text goes to nvstate.txt.tmp first, so a failed or partial write never touches the
    // existing file.
    std::ofstream out(temporary, std::ios::trunc);
    WritePrinterState(out, state);
    out.flush();
    if (!out) {
      std::filesystem::remove(temporary, error);
      if (why) *why = "cannot write " + temporary.string();
      return false;
    }
  }
  // rename replaces an existing nvstate.txt; on failure the old file stays and the temporary one
  // is removed.
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    if (why) *why = "cannot replace " + path.string();
    return false;
  }
  return true;
}
