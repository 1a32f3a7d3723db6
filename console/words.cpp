/*
 * Splits a command line into words without copying it: rest_ is a view that shrinks from the
 * front, so the caller's text must outlive the Words and what they return. Taking goes through
 * Peek and Take, which keep rest_ trimmed, so that it is empty exactly when no word is left.
 */
#include "console/words.h"

#include <charconv>
#include <system_error>

#include "host/error.h"

namespace qv::console {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trimmed(std::string_view pText) {
  const std::size_t first = pText.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return "";
  return pText.substr(first, pText.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::optional<int> ToInt(std::string_view pText) {
  int number = 0;
  const char* end = pText.data() + pText.size();
  const auto [stop, error] = std::from_chars(pText.data(), end, number);
  // "12x" stops short of the end, and an empty or too large number gives an error; each yields
  // nothing.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

Words::Words(std::string_view pLine) : rest_(Trimmed(pLine.substr(0, pLine.find('#')))) {}

std::string_view Words::Peek() const { return rest_.substr(0, rest_.find_first_of(kBlanks)); }

std::string_view Words::Take(std::string_view pWhat) {
  if (AtEnd()) host::Fail("expected {}", pWhat);
  const std::string_view word = Peek();
  rest_ = Trimmed(rest_.substr(word.size()));
  return word;
}

int Words::TakeInt(std::string_view pWhat) {
  const std::optional<int> number = TakeIntIfAny();
  if (!number) host::Fail("expected {}", pWhat);
  return *number;
}

std::optional<int> Words::TakeIntIfAny() {
  const std::optional<int> number = ToInt(Peek());
  // A word that is no number stays in place for the next call.
  if (number) Take("a number");
  return number;
}

bool Words::TakeIf(std::string_view pWord) {
  if (Peek() != pWord) return false;
  Take(pWord);
  return true;
}

void Words::Expect(std::string_view pWord) {
  if (!TakeIf(pWord)) host::Fail("expected {:?}", pWord);
}

void Words::ExpectEnd() const {
  if (!AtEnd()) host::Fail("unexpected {:?}", rest_);
}

}  // namespace qv::console
