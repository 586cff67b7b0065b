// The Windows rules of private-profile (INI) files, applied to a file's text.
#include "platform/common/ProfileText.h"

#include <cstdint>
#include <vector>

#include "platform/common/AsciiCase.h"

namespace common {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view s) {
  size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  size_t last = s.find_last_not_of(kBlanks);
  return s.substr(first, last - first + 1);
}

// One line of the file: its content and where its line end (if any) stops. LF, CR LF and a bare CR
// each end a line, when reading and when writing alike, so that what a write leaves on one line
// reads back as one line.
struct Line {
  size_t begin;
  size_t contentEnd;  // before the line end
  size_t end;         // after the line end
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  size_t begin = 0;
  while (begin < text.size()) {
    size_t contentEnd = text.find_first_of("\r\n", begin);
    size_t end = contentEnd;
    if (contentEnd == std::string_view::npos) {
      contentEnd = end = text.size();
    } else {
      bool crLf = text[contentEnd] == '\r' && contentEnd + 1 < text.size() &&
                  text[contentEnd + 1] == '\n';
      end = contentEnd + (crLf ? 2 : 1);
    }
    lines.push_back({begin, contentEnd, end});
    begin = end;
  }
  return lines;
}

// What a line of the file is: a section header, a key line, or anything else (blank, comment, text).
struct LineMeaning {
  enum Kind { kOther, kSection, kKey } kind = kOther;
  std::string_view name;  // section or key name, trimmed
  size_t valueBegin = 0;  // key lines: offset of the text after '=' within the line
};

LineMeaning Classify(std::string_view content) {
  LineMeaning meaning;
  std::string_view trimmed = Trim(content);
  if (trimmed.empty() || trimmed.front() == ';') return meaning;
  if (trimmed.front() == '[') {
    std::string_view inside = trimmed.substr(1);
    meaning.kind = LineMeaning::kSection;
    meaning.name = Trim(inside.substr(0, inside.find(']')));
    return meaning;
  }
  size_t equals = content.find('=');
  if (equals == std::string_view::npos) return meaning;
  meaning.kind = LineMeaning::kKey;
  meaning.name = Trim(content.substr(0, equals));
  meaning.valueBegin = equals + 1;
  return meaning;
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// The line end new lines get: LF in a file whose first line ends in a bare LF, CR LF otherwise.
std::string_view LineEndOf(std::string_view text) {
  size_t first = text.find_first_of("\r\n");
  return first != std::string_view::npos && text[first] == '\n' ? "\n" : "\r\n";
}

bool EndsWithLineEnd(std::string_view text) {
  return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Names that read back as themselves: on one line, not taken for a comment or a section.
bool IsStorableName(std::string_view name, std::string_view forbidden) {
  std::string_view trimmed = Trim(name);
  return !trimmed.empty() && trimmed.size() == name.size() && !HasLineBreak(name) &&
         name.find_first_of(forbidden) == std::string_view::npos && name.front() != ';' &&
         name.front() != '[';
}

// Where a key was found, or where its section ends. Only the first section of the name counts: the
// keys under a later header of the same name are neither read nor written.
struct KeyPlace {
  const Line* keyLine = nullptr;
  size_t valueBegin = 0;
  const Line* sectionLast = nullptr;  // last non-blank line of the section
};

KeyPlace Locate(std::string_view text, const std::vector<Line>& lines, std::string_view section,
                std::string_view key) {
  KeyPlace place;
  bool inSection = false;
  for (const Line& line : lines) {
    std::string_view content = text.substr(line.begin, line.contentEnd - line.begin);
    LineMeaning meaning = Classify(content);
    if (meaning.kind == LineMeaning::kSection) {
      if (inSection) break;
      inSection = EqualsNoCase(meaning.name, section);
      if (inSection) place.sectionLast = &line;
      continue;
    }
    if (!inSection) continue;
    if (meaning.kind == LineMeaning::kKey && EqualsNoCase(meaning.name, key)) {
      place.keyLine = &line;
      place.valueBegin = meaning.valueBegin;
      return place;
    }
    if (!Trim(content).empty()) place.sectionLast = &line;
  }
  return place;
}

}  // namespace

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key) {
  std::vector<Line> lines = SplitLines(text);
  KeyPlace place = Locate(text, lines, section, key);
  if (place.keyLine == nullptr) return std::nullopt;
  size_t valueStart = place.keyLine->begin + place.valueBegin;
  std::string_view value = text.substr(valueStart, place.keyLine->contentEnd - valueStart);
  return std::string(Unquote(Trim(value)));
}

bool SetProfileValue(std::string& text, std::string_view section, std::string_view key,
                     std::string_view value) {
  if (!IsStorableName(section, "]") || !IsStorableName(key, "=") || HasLineBreak(value)) return false;
  std::vector<Line> lines = SplitLines(text);
  KeyPlace place = Locate(text, lines, section, key);
  std::string eol(LineEndOf(text));
  std::string keyLine = std::string(key) + "=" + std::string(value);
  if (place.keyLine != nullptr) {
    size_t valueStart = place.keyLine->begin + place.valueBegin;
    text.replace(valueStart, place.keyLine->contentEnd - valueStart, value);
  } else if (place.sectionLast != nullptr) {
    const Line& last = *place.sectionLast;
    bool hasLineEnd = last.end > last.contentEnd;
    // After a last line without a line end the new key, too, is left without one. How Windows lays
    // out this case is not known for sure; this layout keeps the file's own ending.
    text.insert(last.end, hasLineEnd ? keyLine + eol : eol + keyLine);
  } else {
    bool needsBreak = !text.empty() && !EndsWithLineEnd(text);
    text += (needsBreak ? eol : "") + "[" + std::string(section) + "]" + eol + keyLine + eol;
  }
  return true;
}

std::string_view TrimDefaultValue(std::string_view defaultValue) {
  size_t last = defaultValue.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : defaultValue.substr(0, last + 1);
}

int ParseProfileInt(std::string_view value, int defaultValue) {
  if (value.empty()) return defaultValue;
  size_t pos = 0;
  bool negative = value[pos] == '-';
  if (negative || value[pos] == '+') ++pos;
  // Only decimal digits: whether Windows reads a "0x" prefix as hexadecimal is not known for sure,
  // so "0x10" stays 0 here.
  uint32_t magnitude = 0;  // unsigned so that an overlong number wraps instead of overflowing
  for (; pos < value.size() && value[pos] >= '0' && value[pos] <= '9'; ++pos) {
    magnitude = magnitude * 10u + static_cast<uint32_t>(value[pos] - '0');
  }
  return static_cast<int>(negative ? 0u - magnitude : magnitude);
}

}  // namespace common
