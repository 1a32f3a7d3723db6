#include "host/error.h"
#include "tests/support/props.h"

namespace qv {
namespace {

constexpr std::string_view kTwoRooms = R"(
object = [
  {name = "door", behaviour = "probe", polygons = 3, data = {Mixed = [true, 2, 0.5, "text"]}},
  {name = "key", behaviour = "item", type = "Key"},
  {name = "rug", behaviour = "probe", level = 1},
  {name = "unseen", behaviour = "probe", level = 2},
])";

TEST(Save, TellsEveryLiveObjectAndALoadEntersTheLevelWithoutInitialisingIt) {
  Scene scene(kTwoRooms, WithProps());
  scene.GoTo(1);
  scene.ClearEvents();
  scene.Reload();
  EXPECT_THAT(scene.LogLines(), ElementsAre("door OnSave", "key OnSave", "rug OnSave", "door OnLoad", "key OnLoad",
                                            "rug OnLoad", "rug OnLevelLoad", "key OnLevelLoad"));
  scene.GoTo(0);
  EXPECT_THAT(scene.LogLines(), Not(Contains("door OnInit")));
}

TEST(Save, HoldsTheObjectsAndTheStageButNoEffectsOrLoops) {
  Scene scene(kTwoRooms, WithProps());
  scene.Play("open bar\nhold key\nwait 100");
  LoopHandle loop = 0;
  scene.Call("door", [&](LevelObject& pObj) {
    pObj.state = -3;
    pObj.drawMode = DrawMode::kSimpleSpawner;
    pObj.polygons.Disable(1);
    pObj.opacity.Start(255, 0, 7.5);
    pObj.position.MoveDecelerating({10, 20}, 4);
    pObj.closeButton.Appear(0, 9);
    pObj.Stage().flags.Set("Lit", host::kLargestNumber);
    pObj.Stage().Exits().Add(pObj, {1, "UP", "up"});
    pObj.Stage().Zoom().SetEnabled(false);
    pObj.Hints().Add({"HINT", 0, {"door", 2}});
    pObj.Effect().Start("glow");
    pObj.Audio().StartAmbience("wind", 5);
    pObj.Audio().RampLoopVolume(10, 1);
    loop = pObj.Audio().StartLoop("hum");
  });
  const std::string bytes = scene.Game().Save();

  scene.Reload(StartUpKind::kSame);
  scene.Play("expect not effect door and not loop hum and not ambience");
  EXPECT_EQ(scene.Game().Audio().LoopVolume(), 100);

  scene.Reload(StartUpKind::kFresh);
  scene.Game().Load(bytes);
  scene.Play("expect state door -3 and held key and bar key and bar open and hint HINT and exit UP and flag Lit > 0");
  const LevelObject& door = scene.Object("door");
  EXPECT_THAT(scene.PolygonsOn("door"), ElementsAre(0, 2));
  EXPECT_EQ(door.drawMode, DrawMode::kSimpleSpawner);
  EXPECT_EQ(door.opacity.duration, 7.5);
  EXPECT_EQ(door.position.RemainingTicks(), 4);
  EXPECT_EQ(door.data.Float("Mixed"), 0.5);
  EXPECT_EQ(door.tickCounter, 101);
  EXPECT_TRUE(door.closeButton.shown);
  EXPECT_FALSE(scene.Stage().Zoom().enabled);
  EXPECT_EQ(scene.Stage().ClockSeconds(), 2);
  EXPECT_GT(scene.Game().Audio().StartLoop("hum"), loop);
}

TEST(Load, NeverMakesAnIdBeUsedAgain) {
  Scene scene(kTwoRooms, WithProps());
  const std::string bytes = scene.Game().Save();
  scene.GoTo(1);
  const int id = scene.Object("rug").id;
  scene.Game().Load(bytes);
  scene.GoTo(1);
  EXPECT_GT(scene.Object("rug").id, id);
}

TEST(Load, RefusesASaveThatIsCutShortOrChangedAnywhereAndLeavesTheGameAsItWas) {
  Scene scene(kTwoRooms, WithProps());
  const std::string bytes = scene.Game().Save();
  scene.GoTo(1);
  for (std::size_t place = 0; place < bytes.size(); ++place) {
    std::string changed = bytes;
    changed[place] ^= 0x40;
    EXPECT_THROW(scene.Game().Load(changed), host::Error) << place;
    EXPECT_THROW(scene.Game().Load(bytes.substr(0, place)), host::Error) << place;
  }
  EXPECT_EQ(scene.Level(), 1);
}

TEST(Load, RefusesAWholeSaveThatDoesNotFitTheData) {
  using host::SavedGame;
  Scene scene(kTwoRooms, WithProps());
  const SavedGame good = host::Decode(scene.Game().Save());
  void (*const kForgeries[])(SavedGame&) = {
      [](SavedGame& pGame) { pGame.stage = 5; },
      [](SavedGame& pGame) { pGame.level = 99; },
      [](SavedGame& pGame) { pGame.heldId = 99; },
      [](SavedGame& pGame) { pGame.lastObjectId = 0; },
      [](SavedGame& pGame) { pGame.slots[0].ownerId = -1; },
      [](SavedGame& pGame) { pGame.objects[0].source = 99; },
      [](SavedGame& pGame) { pGame.objects[0].fields.behaviourId = "item"; },
      [](SavedGame& pGame) { pGame.objects.push_back(pGame.objects[0]); },
  };
  scene.GoTo(1);
  for (const auto forge : kForgeries) {
    SavedGame forged = good;
    forge(forged);
    const std::string bytes = Encode(forged);
    EXPECT_THROW(scene.Game().Load(bytes), host::Error);
  }
  EXPECT_EQ(scene.Level(), 1);
}

// Both ways go through the same check. Without it, a behaviour's arithmetic on the number could overflow.
TEST(Save, HoldsNoNumberBeyondTheBound) {
  EXPECT_THROW(Encode(host::SavedGame{.ticks = host::kLargestNumber + 1}), host::Error);
  host::SavedGame game;
  game.flags.Set("Height", host::kLargestNumber + 1);
  EXPECT_THROW(Encode(game), host::Error);
}

}  // namespace
}  // namespace qv
