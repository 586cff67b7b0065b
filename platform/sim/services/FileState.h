// The simulated file store: files of the program under test, keyed by their Windows path
// (compared without regard to case), held in memory.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sim {

struct FileState {
  std::map<std::string, std::vector<uint8_t>> files;  // keyed by PathKey
  std::set<std::string> folders;  // folders made on their own, keyed by PathKey; others exist while they hold files
  std::set<std::string> readOnly;
  std::set<std::string> failingWrites;
  std::string moduleFileName = "C:\\P-8\\Logoloft.exe";
};

}  // namespace sim
