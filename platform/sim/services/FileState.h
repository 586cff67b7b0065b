// The simulated file store: files of the program under test, keyed by their Windows path
// (compared without regard to case), held in memory.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sim {

// The folders a Windows system always has: the Windows, system and INF folders and the spooler's
// driver and print processor folders, keyed by PathKey.
std::set<std::string> SystemFolders();

struct FileState {
  std::map<std::string, std::vector<uint8_t>> files;  // keyed by PathKey
  std::set<std::string> folders = SystemFolders();  // folders made on their own, keyed by PathKey; others exist while they hold files
  std::set<std::string> readOnly;
  std::set<std::string> failingWrites;
  std::string moduleFileName = "C:\\P-8\\Logoloft.exe";
  std::string currentDirectory = "C:\\P-8";
};

}  // namespace sim
