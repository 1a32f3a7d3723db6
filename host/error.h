#pragma once

#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace qv::host {

// Input that cannot be used, or an action that the player does not have. Its text is one line for the user.
class Error : public std::runtime_error {
 public:
  // The text may quote damaged or huge input, so control characters are spelled out and a long text is cut in the
  // middle, where it says so.
  explicit Error(std::string_view pText);
};

template <class... Arguments>
[[noreturn]] void Fail(fmt::format_string<Arguments...> pFormat, Arguments&&... pArguments) {
  throw Error(fmt::format(pFormat, std::forward<Arguments>(pArguments)...));
}

}  // namespace qv::host
