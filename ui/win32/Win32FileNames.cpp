// The text forms of the common file dialogs.
#include "ui/win32/Win32FileNames.h"

#include <algorithm>

namespace ui {

std::string FilterForCommonDialog(const std::string& filter) {
  if (filter.empty()) return {};
  std::string out = filter;
  // Each '|' becomes a NUL and two more NULs end the string: "A|*.a||" becomes A, *.a and then
  // four NULs in a row.
  std::replace(out.begin(), out.end(), '|', '\0');
  out.push_back('\0');
  out.push_back('\0');
  return out;
}

std::vector<std::string> ChosenFileNames(const char* buffer, size_t size) {
  std::vector<std::string> parts;
  size_t at = 0;
  // Strings are read until an empty one or the end of the buffer.
  while (at < size && buffer[at] != '\0') {
    size_t end = at;
    while (end < size && buffer[end] != '\0') ++end;
    parts.emplace_back(buffer + at, end - at);
    at = end + 1;
  }
  // One string is a single full path. With more, the first is the folder, and a backslash is added
  // if it is missing before joining each name.
  if (parts.size() <= 1) return parts;
  std::string folder = parts.front();
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  std::vector<std::string> paths;
  for (size_t i = 1; i < parts.size(); ++i) paths.push_back(folder + parts[i]);
  return paths;
}

}  // namespace ui
