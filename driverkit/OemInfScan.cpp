// The OEM INF scan over SetupAPI's INF list.
#include "driverkit/OemInfScan.h"

#include <string>
#include <vector>

#include "driverkit/RemovalNames.h"
#include "platform/common/AsciiCase.h"
#include "platform/os/FileSystem.h"
#include "platform/os/SetupApi.h"
#include "platform/os/SystemInfo.h"
#include "sweeper/FixedText.h"

namespace driverkit {
namespace {

// The names of the system INF folder's files, from the multi-string SetupAPI fills.
std::vector<std::string> InfFileNames() {
  // The first call only asks for the size. The buffer gets one extra zero, so the loop stops even
  // when the list lacks its final terminator. "a.inf\\0oem1.inf\\0\\0" yields two names, each
  // advancing by its length plus one.
  std::vector<std::string> names;
  uint32_t required = 0;
  if (!os::SetupGetInfFileListA(nullptr, os::kInfStyleWin4, nullptr, 0, required) || required == 0) return names;
  std::vector<char> list(required + 1, '\0');
  if (!os::SetupGetInfFileListA(nullptr, os::kInfStyleWin4, list.data(), required, required)) return names;
  for (size_t at = 0; at < list.size() && list[at] != '\0';) {
    names.emplace_back(&list[at]);
    at += names.back().size() + 1;
  }
  return names;
}

// A file that cannot be opened is not counted. The handle is closed before the result is returned.
bool IsDriverInf(const std::string& name) {
  const os::InfHandle inf = os::SetupOpenInfFileA(name.c_str(), nullptr, os::kInfStyleOldNt | os::kInfStyleWin4);
  if (inf == os::kInvalidInfHandle) return false;
  const bool found = os::SetupFindFirstLineA(inf, kInfSection, kInfKey);
  os::SetupCloseInfFile(inf);
  return found;
}

}  // namespace

// A length of 0 means the query failed. A length at or above capacity means the name did not fit.
// In both cases nothing is deleted.
void DeleteDriverOemInfs() {
  sweeper::PathText windows;
  const uint32_t length = os::GetWindowsDirectoryA(windows.data(), static_cast<uint32_t>(sweeper::PathText::capacity()));
  if (length == 0 || length >= sweeper::PathText::capacity()) return;
  windows.Adopt();
  for (const std::string& name : InfFileNames()) {
    // File names compare without regard to case on Windows: "oem7.inf" and "OEM7.INF" are one file.
    if (name.size() < 3 || !common::EqualsNoCase(name.substr(0, 3), "oem") || !IsDriverInf(name)) continue;
    sweeper::PathText inf;
    inf.Append(windows).Append("\\inf\\").Append(name.c_str());
    // INF paths too long for the text are skipped without deletion.
    if (!inf.Fits()) continue;
    os::DeleteFileA(inf.c_str());
    // Only names ending in ".inf", in any case, also lose a PNF: "oem7.INF" also deletes
    // "oem7.PNF".
    if (inf.size() >= 4 && common::EqualsNoCase(std::string(inf.c_str() + inf.size() - 4), ".inf")) {
      sweeper::PathText pnf;
      pnf.Append(std::string(inf.c_str(), inf.size() - 4).c_str()).Append(".PNF");
      os::DeleteFileA(pnf.c_str());
    }
  }
}

}  // namespace driverkit
