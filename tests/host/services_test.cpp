// Sound, hints, exit markers and the bar.

#include "tests/support/props.h"

namespace qv {
namespace {

constexpr std::string_view kRoom = R"(object = [{name = "door", behaviour = "probe"}])";

TEST(Music, IsSilentOnlyOnceItsTrackHasEnded) {
  Scene scene(kRoom, WithProps());
  AudioPlayer& audio = scene.Game().Audio();
  audio.PlayTrack("Theme");
  scene.Wait(host::SilentAudio::kTrackLength + 7);
  EXPECT_EQ(audio.MusicSilenceTimer(), 7);

  audio.PlayTrack("Theme", {.loop = true});
  scene.Wait(2 * host::SilentAudio::kTrackLength);
  audio.ClearMusic(-1);
  scene.Wait(3);
  EXPECT_EQ(audio.MusicSilenceTimer(), 3);
}

TEST(Hints, HaveOneEntryPerIdAndCanComeBack) {
  Scene scene(kRoom, WithProps());
  host::HintList& hints = scene.Stage().Hints();
  hints.Retire("A");
  hints.Add({"A", 1, {"door", 0}, {"key", 2}});
  hints.Add({"B", 1});
  hints.Add({"A", 2, {"ghost", 1}});
  EXPECT_THAT(hints.entries, ElementsAre(host::StoredHint{"A", 2, {"ghost", 1}}, host::StoredHint{"B", 1}));

  hints.Retire("A");
  hints.Add({"A", 3});
  EXPECT_THAT(scene.Hints(), ElementsAre("B", "A"));
}

TEST(ExitMarkers, AreRemovedByDestinationAndHiddenFromAnyLevel) {
  Scene scene(kRoom, WithProps());
  ExitMarkers& exits = scene.Stage().Exits();
  exits.Add(scene.Object("door"), {1, "UP", "up", 0});
  exits.Add(scene.Object("door"), {2, "DOWN", "down", 7});
  exits.Remove(2, "UP");
  exits.Remove(2, "DOWN");
  EXPECT_THAT(scene.Exits(), ElementsAre("UP"));

  scene.GoTo(1);
  exits.SetDisplayState("UP", "invisible");
  scene.GoTo(0);
  EXPECT_THAT(scene.Exits(), IsEmpty());
}

// A stage whose levels and objects the host checks: levels 0 and 1, a door of two polygons, two halls of one and three,
// and a key to spawn.
constexpr std::string_view kWholeStage = R"(
object = [
  {name = "door", behaviour = "probe", polygons = 2},
  {name = "hall", behaviour = "probe", level = 1},
  {name = "hall", behaviour = "probe", level = 1, polygons = 3},
]
spawn = [{name = "key", behaviour = "item", type = "Key"}])";

TEST(Hints, MustPointAtLevelsAndPolygonsOfTheStage) {
  Scene scene(kWholeStage, WithProps({.whole = true}));
  host::HintList& hints = scene.Stage().Hints();
  hints.Add({"A", 1, {"door", 1}, {"key", 0}});
  hints.Add({"B", 0, {"", 0}});
  const std::pair<Hint, std::string_view> kFaults[] = {
      {{"C", 2}, "the hint C is for level 2, which stage 0 lacks"},
      {{"C", 0, {"dor", 0}}, "the hint C points at \"dor\", which the stage neither places nor can spawn"},
      {{"C", 0, {"door", 0}, {"key", 1}}, "the hint C points at polygon 1 of key, which has 1"},
      {{"C", 0, {"door", -1}}, "the hint C points at polygon -1 of door, which has 2"},
      {{"C", 0, {"hall", 3}}, "the hint C points at polygon 3 of hall, which has 3"},
  };
  for (const auto& [hint, message] : kFaults) {
    const auto add = [&hints, &hint = hint] { hints.Add(hint); };
    EXPECT_THAT(add, testing::ThrowsMessage<FailedInvariant>(message));
  }
  EXPECT_THAT(scene.Hints(), ElementsAre("A", "B"));
}

TEST(ExitMarkers, MustLeadToALevelOfTheStageAndStandOnAPolygonOfTheirObject) {
  Scene scene(kWholeStage, WithProps({.whole = true}));
  ExitMarkers& exits = scene.Stage().Exits();
  exits.Add(scene.Object("door"), {1, "UP", "Up", 1});
  const std::pair<ExitMarker, std::string_view> kFaults[] = {
      {{2, "DOWN", "down", 0}, "the exit DOWN leads to level 2, which stage 0 lacks"},
      {{1, "DOWN", "downwards", 0}, "the exit DOWN points \"downwards\", which is no direction"},
      {{1, "DOWN", "down", 2}, "the exit DOWN stands on polygon 2 of door, which has 2"},
  };
  for (const auto& [marker, message] : kFaults) {
    const auto add = [&exits, &scene, &marker = marker] { exits.Add(scene.Object("door"), marker); };
    EXPECT_THAT(add, testing::ThrowsMessage<FailedInvariant>(message));
  }
  EXPECT_THAT(scene.Exits(), ElementsAre("UP"));
}

TEST(Bar, IsOpenWhileItIsShownAndOnceThePlayerHasOpenedIt) {
  Scene scene(kRoom, WithProps());
  scene.Stage().Bar().ShowFor(10, true);
  scene.Play("wait 9\nexpect bar open\nwait 1\nexpect not bar open\nopen bar\nwait 100\nexpect bar open");
}

}  // namespace
}  // namespace qv
