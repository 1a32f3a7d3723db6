#pragma once

#include <optional>
#include <string_view>

namespace qv::console {

// Nothing unless the whole text is an integer.
std::optional<int> ToInt(std::string_view pText);

// The words of a command, taken one by one. What is missing or left over is an Error.
class Words {
 public:
  // A "#" and all after it is a comment.
  explicit Words(std::string_view pLine);

  bool AtEnd() const { return rest_.empty(); }
  std::string_view Peek() const;
  std::string_view Rest() const { return rest_; }

  // `pWhat` says what is missing when there is no word.
  std::string_view Take(std::string_view pWhat);
  int TakeInt(std::string_view pWhat);
  std::optional<int> TakeIntIfAny();
  bool TakeIf(std::string_view pWord);
  void Expect(std::string_view pWord);
  void ExpectEnd() const;

 private:
  std::string_view rest_;
};

}  // namespace qv::console
