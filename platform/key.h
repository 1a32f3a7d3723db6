#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// A custom-data key, prepared for a fast look-up. Like a string_view, it does not own its text.
//
// Nearly all of a tick is look-ups, so a key carries the first and the last eight bytes of its text as two words. For a
// literal the compiler works them out; for up to sixteen characters they are the whole text.
class Key {
  template <class Unsigned>
  constexpr Unsigned Word(std::size_t pOffset) const {
    std::array<char, sizeof(Unsigned)> bytes{};
    std::char_traits<char>::copy(bytes.data(), text_.data() + pOffset, bytes.size());
    return std::bit_cast<Unsigned>(bytes);
  }

 public:
  constexpr Key(std::string_view pText) : text_(pText) {
    const std::size_t size = pText.size();
    if (size >= 8) {
      head_ = Word<std::uint64_t>(0);
      tail_ = Word<std::uint64_t>(size - 8);
    } else if (size >= 4) {
      head_ = Word<std::uint32_t>(0);
      tail_ = Word<std::uint32_t>(size - 4);
    } else if (size >= 2) {
      head_ = Word<std::uint16_t>(0);
      tail_ = Word<std::uint16_t>(size - 2);
    } else if (size == 1) {
      head_ = Word<std::uint8_t>(0);
    }
  }
  constexpr Key(const char* pText) : Key(std::string_view(pText)) {}
  Key(const std::string& pText) : Key(std::string_view(pText)) {}

  constexpr std::string_view Text() const { return text_; }

  constexpr std::size_t Hash() const {
    constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15;
    const std::uint64_t ends = (head_ * kMix) ^ tail_;
    return static_cast<std::size_t>(((ends ^ (ends >> 32)) * kMix) >> 40);
  }

  friend constexpr bool operator==(const Key& pA, const Key& pB) {
    return pA.head_ == pB.head_ && pA.tail_ == pB.tail_ && pA.text_.size() == pB.text_.size() &&
           (pA.text_.size() <= 16 || pA.text_ == pB.text_);
  }

 private:
  std::string_view text_;
  std::uint64_t head_ = 0;
  std::uint64_t tail_ = 0;
};

// A key or an id that carries a number: Numbered("NextLevel", 1) is "NextLevel1".
std::string Numbered(std::string_view pPrefix, int pNumber);

}  // namespace qv
