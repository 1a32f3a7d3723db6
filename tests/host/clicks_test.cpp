// The pointer, and where a click goes.

#include "tests/support/props.h"

namespace qv {
namespace {

// The fog and the veil, which takes its keys from the fog, lie over polygon 1 of the wall and
// leave polygon 0 bare; polygon 2 is off. The greater depth is offered a click first: the fog at
// 9, then the veil at 5.
constexpr std::string_view kRoom = R"(
object = [
  {name = "key", behaviour = "item", type = "Key"},
  {name = "wall", behaviour = "probe", polygons = 3, off = [2], opacity = 0},
  {name = "fog", behaviour = "probe", depth = 9, covers = ["wall 1"], data = {Passes = true}},
  {name = "veil", like = "fog", depth = 5},
])";

TEST(Click, GoesDownThroughWhatCoversItsPolygonUntilItIsTaken) {
  Scene scene(kRoom, WithProps());
  scene.ClearEvents();
  // Both covers pass the click on, so it ends at the wall, which has no Passes and takes it, and
  // Click returns true.
  EXPECT_TRUE(scene.Click("wall", 1));
  EXPECT_THAT(scene.LogLines(), ElementsAre("fog OnClick 0", "veil OnClick 0", "wall OnClick 1"));

  scene.ClearEvents();
  scene.Click("wall", 0);
  // Here the veil is what is clicked, and the fog lies over the wall but not over the veil, so the
  // fog is not asked. The click then goes on down to wall 1.
  scene.Click("veil");
  EXPECT_THAT(scene.LogLines(), ElementsAre("wall OnClick 0", "veil OnClick 0", "wall OnClick 1"));

  scene.ClearEvents();
  // A cover whose polygon is off is left out, and one that does not pass ends the click, so the
  // wall hears nothing.
  scene.Object("fog").polygons.Disable(0);
  scene.Object("veil").data.Set("Passes", false);
  scene.Click("wall", 1);
  EXPECT_THAT(scene.LogLines(), ElementsAre("veil OnClick 0"));
}

// Each lies over what a later one lies over, or over polygons of its own; all let every click pass.
constexpr std::string_view kLayers = R"(
object = [
  {name = "veil", behaviour = "probe", polygons = 2, covers = {0 = ["top"], 1 = ["base 1"]}, data = {Passes = true}},
  {name = "base", behaviour = "probe", polygons = 2, data = {Passes = true}},
  {name = "top", behaviour = "probe", polygons = 2, covers = {1 = ["mid"]}, data = {Passes = true}},
  {name = "mid", behaviour = "probe", covers = ["base 1"], data = {Passes = true}},
  {name = "ray1", behaviour = "probe", depth = 1, covers = ["base"], data = {Passes = true}},
  {name = "ray2", like = "ray1", depth = 0},
  {name = "cloth", behaviour = "probe", covers = ["ray2", "ray1"], data = {Passes = true}},
])";

// Above, the first object that lies over any layer found so far comes next, with its first polygon that does, and of
// equal depths the one found last is offered first. Beneath, each layer leads to the first object that it lies over.
TEST(Click, GoesThroughCoversOfCoversInTheOrderFoundAndOnDownWhatEachLiesOver) {
  Scene scene(kLayers, WithProps());
  const auto offers = [&](const char* pObject, int pPolygon) {
    scene.ClearEvents();
    scene.Click(pObject, pPolygon);
    return scene.LogLines();
  };
  // The search runs through the objects in their order in the stage, again after each find. Over
  // base 1 it finds veil 1, then mid, then top 1 (which lies over mid), then ray1, ray2 and cloth.
  // Taken from the last find back, that is cloth, ray2, ray1, top, mid, veil, but ray1 has depth 1
  // and the others 0, so it moves to the front.
  EXPECT_THAT(offers("base", 1), ElementsAre("ray1 OnClick 0", "cloth OnClick 0", "ray2 OnClick 0", "top OnClick 1",
                                             "mid OnClick 0", "veil OnClick 1", "base OnClick 1"));
  // Polygon 0 is covered only by the two rays, which lie over the whole of base, and by the cloth
  // over them.
  EXPECT_THAT(offers("base", 0), ElementsAre("ray1 OnClick 0", "cloth OnClick 0", "ray2 OnClick 0", "base OnClick 0"));
  // The way up finds top 1 over mid, then veil 0 over top. The way down leads from mid to base 1,
  // and the rays that lie over base are not asked.
  EXPECT_THAT(offers("mid", 0), ElementsAre("veil OnClick 0", "top OnClick 1", "mid OnClick 0", "base OnClick 1"));
  // The cloth names ray2 first, yet the way down takes ray1, which stands earlier among the
  // objects, and then the first polygon of base that is on.
  EXPECT_THAT(offers("cloth", 0), ElementsAre("cloth OnClick 0", "ray1 OnClick 0", "base OnClick 0"));
  scene.Object("base").polygons.Disable(0);
  EXPECT_THAT(offers("cloth", 0), ElementsAre("cloth OnClick 0", "ray1 OnClick 0", "base OnClick 1"));
}

TEST(Click, ThatNobodyTakesLeavesTheObjectHeldAndOneThatReleasesItGoesNoFurther) {
  Scene scene(kRoom, WithProps());
  scene.Object("wall").data.Set("Passes", true);
  // Fog, veil and wall all pass, so nobody takes the click: Use returns false and the key stays on
  // the pointer.
  EXPECT_FALSE(scene.Use("key", "wall", 1));
  EXPECT_EQ(scene.Held(), "key");

  scene.ClearEvents();
  // The fog still passes clicks, but the key is no longer held after its handler has run, so the
  // veil and the wall are not asked.
  scene.Object("fog").data.Set("Release", true);
  scene.Use("key", "wall", 1);
  EXPECT_THAT(scene.LogLines(), ElementsAre("fog OnClick 0 with key", "key OnUnMoused"));
}

TEST(Click, ReachesNoPolygonThatIsOffAndNothingInAHiddenBar) {
  Scene scene(kRoom, WithProps());
  EXPECT_THAT(scene.Refusal("click wall 2"), HasSubstr("off"));
  // Three polygons are numbered 0 to 2, so 3 does not exist, whereas 2 exists and is off. The two
  // refusals tell these cases apart.
  EXPECT_THAT(scene.Refusal("click wall 3"), HasSubstr("no such polygon"));
  scene.Stage().Bar().Hide();
  EXPECT_THAT(scene.Refusal("click key"), HasSubstr("hidden"));
}

TEST(Pointer, ATickPassesBetweenTwoActionsAlsoWithinAUse) {
  Scene scene(kRoom, WithProps());
  scene.Click("wall");
  scene.Use("key", "wall");
  // There are three actions: the click, taking up the key, and the click with it. Between them lie
  // two gaps of one tick.
  EXPECT_EQ(scene.Stage().Ticks(), 2);
}

TEST(Pointer, IsFreedWithTheSlotWhenItsObjectIsDone) {
  Scene scene(kRoom, WithProps());
  scene.Hold("key");
  // The held object is ended from within a call on another object. Pointer, slot and object must
  // go together, and LetGo must then cope with holding nothing.
  scene.Call("wall", [](LevelObject& pObj) { pObj.Stage().HeldObject()->done = true; });
  EXPECT_EQ(scene.Held(), "");
  EXPECT_THAT(scene.Bar(), IsEmpty());
  EXPECT_FALSE(scene.Has("key"));
  scene.LetGo();
}

TEST(Pointer, StaysWhereItHoversUntilItMovesOrTheLevelIsLeft) {
  Scene scene(kRoom, WithProps());
  const auto isOver = [&](const char* pName) { return scene.Stage().IsPointerOver(scene.Object(pName)); };
  scene.Play("hover wall 1\nwait 5");
  // The fog has the greatest depth over polygon 1, so the pointer is over the fog although the
  // wall was named.
  EXPECT_TRUE(isOver("fog"));
  scene.Play("hover wall 0");
  EXPECT_TRUE(isOver("wall"));
  scene.GoTo(1);
  EXPECT_FALSE(isOver("wall"));
}

constexpr std::string_view kDoors = R"(
object = [
  {name = "door", behaviour = "gen_door_already_open", polygons = 2, data = {CursorId = "CURSOR_UP", ShowSparkles = true}},
  {name = "arch", behaviour = "gen_door_already_open", data = {CursorId = "CURSOR_UP"}},
])";

TEST(Pointer, ShowsTheCursorAndSparkleOfWhereItRestsAndTellsEachChange) {
  Scene scene(kDoors);
  scene.Play("hover door\nexpect cursor CURSOR_UP and sparkle and sparkle QV_PSYS_UNDYING_SPARKLE\nwait 5");
  EXPECT_THAT(scene.Pointer(), ElementsAre("cursor CURSOR_UP", "sparkle QV_PSYS_UNDYING_SPARKLE"));

  scene.ClearEvents();
  scene.Play("hover arch\nexpect cursor CURSOR_UP and not sparkle");
  // Door and arch have the same cursor, so only the loss of the sparkle is told.
  EXPECT_THAT(scene.Pointer(), ElementsAre("no sparkle"));

  // Where it rests on nothing, it shows nothing of an object's, and coming back shows both anew.
  scene.ClearEvents();
  scene.Play("hover door 1");
  // The pointer has not moved, but the next tick finds no polygon under it that is on. This loss
  // is not told, and neither is the last hover off the door: the list below holds only the arrival
  // from the arch, whose cursor was the same, and the return.
  scene.Object("door").polygons.Disable(1);
  scene.Wait(1);
  EXPECT_EQ(scene.Refusal("expect cursor CURSOR_UP"), "not so (cursor: none)");
  EXPECT_EQ(scene.Refusal("expect sparkle"), "not so (sparkle: none)");
  scene.Object("door").polygons.Enable(1);
  scene.Play("wait 1\nhover\nexpect not sparkle and not cursor CURSOR_UP");
  EXPECT_THAT(scene.Pointer(),
              ElementsAre("sparkle QV_PSYS_UNDYING_SPARKLE", "cursor CURSOR_UP", "sparkle QV_PSYS_UNDYING_SPARKLE"));
  EXPECT_THAT(scene.Refusal("expect cursor CURSOR_GARB"), HasSubstr("there is no cursor"));
}

TEST(Pointer, ShowsWhatComesOnTopWhereItRestsAndWhatLiesBeneathWhenThatGoes) {
  Scene scene(R"(object = [
    {name = "door", behaviour = "gen_door_already_open", data = {CursorId = "CURSOR_UP"}},
    {name = "lens", behaviour = "gen_door_already_open", off = [0], covers = ["door"], data = {CursorId = "CURSOR_ZOOM"}},
  ])");
  const auto isOver = [&](const char* pName) { return scene.Stage().IsPointerOver(scene.Object(pName)); };
  scene.Play("hover door");
  scene.ClearEvents();
  // The pointer stays where it is; the tick that follows looks again and finds the lens on top.
  scene.Object("lens").polygons.Enable(0);
  scene.Play("wait 1\nexpect cursor CURSOR_ZOOM");
  EXPECT_TRUE(isOver("lens"));
  scene.Object("lens").polygons.Disable(0);
  scene.Play("wait 1\nexpect cursor CURSOR_UP");
  scene.Object("lens").polygons.Enable(0);
  scene.Wait(1);
  scene.Object("lens").done = true;
  scene.Play("wait 1\nexpect cursor CURSOR_UP");
  EXPECT_TRUE(isOver("door"));
  // The one that goes leaves the pointer on nothing until it looks again, and so both are told anew.
  EXPECT_THAT(scene.Pointer(), ElementsAre("cursor CURSOR_ZOOM", "cursor CURSOR_UP", "cursor CURSOR_ZOOM",
                                           "cursor CURSOR_UP", "no sparkle"));
}

// A save can put the pointer on any polygon number, and what covers that number still lies over it.
TEST(Pointer, FromASaveFindsWhatCoversAPolygonBeyondTheMost) {
  Scene scene(R"(object = [
    {name = "wall", behaviour = "probe"},
    {name = "fog", behaviour = "probe", covers = ["wall 300"], data = {Passes = true}},
  ])",
              WithProps());
  host::SavedGame saved = host::Decode(scene.Game().Save());
  // Stage data gives an object 256 polygons at most, so no polygon has the number 300. The fog's
  // cover entry uses the same number, and the tick after the load must still match the two.
  saved.pointer = {scene.Object("wall").id, 300};
  scene.Game().Load(Encode(saved));
  scene.Wait(1);
  EXPECT_TRUE(scene.Stage().IsPointerOver(scene.Object("fog")));
}

TEST(Pointer, ShowsNoCursorThatTheEngineLacksAndBlamesTheBehaviourOnce) {
  Scene scene(R"(object = [{name = "door", behaviour = "gen_door_already_open", data = {CursorId = "CURSOR_GARB"}}])");
  // The pointer rests on the door for three ticks, and still a single failure is expected.
  scene.Play("hover door\nwait 3");
  EXPECT_THAT(scene.TakeFailures(),
              ElementsAre("door (gen_door_already_open): the engine has no cursor \"CURSOR_GARB\""));
}

TEST(CloseButton, CanBeClickedOnceWhenItHasAppeared) {
  Scene scene(kRoom, WithProps());
  // The button cannot be clicked in the tick in which Appear is called; the bare wait lets one
  // pass. Closing calls NormalSize on the wall and takes the button away, so a second close is
  // refused for a different reason.
  scene.Object("wall").closeButton.Appear(30, 30);
  EXPECT_THAT(scene.Refusal("close wall"), HasSubstr("not appeared"));
  scene.Play("wait\nclose wall");
  EXPECT_THAT(scene.LogLines(), Contains("wall NormalSize"));
  EXPECT_THAT(scene.Refusal("close wall"), HasSubstr("no close button"));
}

}  // namespace
}  // namespace qv
