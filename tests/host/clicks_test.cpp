// The pointer, and where a click goes.

#include "tests/support/props.h"

namespace qv {
namespace {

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
  EXPECT_TRUE(scene.Click("wall", 1));
  EXPECT_THAT(scene.LogLines(), ElementsAre("fog OnClick 0", "veil OnClick 0", "wall OnClick 1"));

  scene.ClearEvents();
  scene.Click("wall", 0);
  scene.Click("veil");
  EXPECT_THAT(scene.LogLines(), ElementsAre("wall OnClick 0", "veil OnClick 0", "wall OnClick 1"));

  scene.ClearEvents();
  scene.Object("fog").polygons.Disable(0);
  scene.Object("veil").data.Set("Passes", false);
  scene.Click("wall", 1);
  EXPECT_THAT(scene.LogLines(), ElementsAre("veil OnClick 0"));
}

TEST(Click, ThatNobodyTakesLeavesTheObjectHeldAndOneThatReleasesItGoesNoFurther) {
  Scene scene(kRoom, WithProps());
  scene.Object("wall").data.Set("Passes", true);
  EXPECT_FALSE(scene.Use("key", "wall", 1));
  EXPECT_EQ(scene.Held(), "key");

  scene.ClearEvents();
  scene.Object("fog").data.Set("Release", true);
  scene.Use("key", "wall", 1);
  EXPECT_THAT(scene.LogLines(), ElementsAre("fog OnClick 0 with key", "key OnUnMoused"));
}

TEST(Click, ReachesNoPolygonThatIsOffAndNothingInAHiddenBar) {
  Scene scene(kRoom, WithProps());
  EXPECT_THAT(scene.Refusal("click wall 2"), HasSubstr("off"));
  EXPECT_THAT(scene.Refusal("click wall 3"), HasSubstr("no such polygon"));
  scene.Stage().Bar().Hide();
  EXPECT_THAT(scene.Refusal("click key"), HasSubstr("hidden"));
}

TEST(Pointer, ATickPassesBetweenTwoActionsAlsoWithinAUse) {
  Scene scene(kRoom, WithProps());
  scene.Click("wall");
  scene.Use("key", "wall");
  EXPECT_EQ(scene.Stage().Ticks(), 2);
}

TEST(Pointer, IsFreedWithTheSlotWhenItsObjectIsDone) {
  Scene scene(kRoom, WithProps());
  scene.Hold("key");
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
  EXPECT_TRUE(isOver("fog"));
  scene.Play("hover wall 0");
  EXPECT_TRUE(isOver("wall"));
  scene.GoTo(1);
  EXPECT_FALSE(isOver("wall"));
}

TEST(CloseButton, CanBeClickedOnceWhenItHasAppeared) {
  Scene scene(kRoom, WithProps());
  scene.Object("wall").closeButton.Appear(30, 30);
  EXPECT_THAT(scene.Refusal("close wall"), HasSubstr("not appeared"));
  scene.Play("wait\nclose wall");
  EXPECT_THAT(scene.LogLines(), Contains("wall NormalSize"));
  EXPECT_THAT(scene.Refusal("close wall"), HasSubstr("no close button"));
}

}  // namespace
}  // namespace qv
