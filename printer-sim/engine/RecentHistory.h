// A record the virtual printer adds to for its whole life (pages, received chunks, log lines), of
// which only the latest entries are kept within a budget. Every entry keeps its number in the whole
// record, so a reader that writes entries out can tell what is new and what was dropped unread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>

template <typename T>
class RecentHistory {
 public:
  // What one entry costs against the budget.
  using Cost = size_t (*)(const T&);

  RecentHistory(size_t budget, Cost cost) : budget_(budget), cost_(cost) {}

  // Adds `entry`, then drops the oldest entries while the budget is exceeded; the newest entry is
  // always kept.
  void Add(T entry) {
    used_ += cost_(entry);
    entries_.push_back(std::move(entry));
    while (used_ > budget_ && entries_.size() > 1) {
      used_ -= cost_(entries_.front());
      entries_.pop_front();
      ++dropped_;
    }
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const T& operator[](size_t i) const { return entries_[i]; }
  const T& front() const { return entries_.front(); }
  const T& back() const { return entries_.back(); }
  typename std::deque<T>::const_iterator begin() const { return entries_.begin(); }
  typename std::deque<T>::const_iterator end() const { return entries_.end(); }

  // Number of the oldest entry kept (entries are numbered from 0 as they are added), and the
  // number the next entry will get.
  uint64_t FirstNumber() const { return dropped_; }
  uint64_t EndNumber() const { return dropped_ + entries_.size(); }
  const T& ByNumber(uint64_t number) const { return entries_[static_cast<size_t>(number - dropped_)]; }

 private:
  size_t budget_;
  Cost cost_;
  size_t used_ = 0;
  uint64_t dropped_ = 0;
  std::deque<T> entries_;
};
