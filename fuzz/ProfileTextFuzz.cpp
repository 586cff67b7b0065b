// libFuzzer target for the private-profile text: reading any text never fails, and a write changes
// the value of its own key and of no other.
//
// Input: the file's text, then (each after a NUL byte) the section, key and value to write. Without
// three NUL bytes the whole input is the text and COMMON/ModelType is set to "1", so that a plain
// NV.inf is a seed as it is.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/common/AsciiCase.h"
#include "platform/common/ProfileText.h"

namespace {

struct WriteRequest {
  std::string text;
  std::string section = "COMMON";
  std::string key = "ModelType";
  std::string value = "1";
};

WriteRequest Split(std::string_view input) {
  WriteRequest request;
  size_t valueNul = input.rfind('\0');
  size_t keyNul = valueNul == std::string_view::npos || valueNul == 0
                      ? std::string_view::npos
                      : input.rfind('\0', valueNul - 1);
  size_t sectionNul = keyNul == std::string_view::npos || keyNul == 0
                          ? std::string_view::npos
                          : input.rfind('\0', keyNul - 1);
  if (sectionNul == std::string_view::npos) {
    request.text = std::string(input);
    return request;
  }
  request.text = std::string(input.substr(0, sectionNul));
  request.section = std::string(input.substr(sectionNul + 1, keyNul - sectionNul - 1));
  request.key = std::string(input.substr(keyNul + 1, valueNul - keyNul - 1));
  request.value = std::string(input.substr(valueNul + 1));
  return request;
}

bool Listed(const std::vector<std::string>& names, std::string_view name) {
  for (const std::string& listed : names) {
    if (common::EqualsNoCase(listed, name)) return true;
  }
  return false;
}

// Names worth asking for: the pieces of the text between line ends, brackets and '=' signs, and
// the written names. They need not be real sections or keys: any name other than the written one
// must read the same before and after the write. Few of them, as every pair is looked up twice.
std::vector<std::string> CandidateNames(const WriteRequest& request) {
  constexpr size_t kMostNames = 10;
  std::vector<std::string> names = {request.section, request.key};
  size_t begin = 0;
  while (begin <= request.text.size() && names.size() < kMostNames) {
    size_t end = request.text.find_first_of("\r\n[]=", begin);
    if (end == std::string::npos) end = request.text.size();
    std::string_view piece = std::string_view(request.text).substr(begin, end - begin);
    size_t first = piece.find_first_not_of(" \t");
    size_t last = piece.find_last_not_of(" \t");
    if (first != std::string_view::npos) {
      std::string_view name = piece.substr(first, last - first + 1);
      if (!Listed(names, name)) names.emplace_back(name);
    }
    begin = end + 1;
  }
  return names;
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const WriteRequest request = Split(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::vector<std::string> names = CandidateNames(request);

  std::string written = request.text;
  const bool stored =
      common::SetProfileValue(written, request.section, request.key, request.value);
  if (!stored) {
    Check(written == request.text);
    return 0;
  }
  // The key reads back as its value would from a file of that one line.
  const std::string alone = "[" + request.section + "]\r\n" + request.key + "=" + request.value;
  const std::optional<std::string> expected =
      common::FindProfileValue(alone, request.section, request.key);
  Check(expected.has_value());
  Check(common::FindProfileValue(written, request.section, request.key) == expected);

  for (const std::string& section : names) {
    for (const std::string& key : names) {
      if (common::EqualsNoCase(section, request.section) && common::EqualsNoCase(key, request.key)) {
        continue;
      }
      const std::optional<std::string> before = common::FindProfileValue(request.text, section, key);
      Check(common::FindProfileValue(written, section, key) == before);
      if (before) common::ParseProfileInt(*before, 0);
    }
  }
  return 0;
}
