#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace qv::host {

// Input that cannot be used, or an action that the player does not have. Its text is one line for the user.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class... Arguments>
[[noreturn]] void Fail(fmt::format_string<Arguments...> pFormat, Arguments&&... pArguments) {
  throw Error(fmt::format(pFormat, std::forward<Arguments>(pArguments)...));
}

}  // namespace qv::host
