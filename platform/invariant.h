#pragma once

#include <stdexcept>
#include <string_view>

namespace qv {

// A fault of a behaviour or of the level data. The engine catches it around every callback: it ends that callback
// alone, is logged, and the game goes on.
class FailedInvariant : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

[[noreturn]] void FailInvariant(std::string_view pWhat);

inline void Require(bool pHolds, std::string_view pWhat) {
  if (!pHolds) FailInvariant(pWhat);
}

}  // namespace qv
