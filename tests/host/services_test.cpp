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

TEST(Bar, IsOpenWhileItIsShownAndOnceThePlayerHasOpenedIt) {
  Scene scene(kRoom, WithProps());
  scene.Stage().Bar().ShowFor(10, true);
  scene.Play("wait 9\nexpect bar open\nwait 1\nexpect not bar open\nopen bar\nwait 100\nexpect bar open");
}

}  // namespace
}  // namespace qv
