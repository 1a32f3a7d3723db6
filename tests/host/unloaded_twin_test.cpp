// The reloading tests compare a game that loads with its twin that does not. Here a behaviour changes its object and
// the stage on a load, and the comparison must name what it changed.

#include "tests/support/unloaded_twin.h"

#include <stdexcept>

#include "tests/support/props.h"

namespace qv {
namespace {

constexpr std::string_view kRoom = R"(
object = [
  {name = "door", behaviour = "ticker", data = {Value = 3}},
  {name = "lamp", behaviour = "probe"},
])";

constexpr std::string_view kSteps[] = {"wait 2", "click lamp", "wait 5", "click door"};

// Plays the steps with a save and a load before each, and gives what the comparison said.
std::string Play(std::string_view pFixture, bool pFreshStartUp, std::span<const MeantChange> pLeftOut = {}) {
  Scene game(pFixture, WithProps());
  Scene first(pFixture, WithProps());
  Scene second(pFixture, WithProps());
  UnloadedTwin twin(game.Console(), first.Console(), second.Console(), pFreshStartUp, pLeftOut);
  try {
    for (const std::string_view step : kSteps) {
      twin.Reload(nullptr);
      twin.Play(std::string(step));
      game.Play(step);
    }
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

constexpr std::string_view kValueOnLoad = R"(
object = [
  {name = "door", behaviour = "ticker", data = {Value = 3, LoadValue = 7}},
  {name = "lamp", behaviour = "probe"},
])";

TEST(UnloadedTwin, FindsNothingWhenALoadChangesNothing) {
  for (const bool fresh : {false, true}) EXPECT_EQ(Play(kRoom, fresh), "") << fresh;
}

TEST(UnloadedTwin, NamesTheObjectAndTheFieldThatALoadChanges) {
  const std::string withValue = Play(kValueOnLoad, true);
  EXPECT_THAT(withValue, StartsWith("one tick after the load, the game differs from its twin without it (a fresh "
                                    "start-up):\n"));
  EXPECT_THAT(withValue, HasSubstr("\n  door: custom data \"Value\" (integer) is 7 after the load, 3 without it"));

  const std::string withExit = Play(R"(
object = [
  {name = "door", behaviour = "ticker", cells = 3, data = {LoadExit = "S09_UP", LoadCell = 2}},
  {name = "lamp", behaviour = "probe"},
])",
                                    false);
  EXPECT_THAT(withExit, HasSubstr("\n  door: cell is 2 after the load, 0 without it"));
  EXPECT_THAT(withExit, HasSubstr("\n  exit marker S09_UP: only after the load"));
}

// What is left out passes only where it ends a word of its line, and not on the level where it would be seen.
TEST(UnloadedTwin, LeavesOutOnlyWhatIsMeant) {
  const int level = Scene(kValueOnLoad, WithProps()).Level();
  const auto play = [](std::string_view pDifference, int pSeenOnLevel) {
    const MeantChange change[] = {{pDifference, pSeenOnLevel}};
    return Play(kValueOnLoad, false, change);
  };
  EXPECT_EQ(play("door: custom data \"Value\" (integer) is 7 after the load", level + 1), "");
  EXPECT_EQ(play("door: custom data \"Value\"", -1), "");
  EXPECT_THAT(play("door: custom data \"Value\" (integer) is 7 after the load", level), HasSubstr("door: custom data"));
  EXPECT_THAT(play("door: custom data \"Val", -1), HasSubstr("door: custom data"));
  EXPECT_THAT(play("door: custom data \"Value\" (integer) is 3 after the load", -1), HasSubstr("door: custom data"));
}

}  // namespace
}  // namespace qv
