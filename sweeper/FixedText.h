// Text kept in a fixed buffer of N characters (terminating zero included), as the system's paths
// and key names are. Appending never writes past the buffer: text that does not fit leaves the
// buffer as it was and marks the whole text as not fitting, so that no call is made with a cut
// path.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace sweeper {

template <size_t N>
class FixedText {
 public:
  FixedText() { text_[0] = '\0'; }
  explicit FixedText(const char* text) : FixedText() { Append(text); }

  FixedText& Append(const char* text) {
    const size_t add = text ? std::strlen(text) : 0;
    if (fits_ && length_ + add < N) {
      if (add) std::memcpy(text_.data() + length_, text, add);
      length_ += add;
      text_[length_] = '\0';
    } else {
      fits_ = false;
    }
    return *this;
  }
  template <size_t M>
  FixedText& Append(const FixedText<M>& other) {
    if (!other.Fits()) fits_ = false;
    return Append(other.c_str());
  }

  // Marks the text as not to be used (a system call that should have filled it failed).
  void Invalidate() { fits_ = false; }
  // False once something did not fit; the text is then not to be used.
  bool Fits() const { return fits_; }
  const char* c_str() const { return text_.data(); }
  size_t size() const { return length_; }
  // The buffer itself, for a system call that fills it; Adopt then takes its new length.
  char* data() { return text_.data(); }
  static constexpr size_t capacity() { return N; }
  void Adopt() {
    text_[N - 1] = '\0';
    length_ = std::strlen(text_.data());
    fits_ = true;
  }

 private:
  std::array<char, N> text_;
  size_t length_ = 0;
  bool fits_ = true;
};

// The buffers the uninstall modules and the removal build their paths in.
using PathText = FixedText<256>;

}  // namespace sweeper
