/*
 * Plays the real level data with the real behaviours from the first stage to the last, by the
 * walkthroughs that come with the data. PlayWholeGame returns the trace of one game, and
 * Milestones cuts it down to a line for each stage, so that the modes can be compared. Other tests
 * play games one after another to find state that leaks from one into the next, and look for
 * behaviours that no level places.
 */
#include <iostream>
#include <set>
#include <sstream>

#include "behaviours/catalogue.h"
#include "console/program.h"
#include "console/script.h"
#include "tests/support/scene.h"

namespace qv {
namespace {

// The trace of all walkthroughs, played as one game.
std::string PlayWholeGame(const host::GameOptions& pOptions) {
  std::ostringstream trace;
  std::ostringstream errors;
  const console::Arguments arguments{.data = QV_DATA_DIR, .game = pOptions, .trace = true};
  EXPECT_TRUE(console::Play(BehaviourCatalogue(), arguments, {std::cin, trace, errors})) << errors.str();
  return trace.str();
}

// One line for each stage: the level at which it is entered, and the achievements that it awards.
std::vector<std::string> Milestones(const std::string& pTrace) {
  std::vector<std::string> stages;
  std::string stage;
  for (const std::string& line : console::LinesOf(pTrace)) {
    console::Words words(line);
    if (words.Peek().starts_with('+')) words.Take("the ticks");
    // The word is not taken, so Rest gives "level 0" with it. Once stage holds a text, later
    // levels are passed over: the first one is where the stage is entered.
    if (stage.empty() && words.Peek() == "level") stage = words.Rest();
    if (words.TakeIf("achievement")) stage += ", " + std::string(words.Peek());
    if (words.Peek() == "stage") stages.push_back(std::exchange(stage, ""));
    if (words.Peek() == "game") stages.push_back(line);
  }
  return stages;
}

TEST(WholeGame, PlaysFromStageToStageInEveryMode) {
  for (const host::GameOptions& options : {host::GameOptions{}, {.casual = true}, {.tablet = true}, {.phone = true}}) {
    EXPECT_THAT(
        Milestones(PlayWholeGame(options)),
        ElementsAre("level 0, QV_ACHIEVEMENT_12, QV_ACHIEVEMENT_00, QV_ACHIEVEMENT_13",
                    "level 0, QV_ACHIEVEMENT_00",  //
                    "level 0, QV_ACHIEVEMENT_00", "level 0, QV_ACHIEVEMENT_11, QV_ACHIEVEMENT_00, QV_ACHIEVEMENT_14",
                    "level 12, QV_ACHIEVEMENT_09, QV_ACHIEVEMENT_00, QV_ACHIEVEMENT_15",
                    "level 0, QV_ACHIEVEMENT_00",  //
                    "level 0, QV_ACHIEVEMENT_00",  //
                    "level 0, QV_ACHIEVEMENT_00",  //
                    "game complete"));
  }
}

TEST(WholeGame, GivesOneTraceForOneSeedWhateverWasPlayedBefore) {
  const std::string first = PlayWholeGame({.seed = 7});
  // Compared inside EXPECT_TRUE, as EXPECT_EQ would print two whole traces on a failure.
  EXPECT_TRUE(PlayWholeGame({.seed = 8}) != first);
  // The game with seed 8 stands between the two with seed 7 and would show here if it left
  // something behind.
  EXPECT_TRUE(PlayWholeGame({.seed = 7}) == first);
}

// A new game without a new start-up finds the working variables as the last game left them.
TEST(WholeGame, CanBePlayedAgainWithoutANewStartUp) {
  console::Console console(BehaviourCatalogue(), GameData(), {});
  for (int game = 0; game < 2; ++game) {
    // A console built anew would start up again and hide what the first game left, so one serves
    // both.
    if (game > 0) console.BeginNewGame();
    for (int stage = 0; stage <= host::kLastStage; ++stage) {
      for (const std::string& line : console::ReadWalkthrough(GameData(), stage).lines) {
        ASSERT_NO_THROW(console.Execute(line)) << "game " << game << ", stage " << stage << ": " << line;
      }
    }
    EXPECT_TRUE(console.Game().IsOver());
  }
  // A failed invariant need not throw, so the failures are looked at apart from the commands.
  EXPECT_THAT(console.Remembered().failures, IsEmpty());
}

// docs/level-data.md names these, with where each is played instead.
TEST(WholeGame, PlacesEveryBehaviourButTheNineThatTheDocsName) {
  std::set<std::string_view, std::less<>> placed;
  for (int stage = 0; stage <= host::kLastStage; ++stage) {
    for (const host::ObjectData& object : GameData().Get(stage).objects) placed.insert(object.fields.behaviourId);
  }
  std::vector<std::string_view> unplaced;
  for (const Catalogue::Entry& entry : BehaviourCatalogue().entries) {
    if (entry.id != "common" && entry.id != "globals" && !placed.contains(entry.id)) unplaced.push_back(entry.id);
  }
  // The list is exact both ways: the test also fails when one of these is placed after all, and
  // the docs then need the change too.
  EXPECT_THAT(unplaced, UnorderedElementsAre("gen_chest", "gen_spawner_chest", "gen_test", "s01_sc07_scroll_stack_2",
                                             "s04_sc00_cooker_cover", "s04_sc00_solar_cooker[back]",
                                             "s04_sc08_lathe_holder", "s04_sc08_size_button", "s04_sc08_start_button"));
}

}  // namespace
}  // namespace qv
