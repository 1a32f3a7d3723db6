// Ticks, spawns, level switches and failed invariants.

#include "tests/support/props.h"

namespace qv {
namespace {

// Objects that name no level belong to level 0, where a scene starts. The Level data of door and
// back lead to each other's level, while key, of type Key, is carried along and so has callbacks
// in both. The entries under spawn are not live until a callback asks for them.
constexpr std::string_view kTwoRooms = R"(
object = [
  {name = "key", behaviour = "ticker", type = "Key"},
  {name = "door", behaviour = "ticker", data = {Level = 1}},
  {name = "back", behaviour = "ticker", level = 1, data = {Level = 0}},
  {name = "rug", behaviour = "probe", level = 1},
]
spawn = [
  {name = "gem", behaviour = "item", type = "Key"},
  {name = "dust", behaviour = "probe", position = [5, 6]},
]
effects = {puff = 3}
)";

TEST(Tick, UpdatesTheShownLevelAndThenWhatIsCarriedWhileOtherLevelsStandStill) {
  Scene scene(kTwoRooms, WithProps());
  // The fade needs 10 ticks and gets one before the door's level is left. It is still running 99
  // ticks later because the level left behind does not move on.
  scene.Object("door").opacity.Start(0, 255, 10);
  scene.ClearEvents();
  scene.Wait(1);
  EXPECT_THAT(scene.LogLines(), ElementsAre("door OnUpdate 0", "key OnUpdate 0"));

  scene.Click("door");
  scene.Wait(99);
  EXPECT_EQ(scene.Object("door").tickCounter, 1);
  EXPECT_TRUE(scene.Object("door").opacity.IsRunning());
  // The carried key has had 1 + 99 = 100 ticks where the door had one. The clock runs on across
  // the switch as well, with 2 seconds for those 100 ticks.
  EXPECT_EQ(scene.Object("key").tickCounter, 100);
  EXPECT_EQ(scene.Stage().ClockSeconds(), 2);
}

TEST(LevelSwitch, InitialisesOnlyAtTheFirstEntryAndTellsTheCarriedObjects) {
  Scene scene(kTwoRooms, WithProps());
  scene.ClearEvents();
  scene.Click("door");
  // What is left behind hears of the exit before the carried objects do. The new level is then
  // initialised as a whole before its first OnLevelLoad, and the carried key comes last, without a
  // second OnInit.
  EXPECT_THAT(scene.LogLines(), ElementsAre("door OnClick 0", "door OnLevelExit", "key OnLevelExit", "back OnInit",
                                            "rug OnInit", "back OnLevelLoad", "rug OnLevelLoad", "key OnLevelLoad"));
  scene.ClearEvents();
  scene.Click("back");
  EXPECT_THAT(scene.LogLines(), Contains("door OnLevelLoad"));
  EXPECT_THAT(scene.LogLines(), Not(Contains("door OnInit")));
}

TEST(LevelSwitch, ShowsTheBarClosesPanelsAndLosesEffectsButKeepsLoops) {
  Scene scene(kTwoRooms, WithProps());
  scene.Call("key", [](LevelObject& pObj) {
    pObj.Effect().Start("glow");
    pObj.Audio().StartLoop("hum");
    pObj.Bar().Hide();
    pObj.Stage().SetMenuButtonVisible(false);
    pObj.Panels().OpenDialog(pObj, "TALK", CloseButton::kHidden);
  });
  scene.GoTo(1);
  EXPECT_EQ(scene.Panel(), "");
  // The switch closes the dialog without completing it, so its owner gets no callback that a
  // choice of the player's would have led to.
  EXPECT_THAT(scene.LogLines(), Not(Contains("key OnDialogComplete")));
  EXPECT_FALSE(scene.Stage().Bar().hidden);
  EXPECT_TRUE(scene.Stage().IsMenuButtonVisible());
  // The effects table gives glow no length, so it is the switch that ended it and not the passing
  // of time.
  EXPECT_TRUE(scene.Object("key").Effect().HasFinished());
  EXPECT_THAT(scene.Loops(), ElementsAre("hum"));
}

TEST(LevelSwitch, ToAMissingLevelFailsAndLeavesThePlayerWhereTheyAre) {
  Scene scene(R"(object = [{name = "door", behaviour = "probe", data = {Level = 99}}])", WithProps());
  scene.Click("door");
  EXPECT_THAT(scene.TakeFailures(), ElementsAre(HasSubstr("no level 99")));
  EXPECT_EQ(scene.Level(), 0);
}

TEST(Spawn, IsServedInOrderAfterTheCallbackAndCountsAgainstTheRoomMeanwhile) {
  Scene scene(kTwoRooms, WithProps({.slots = 1}));
  scene.ClearEvents();
  scene.Call("door", [](LevelObject& pObj) {
    pObj.Stage().Spawn({"dust"});
    EXPECT_TRUE(pObj.Bar().HasRoom());
    pObj.Stage().Spawn({"gem", Vec2{1, 2}});
    // A gem that is asked for but not yet made already takes up the room, while dust, which is no
    // item, took none. The second gem below is still made, so a caller has to ask HasRoom itself
    // before it spawns.
    EXPECT_FALSE(pObj.Bar().HasRoom());
    pObj.Stage().Spawn({"nonesuch"});
    pObj.Stage().Spawn({"gem"});
    EXPECT_EQ(pObj.Stage().FindObject("dust"), nullptr);
  });
  // The unknown name was the third request but is logged first: it is reported before the waiting
  // spawns are served, and it does not stop the gem asked for after it.
  EXPECT_THAT(scene.LogLines(), ElementsAre(HasSubstr("nonesuch"), "dust OnInit", "gem OnInit", "gem OnInit"));
  EXPECT_EQ(scene.Object("dust").position.Current(), (Vec2{5, 6}));
  EXPECT_EQ(scene.Object("gem@1").position.Current(), (Vec2{1, 2}));

  scene.Click("door");
  // The dust stayed in level 0, where it was spawned, but the gems are carried and can be clicked
  // from level 1. An empty refusal means that the step was accepted.
  EXPECT_THAT(scene.Refusal("click dust"), HasSubstr("another level"));
  EXPECT_EQ(scene.Refusal("click gem@2"), "");
}

TEST(Spawn, MakesTheSpawnableObjectOfTheNameOrElseTheFirstPlacedOne) {
  Scene scene(R"(
object = [
  {name = "door", behaviour = "probe"},
  {name = "coin", behaviour = "probe", level = 1, position = [1, 1]},
  {name = "coin", behaviour = "probe", level = 1, position = [2, 2]},
  {name = "dust", behaviour = "probe", level = 1, position = [3, 3]},
]
spawn = [{name = "dust", behaviour = "probe", position = [4, 4]}])",
              WithProps());
  scene.Call("door", [](LevelObject& pObj) {
    // No spawn entry is named coin, so the first placed coin serves as the model, at 1, 1. The
    // name dust has both kinds, and there the spawn entry at 4, 4 wins.
    pObj.Stage().Spawn({"coin"});
    pObj.Stage().Spawn({"dust"});
  });
  EXPECT_EQ(scene.Object("coin").position.Current(), (Vec2{1, 1}));
  EXPECT_EQ(scene.Object("dust").position.Current(), (Vec2{4, 4}));
}

TEST(Done, DropsTheObjectAndKeepsItsNamesakesInTheOrderOfTheirComing) {
  Scene scene(R"(object = [{name = "lamp", behaviour = "probe"}, {name = "lamp", behaviour = "probe"},
                           {name = "lamp", behaviour = "probe"}, {name = "lamp", behaviour = "probe"},
                           {name = "lamp", behaviour = "probe"}])",
              WithProps());
  const auto ids = [&] {
    std::vector<int> named;
    for (const host::LiveObject* live : scene.Stage().Objects().Named("lamp")) named.push_back(live->obj.id);
    return named;
  };
  const std::vector<int> before = ids();
  ASSERT_EQ(before.size(), 5);
  const auto end = [&](std::initializer_list<int> pIndexes) {
    std::vector<LevelObject*> ending;
    // The lamps are all looked up before one is marked, so that the indexes, which start at 1,
    // refer to one and the same order.
    for (const int index : pIndexes) ending.push_back(&scene.Object(fmt::format("lamp@{}", index)));
    for (LevelObject* obj : ending) obj->done = true;
    scene.Wait(1);
  };
  // Twice, since a list of namesakes is gone through once in each refresh.
  end({1, 2});
  EXPECT_THAT(ids(), ElementsAre(before[2], before[3], before[4]));
  // The indexes now count the three lamps that remain: 1 and 3 are before[2] and before[4], so one
  // goes from either side of the lamp that is kept.
  end({1, 3});
  EXPECT_THAT(ids(), ElementsAre(before[3]));
}

TEST(Effect, RunsForItsLengthOrUntilItIsStopped) {
  Scene scene(kTwoRooms, WithProps());
  scene.Object("door").Effect().Start("puff");
  scene.Object("key").Effect().Start("glow");
  // With a length of 3, puff still shows after two ticks and has finished after the third.
  scene.Wait(2);
  EXPECT_EQ(scene.Effect("door"), "puff");
  scene.Wait(1);
  EXPECT_TRUE(scene.Object("door").Effect().HasFinished());
  scene.Wait();
  EXPECT_EQ(scene.Effect("key"), "glow");
}

TEST(FailedInvariant, EndsOnlyItsCallback) {
  Scene scene(R"(object = [{name = "trap", behaviour = "probe", data = {Spawn = "trap", Fail = true}}])", WithProps());
  scene.Click("trap");
  EXPECT_THAT(scene.TakeFailures(), ElementsAre("trap (probe): it was told to"));
  // The spawn requested by the failing callback is still served, and gives the second trap.
  EXPECT_TRUE(scene.Has("trap@2"));
}

}  // namespace
}  // namespace qv
