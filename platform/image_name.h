#pragma once

#include <string>
#include <string_view>

namespace qv {

// The name of an image that an object shows. It reads as a string and counts its writes, so that the engine can tell
// at a glance, after every round of calls, that it has not changed.
class ImageName {
 public:
  ImageName() = default;
  explicit ImageName(std::string_view pName) : text_(pName) {}
  ImageName(const ImageName&) = default;
  ImageName& operator=(const ImageName& pOther) { return *this = std::string_view(pOther); }
  // Each write counts, also of the name that it has.
  ImageName& operator=(std::string_view pName) {
    text_.assign(pName);
    ++writes_;
    return *this;
  }

  operator const std::string&() const { return text_; }
  operator std::string_view() const { return text_; }
  const std::string& Text() const { return text_; }
  bool empty() const { return text_.empty(); }

  // Changes with every write. A copy starts from the count of the original.
  unsigned Writes() const { return writes_; }

  // Two names are equal when they read alike, however often each was written.
  friend bool operator==(const ImageName& pA, const ImageName& pB) { return pA.text_ == pB.text_; }
  friend bool operator==(const ImageName& pA, std::string_view pB) { return pA.text_ == pB; }

 private:
  unsigned writes_ = 0;
  std::string text_;
};

}  // namespace qv
