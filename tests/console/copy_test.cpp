// A copy of the game, loaded from a save of the moment, is the running game as the player's next action finds it: it
// also has what the engine holds beside the save.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "behaviours/catalogue.h"
#include "console/script.h"
#include "console/survey.h"
#include "host/error.h"
#include "host/saved_game.h"
#include "tests/support/props.h"

namespace qv {
namespace {

using console::Console;

// The first track that comes once it listens, and the tick of it, counted from there.
struct FirstTrack {
  bool listening = false;
  int ticks = 0;
  std::optional<std::pair<std::string, int>> track;

  void Hear(const host::Event& pEvent) {
    if (!listening) return;
    if (pEvent.kind == host::EventKind::kTick) ++ticks;
    if (pEvent.kind == host::EventKind::kTrack && !track) track = {std::string(pEvent.subject), ticks};
  }
};

// The stage's walkthrough, played up to the line that enters the level at the tick.
std::unique_ptr<Console> PlayedTo(int pStage, int pLevel, int pTick, FirstTrack& pHeard) {
  auto game = std::make_unique<Console>(BehaviourCatalogue(), GameData(),
                                        console::ConsoleOptions{.game = {.oneStage = true}, .stage = pStage},
                                        [&](const host::Event& pEvent) { pHeard.Hear(pEvent); });
  for (const std::string& line : console::ReadWalkthrough(GameData(), pStage).lines) {
    game->Execute(line);
    if (game->Stage().CurrentLevel() == pLevel && game->Stage().Ticks() == pTick) return game;
    if (game->Stage().Ticks() > pTick) break;
  }
  host::Fail("the walkthrough of stage {} does not enter level {} at tick {}", pStage, pLevel, pTick);
}

// A save keeps no music, and a fresh start-up draws its own random numbers. Waiting in a copy brings the first track
// when the running game's own waiting does: in stage 0 the crate's track still plays, so none comes within the idle's
// ticks; in stage 5 no track has played yet, and the silence has long passed the first wait; in stage 6 a track played
// a while ago, and the next one waits for the random numbers.
TEST(LoadedCopy, WaitsAsTheRunningGameWaitsForItsMusic) {
  struct Moment {
    int stage;
    int level;
    int tick;
    std::optional<std::pair<std::string, int>> track;  // as the running game brings it
  };
  const Moment kMoments[] = {
      {0, 1, 990, std::nullopt},
      {5, 0, 4223, std::pair("Suspense1", 2)},
      {6, 1, 1641, std::pair("Suspense2", 8861)},
  };
  for (const Moment& moment : kMoments) {
    SCOPED_TRACE(fmt::format("stage {}, level {}, tick {}", moment.stage, moment.level, moment.tick));
    FirstTrack inGame;
    const auto game = PlayedTo(moment.stage, moment.level, moment.tick, inGame);

    FirstTrack inCopy;
    const auto copy = game->LoadedCopy(game->Snapshot(), [&](const host::Event& pEvent) { inCopy.Hear(pEvent); });
    inCopy.listening = true;
    for (int tick = 0; tick < console::kIdleTicks; ++tick) copy->Player().Wait();

    // And the survey tells it at the tick at which a `wait` from that moment tells it.
    console::Probed probed;
    const console::Names idle = console::Idle(*game, host::Decode(game->Snapshot()), probed);
    const auto told = std::find_if(idle.begin(), idle.end(),
                                   [](const std::string& pLine) { return pLine.find(" track ") != std::string::npos; });

    inGame.listening = true;
    game->Execute(fmt::format("wait {}", console::kIdleTicks));
    EXPECT_EQ(inGame.track, moment.track);
    EXPECT_EQ(inCopy.track, inGame.track);
    if (moment.track) {
      ASSERT_NE(told, idle.end());
      EXPECT_THAT(*told, testing::StartsWith(fmt::format("{:>5} track {}", fmt::format("+{}", moment.track->second),
                                                         moment.track->first)));
    } else {
      EXPECT_EQ(told, idle.end()) << *told;
    }
  }
}

// The chamber's motor is heard in its close-up too, more quietly. A load there stops it, and nothing starts it again
// until the chamber is left and entered anew; a load in the chamber starts it again under a new handle.
TEST(LoadedCopy, HearsTheLoopsOfTheRunningGameAndStopsThemAsItWould) {
  Scene scene = Scene::Walkthrough(0, "On the table");
  for (const bool inCloseUp : {false, true}) {
    SCOPED_TRACE(inCloseUp ? "in the close-up" : "in the chamber");
    if (inCloseUp) scene.Click("Sc3_Bg_HiddenChamber", 1);
    std::vector<std::string> stopped;
    const auto copy = scene.Console().LoadedCopy(scene.Console().Snapshot(), [&](const host::Event& pEvent) {
      if (pEvent.kind == host::EventKind::kRequest && pEvent.subject == "stop loop")
        stopped.push_back(host::Describe(pEvent));
    });
    EXPECT_EQ(copy->Game().Audio().LoopVolume(), scene.Game().Audio().LoopVolume());
    if (inCloseUp) copy->Execute("click Sc3_Bg_Table 0");
    copy->Execute("click Sc3_Bg_HiddenChamber 0");
    EXPECT_THAT(stopped, ElementsAre("stop loop (QvSFX_s0_sc3_motor_running)"));
    EXPECT_THAT(copy->Game().Audio().Loops(), IsEmpty());
  }
}

// The rest of what the engine holds beside a save: an effect that plays out, the ambience and a hidden bar.
TEST(LoadedCopy, HasTheEffectsAmbienceAndBarOfTheRunningGame) {
  Scene scene(R"(object = [{name = "lamp", behaviour = "probe"}, {name = "mug", behaviour = "item", type = "Key"}]
                 effects = {glow = 30})",
              WithProps());
  scene.Call("lamp", [](LevelObject& pObj) {
    pObj.Effect().Start("glow");
    pObj.Audio().StartAmbience("wind", 5);
    pObj.Bar().Hide();
  });
  scene.Wait(10);
  const auto copy = scene.Console().LoadedCopy(scene.Console().Snapshot(), {});
  EXPECT_EQ(copy->Game().Audio().Ambience(), "wind");
  EXPECT_EQ(copy->Stage().WhyOutOfReach(*copy->Stage().Objects().Find("mug"), 0),
            std::string_view("the bar is hidden"));

  LevelObject& lamp = *copy->Stage().FindObject("lamp");
  for (const int ticks : {19, 1}) {
    scene.Wait(ticks);
    for (int tick = 0; tick < ticks; ++tick) copy->Player().Wait();
    EXPECT_EQ(lamp.Effect().IsRunning(), scene.Object("lamp").Effect().IsRunning()) << ticks;
  }
  EXPECT_FALSE(lamp.Effect().IsRunning());
}

}  // namespace
}  // namespace qv
