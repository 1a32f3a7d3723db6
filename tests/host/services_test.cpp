// Sound, hints, exit markers and the bar.

#include "tests/support/props.h"

namespace qv {
namespace {

// The scenes on this room are not built with .whole, so hints and exits may name objects, levels
// and polygons that it lacks, such as the ghost and polygon 7 below.
constexpr std::string_view kRoom = R"(object = [{name = "door", behaviour = "probe"}])";

// The timer counts ticks from the end of the sound, not from PlayTrack: after kTrackLength + 7
// ticks it reads 7.
TEST(Music, IsSilentOnlyOnceItsTrackHasEnded) {
  Scene scene(kRoom, WithProps());
  AudioPlayer& audio = scene.Game().Audio();
  audio.PlayTrack("Theme");
  scene.Wait(host::SilentAudio::kTrackLength + 7);
  EXPECT_EQ(audio.MusicSilenceTimer(), 7);

  // A looping track does not run out, so two whole lengths add no silence. The count starts only
  // at ClearMusic, and the 7 from the first track is gone: three ticks later it reads 3.
  audio.PlayTrack("Theme", {.loop = true});
  scene.Wait(2 * host::SilentAudio::kTrackLength);
  audio.ClearMusic(-1);
  scene.Wait(3);
  EXPECT_EQ(audio.MusicSilenceTimer(), 3);
}

TEST(Hints, HaveOneEntryPerIdAndCanComeBack) {
  Scene scene(kRoom, WithProps());
  host::HintList& hints = scene.Stage().Hints();
  // Retiring an id that has no entry leaves nothing behind that would keep the same id from being
  // added next.
  hints.Retire("A");
  hints.Add({"A", 1, {"door", 0}, {"key", 2}});
  hints.Add({"B", 1});
  // A second Add of an id overwrites its entry in place and as a whole: A stays ahead of B, takes
  // level 2 and the ghost, and loses the key it pointed at before.
  hints.Add({"A", 2, {"ghost", 1}});
  EXPECT_THAT(hints.entries, ElementsAre(host::StoredHint{"A", 2, {"ghost", 1}}, host::StoredHint{"B", 1}));

  // Retiring gives up the place in the list, so the A added afterwards stands behind B, unlike the
  // overwritten one above.
  hints.Retire("A");
  hints.Add({"A", 3});
  EXPECT_THAT(scene.Hints(), ElementsAre("B", "A"));
}

TEST(ExitMarkers, AreRemovedByDestinationAndHiddenFromAnyLevel) {
  Scene scene(kRoom, WithProps());
  ExitMarkers& exits = scene.Stage().Exits();
  exits.Add(scene.Object("door"), {1, "UP", "up", 0});
  exits.Add(scene.Object("door"), {2, "DOWN", "down", 7});
  // Both the level and the name must match for a marker to go. UP leads to level 1, so asking for
  // UP to level 2 removes nothing, while the next call finds DOWN.
  exits.Remove(2, "UP");
  exits.Remove(2, "DOWN");
  EXPECT_THAT(scene.Exits(), ElementsAre("UP"));

  // The marker stands on level 0 but is hidden from level 1, and it must still be hidden on the
  // way back.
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

// With .whole set, Add checks a hint against the stage and throws FailedInvariant before the list
// changes.
TEST(Hints, MustPointAtLevelsAndPolygonsOfTheStage) {
  Scene scene(kWholeStage, WithProps({.whole = true}));
  host::HintList& hints = scene.Stage().Hints();
  // The key is placed nowhere; that the stage can spawn it is enough. The door's polygon 1 is the
  // last of its two.
  hints.Add({"A", 1, {"door", 1}, {"key", 0}});
  // An empty object name points at nothing and passes the check.
  hints.Add({"B", 0, {"", 0}});
  // Polygons count from 0, so the highest valid number is one less than the count in the message.
  // Two halls share a name, with one and three polygons, and the larger count holds: 3 is the
  // first number refused.
  const std::pair<Hint, std::string_view> kFaults[] = {
      {{"C", 2}, "the hint C is for level 2, which stage 0 lacks"},
      {{"C", 0, {"dor", 0}}, "the hint C points at \"dor\", which the stage neither places nor can spawn"},
      {{"C", 0, {"door", 0}, {"key", 1}}, "the hint C points at polygon 1 of key, which has 1"},
      {{"C", 0, {"door", -1}}, "the hint C points at polygon -1 of door, which has 2"},
      {{"C", 0, {"hall", 3}}, "the hint C points at polygon 3 of hall, which has 3"},
  };
  for (const auto& [hint, message] : kFaults) {
    // ThrowsMessage calls its argument without parameters, hence the lambda. The binding is
    // captured through an initialiser, since not every compiler takes a structured binding as a
    // plain capture.
    const auto add = [&hints, &hint = hint] { hints.Add(hint); };
    EXPECT_THAT(add, testing::ThrowsMessage<FailedInvariant>(message));
  }
  // The five refused hints have left no entry, and A and B stand as they were added.
  EXPECT_THAT(scene.Hints(), ElementsAre("A", "B"));
}

TEST(ExitMarkers, MustLeadToALevelOfTheStageAndStandOnAPolygonOfTheirObject) {
  Scene scene(kWholeStage, WithProps({.whole = true}));
  ExitMarkers& exits = scene.Stage().Exits();
  // Directions are compared without regard to case, so "Up" passes where "downwards" below does
  // not. Polygon 1 is the last one of the door.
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
  // A refused marker is not kept, although its object exists and only one of its fields is wrong
  // in each case.
  EXPECT_THAT(scene.Exits(), ElementsAre("UP"));
}

// Keys that the objects write for the hint system, which reads them as docs/engine.md says.
constexpr std::string_view kHintedRoom = R"(
object = [
  {name = "door", behaviour = "probe", data = {KeyObject = "gem", KeyObject1 = "key", KeyObject2 = "rod"}},
  {name = "chest", behaviour = "probe", data = {SpawnObject = "gem"}},
  {name = "drawer", behaviour = "probe"},
  {name = "wall", behaviour = "probe", data = {KeyObject20 = "key", KeyObject20HintShown = true}},
  {name = "well", behaviour = "probe", level = 1, data = {KeyObject7 = "key"}},
]
spawn = [
  {name = "key", behaviour = "item", type = "Key"},
  {name = "gem", behaviour = "item", type = "Key", data = {SpawnObject = "spark", KeyObject1 = "key"}},
])";

// Gives the due steps as readable text in the order in which the hint list yields them, so that
// the tests can compare order as well as content. They are worked out anew at each call from the
// objects and the bar.
std::vector<std::string> Due(const Scene& pScene) {
  std::vector<std::string> steps;
  for (const host::DueStep& step : pScene.Stage().Hints().Due(pScene.Stage().Objects(), pScene.Stage().Bar())) {
    const std::string& object = step.object->obj.name;
    // The item to take is printed with quotes, because it can be empty: an object may say that it
    // has content without naming it, which reads as take "".
    steps.push_back(step.kind == host::DueStep::kUse ? fmt::format("use {} on {}", step.item, object)
                                                     : fmt::format("take {:?} from {}", step.item, object));
  }
  return steps;
}

// The wall stays out of every list, because its KeyObject20HintShown is already true at the start.
// The door's rod is not listed either, since the bar never holds one.
TEST(Hints, AreDueAsTheObjectsTellWhileTheBarHoldsWhatIsToBeUsed) {
  Scene scene(kHintedRoom, WithProps());
  // What a scene object names as its content is to be taken until it says otherwise; nothing else is due yet.
  EXPECT_THAT(Due(scene), ElementsAre("take \"gem\" from chest"));

  // A use is due once the bar holds its object, on objects of any level in play, until the object marks it.
  scene.GoTo(1);
  scene.GoTo(0);
  scene.Give("key");
  EXPECT_THAT(Due(scene), ElementsAre("use key on door", "take \"gem\" from chest", "use key on well"));
  // The mark belongs to one key: KeyObject1HintShown ends the use of the key on the door, but the
  // gem under KeyObject can still become due there.
  scene.Call("door", [](LevelObject& pObj) { pObj.data.Set("KeyObject1HintShown", true); });
  // The drawer names no content, and was not due while it had no HintAlreadyShown. Setting that to
  // false is enough to make it due, with an empty item; true on the chest ends its step.
  scene.Call("drawer", [](LevelObject& pObj) { pObj.data.Set("HintAlreadyShown", false); });
  scene.Call("chest", [](LevelObject& pObj) { pObj.data.Set("HintAlreadyShown", true); });
  EXPECT_THAT(Due(scene), ElementsAre("take \"\" from drawer", "use key on well"));

  // A carried object can be used on another, but what it names is no content to take.
  scene.Give("gem");
  // The gem brings two uses, itself on the door and the key on it through its KeyObject1. Its
  // SpawnObject "spark" gives no step, because the gem is carried.
  EXPECT_THAT(Due(scene), ElementsAre("use gem on door", "take \"\" from drawer", "use key on well", "use key on gem"));
  scene.Call("door", [](LevelObject& pObj) { pObj.data.Set("KeyObjectHintShown", true); });
  // An object that is done no longer counts as held, so the key's uses on the well and the gem end
  // together without a mark on either.
  scene.Call("key", [](LevelObject& pObj) { pObj.done = true; });
  EXPECT_THAT(Due(scene), ElementsAre("take \"\" from drawer"));
}

// Every key under which an object names what is used on it, or what it gives, and the boolean of each.
TEST(Hints, AreReadUnderEachKeyOfAUseAndOfAContent) {
  std::string objects;
  std::vector<std::string> due;
  // Number 0 stands for the key without a number: KeyObject, KeyObject1 and so on up to
  // KeyObject20.
  const auto numbered = [](std::string_view pKey, int pNumber) {
    return pNumber == 0 ? std::string(pKey) : fmt::format("{}{}", pKey, pNumber);
  };
  for (int number = 0; number <= 20; ++number) {
    // Doubled braces come out of the format as single ones. Each object gets one key only, so a
    // key that is not read shows up as one missing step.
    objects += fmt::format(R"({{name = "lock{}", behaviour = "probe", data = {{{} = "key"}}}},)", number,
                           numbered("KeyObject", number));
    due.push_back(fmt::format("use key on lock{}", number));
  }
  for (int number = 0; number <= 6; ++number) {
    objects += fmt::format(R"({{name = "chest{}", behaviour = "probe", data = {{{} = "gem"}}}},)", number,
                           numbered("SpawnObject", number));
    due.push_back(fmt::format("take \"gem\" from chest{}", number));
  }
  Scene scene(fmt::format(R"(object = [{}]
                             spawn = [{{name = "key", behaviour = "item", type = "Key"}}])",
                          objects),
              WithProps());
  scene.Give("key");
  // Order counts here: the steps must come in the order in which the objects are listed, locks
  // before chests.
  EXPECT_THAT(Due(scene), testing::ElementsAreArray(due));

  for (int number = 0; number <= 20; ++number) {
    scene.Call(fmt::format("lock{}", number), [&](LevelObject& pObj) {
      // Each use has its own boolean, named after its key, as KeyObject7HintShown is for
      // KeyObject7. The seven content keys below share the single HintAlreadyShown.
      pObj.data.Set(fmt::format("{}HintShown", numbered("KeyObject", number)), true);
    });
  }
  for (int number = 0; number <= 6; ++number) {
    scene.Call(fmt::format("chest{}", number), [](LevelObject& pObj) { pObj.data.Set("HintAlreadyShown", true); });
  }
  EXPECT_THAT(Due(scene), IsEmpty());
}

TEST(Bar, IsOpenWhileItIsShownAndOnceThePlayerHasOpenedIt) {
  Scene scene(kRoom, WithProps());
  // Shown for 10 ticks, the bar is still open after 9 and shut after the tenth. Opened by the
  // player it has no such limit and is still open 100 ticks later.
  scene.Stage().Bar().ShowFor(10, true);
  scene.Play("wait 9\nexpect bar open\nwait 1\nexpect not bar open\nopen bar\nwait 100\nexpect bar open");
}

}  // namespace
}  // namespace qv
