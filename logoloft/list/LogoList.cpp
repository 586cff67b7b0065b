// The main window's logo list: admission under DOWNMAX and MEMORYSIZE, removal with renumbering.
#include "logoloft/list/LogoList.h"

#include <cstdio>

namespace logoloft {

const char* AdmissionMessage(Admission admission) {
  switch (admission) {
    case Admission::ListFull: return "Don't Read files any more!";
    case Admission::MemoryFull: return "NV-bitimage area too small";
    case Admission::Admitted: break;
  }
  return "";
}

void LogoList::SetLimits(int downMax, int memorySizeKb) {
  downMax_ = downMax;
  memorySizeKb_ = memorySizeKb;
}

Admission LogoList::Admit(const LogoImage& logo) {
  // A negative DOWNMAX counts as 0, so every logo is refused with ListFull.
  const long long limit = downMax_ < 0 ? 0 : static_cast<long long>(downMax_);
  // The count is checked first, so a list that is full on both counts reports ListFull. The 255
  // cap keeps `number` within one byte.
  if (static_cast<long long>(entries_.size()) >= limit || entries_.size() >= kMaxLogoEntries) {
    return Admission::ListFull;
  }
  // The sizes are compared in bytes in long long. With 64 KB, the limit is 65536 bytes; a total
  // that lands exactly on 65536 is still admitted.
  if (static_cast<long long>(memorySizeKb_) * 1024 < TotalSize() + logo.size) {
    return Admission::MemoryFull;
  }
  entries_.push_back(logo);
  // The number is the entry's 1-based position at the time it is admitted.
  entries_.back().number = static_cast<uint8_t>(entries_.size());
  return Admission::Admitted;
}

void LogoList::RemoveAt(size_t index) {
  if (index >= entries_.size()) return;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
  // Every entry is renumbered after the erase, so the numbers stay 1..n in list order, with no
  // gaps.
  for (size_t i = 0; i < entries_.size(); ++i) entries_[i].number = static_cast<uint8_t>(i + 1);
}

LogoImage* LogoList::FindNumber(int number) {
  for (LogoImage& logo : entries_) {
    // The pointer points into entries_. Admit, RemoveAt or Clear can invalidate it, as with any
    // std::vector growth or erase.
    if (logo.number == number) return &logo;
  }
  return nullptr;
}

long long LogoList::TotalSize() const {
  long long total = 0;
  for (const LogoImage& logo : entries_) total += logo.size;
  return total;
}

std::string LogoList::FooterText() const {
  char text[128];
  // The total is cut to whole KBytes by integer division; text beyond 127 characters is cut off by
  // snprintf.
  std::snprintf(text, sizeof text, "Logo Files : %d / %d \nLogo Size Total : %lld / %d KByte",
                static_cast<int>(entries_.size()), downMax_, TotalSize() / 1024, memorySizeKb_);
  return text;
}

std::vector<std::string> LogoList::RowCells(const LogoImage& logo) {
  // Integer division truncates the size: 1536 bytes shows as "1".
  return {std::to_string(logo.number), logo.name, std::to_string(logo.size / 1024)};
}

}  // namespace logoloft
