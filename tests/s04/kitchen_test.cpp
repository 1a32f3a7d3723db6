/*
 * Drives the kitchen, the objects carried from it and some later backgrounds of stage 4 through a
 * Scene. A test starts from a named step of the walkthrough, leaves the known path by a few
 * clicks, and compares cells, states, flags, effects and texts with what the player should get.
 * Waits are part of the checks: a result read straight after a click is the immediate one, while a
 * result read after a wait is the settled one. Several tests run once for casual mode and once
 * without it, since objects are taken away at different times.
 */
#include <string_view>

#include "tests/support/scene.h"

namespace qv {
namespace {

constexpr std::string_view kHammer = "sc07_inv_hammer";
constexpr std::string_view kCupboard = "sc09_scr_cupboard";
constexpr std::string_view kRoofCover = "sc09_scr_roof_cover";
constexpr std::string_view kGlassHolder = "sc09_scr_color_glass_holder";
constexpr std::string_view kCandle = "sc09_inv_candle";
constexpr std::string_view kLighter = "sc09_inv_lighter";

// The first blow leaves the hammer on the pointer but takes the cupboard's polygons away, so the
// wait has to pass before there is something to hit again. The polygon number 0 is the same for
// both blows.
void BreakCupboard(Scene& pScene) {
  pScene.Use(kHammer, kCupboard, 0);
  EXPECT_EQ(pScene.Held(), kHammer);
  EXPECT_THAT(pScene.PolygonsOn(kCupboard), IsEmpty());
  pScene.Wait();
  pScene.Use(kHammer, kCupboard, 0);
  pScene.Wait();
}

void LoosenRoofCover(Scene& pScene) {
  pScene.Use(kHammer, kRoofCover);
  pScene.Wait();
}

// Covers the four combinations of mode and order. The hammer must survive the first job in each of
// them; after the second it is gone if casual is true and kept otherwise.
TEST(Kitchen, CasualModeTakesTheHammerAwayAfterItsSecondJobInEitherOrder) {
  for (const bool casual : {false, true}) {
    for (const bool roofFirst : {false, true}) {
      // A new scene for each combination, because both jobs change the kitchen for good.
      Scene scene = Scene::Walkthrough(4, "Two blows open the cupboard", {.casual = casual});
      (roofFirst ? LoosenRoofCover : BreakCupboard)(scene);
      EXPECT_TRUE(scene.Has(kHammer));
      (roofFirst ? BreakCupboard : LoosenRoofCover)(scene);
      EXPECT_EQ(scene.Has(kHammer), !casual);
      scene.Play(R"(
        expect not held and not hint QV_S04_SC9_HINT4 and not hint QV_S04_SC9_HINT5
        expect data sc09_scr_cupboard HintAlreadyShown false and state sc09_scr_roof_cover 2)");
    }
  }
}

TEST(Kitchen, CupboardKeepsTheCookerWhileTheBarIsFull) {
  Scene scene = Scene::Walkthrough(4, "click sc09_scr_cupboard 1");
  // With no slots the cooker has nowhere to go, so the click must answer with a text and leave the
  // cupboard as it is, ready for the second attempt below.
  scene.SetSlots(0);
  scene.Click(kCupboard, 1);
  EXPECT_EQ(scene.LastInfo(), "QV_GEN_INFO_NO_SPAWN_SLOTS");
  EXPECT_FALSE(scene.Use(kHammer, kCupboard, 1));
  // The refused hammer is still on the pointer and must go before the cupboard can be clicked with
  // an empty hand.
  scene.LetGo();

  scene.SetSlots(20);
  scene.Click(kCupboard, 1);
  EXPECT_THAT(scene.Bar(), Contains("sc09_inv_solar_cooker"));
  EXPECT_THAT(scene.PolygonsOn(kCupboard), IsEmpty());
}

TEST(Kitchen, SunShinesInOnceTheCoverHasSlidAndAgainAtEveryEntry) {
  // The step named here is still to be done, so the test loosens the cover with the hammer and
  // then clicks it itself. After 20 ticks the slide is unfinished, and neither flag nor rays may
  // be there. The way out through the kitchen background and back through the door then checks
  // that entering the level starts the rays.
  Scene scene = Scene::Walkthrough(4, "click sc09_scr_roof_cover");
  EXPECT_TRUE(scene.Use(kHammer, kRoofCover));
  scene.Play(R"(
    expect not held and state sc09_scr_roof_cover 2
    click sc09_scr_roof_cover
    wait 20
    expect not flag RoofCoverOpen and not effect sc09_scr_rays
    wait
    click sc09_scr_bg_kitchen 0
    click sc05_scr_kitchen_door 2
    expect effect sc09_scr_rays s04_sc9_rays)");
}

// Cell 5 is the frame shut without glass, 0 open without it, 11 shut with it and 6 open with it.
// IndexOfState lags on the way in and not on the way out: it stays 1 until the frame with the
// glass has come to rest, but drops from 2 to 1 as soon as the opening click is made.
TEST(GlassHolder, LightIsYellowOnlyWhileTheFrameRestsShutWithTheGlass) {
  Scene scene = Scene::Walkthrough(4, "the polarised glass turns the light yellow");
  scene.Play(R"(
    click sc09_scr_color_glass_holder 0
    expect info QV_S04_SC9_GLASS_HOLDER and not flag HolderOpen
    wait
    expect cell sc09_scr_color_glass_holder 5 and flag IndexOfState 1
    click sc09_scr_color_glass_holder 1
    wait
    expect cell sc09_scr_color_glass_holder 0 and flag HolderOpen
    click sc09_scr_color_glass_holder 0
    wait
    use sc08_inv_polarised_glass on sc09_scr_color_glass_holder 1
    expect flag IndexOfState 1 and not hint QV_S04_SC9_HINT6
    wait
    expect cell sc09_scr_color_glass_holder 11 and flag IndexOfState 2
    click sc09_scr_color_glass_holder 1
    expect flag IndexOfState 1 and not flag HolderOpen
    wait
    expect cell sc09_scr_color_glass_holder 6 and flag HolderOpen)");

  // Forgets the text shown by the first click, so that the empty list below proves that shutting
  // the frame with the glass in it says nothing.
  scene.ClearEvents();
  scene.Click(kGlassHolder, 0);
  scene.Wait();
  EXPECT_EQ(scene.Flags().Int("IndexOfState"), 2);
  EXPECT_THAT(scene.Infos(), IsEmpty());
}

TEST(GlassHolder, SecondOneTakesAPlainGlassOnlyWhileTheFrameIsOpen) {
  Scene scene = Scene::Walkthrough(4, "The lighter lights the candle");
  // The frame is open at this point, so this refusal is for the empty hand. The script then shuts
  // the frame, which removes the polygon, and opens it again before it offers the glass.
  EXPECT_FALSE(scene.Click("sc09_scr_second_glass_holder"));
  EXPECT_THAT(scene.Samples(), Contains("QvSFX_gen_DoesNotWork"));
  scene.Play(R"(
    click sc09_scr_color_glass_holder 0
    wait
    expect not polygon sc09_scr_second_glass_holder 0
    click sc09_scr_color_glass_holder 1
    wait
    use sc07_inv_glass on sc09_scr_second_glass_holder
    wait
    expect not object sc07_inv_glass and state sc09_scr_second_glass_holder 2
    expect not polygon sc09_scr_second_glass_holder 0)");
}

// Of two glasses the player holds a piece of the stack, which is another object.
TEST(GlassHolder, SecondOneTakesAGlassOffAStackToo) {
  Scene scene = Scene::Walkthrough(4, "The lighter lights the candle");
  // Makes a stack of two out of the one glass. The stack must drop to 1 and the piece on the
  // pointer must disappear.
  scene.Object("sc07_inv_glass").data.Set("StackCount", 2);
  EXPECT_TRUE(scene.Use("sc07_inv_glass", "sc09_scr_second_glass_holder"));
  scene.Play(R"(
    wait
    expect state sc09_scr_second_glass_holder 2 and data sc07_inv_glass StackCount 1
    expect not object sc07_inv_glass_piece)");
}

TEST(Lighter, BurnsOnlyOnThePointer) {
  Scene scene = Scene::Walkthrough(4, "The lighter lights the candle");
  scene.Hold(kLighter);
  scene.Play("wait\nexpect cell sc09_inv_lighter 1 and effect sc09_inv_lighter s04_sc9_inv_lighter_fire");
  // No wait follows, so the flame has to go out in the same moment as the lighter leaves the
  // pointer.
  scene.LetGo();
  scene.Play("expect cell sc09_inv_lighter 0 and not effect sc09_inv_lighter");
}

TEST(Candle, FlameComesBackAfterAFlightALevelChangeAndALoad) {
  Scene scene = Scene::Walkthrough(4, "Two blows open the cupboard");
  // Waits first, because the flame is expected once the candle has come to rest, not during its
  // flight or straight after a change of level.
  const auto expectFlame = [&] {
    scene.Wait();
    EXPECT_EQ(scene.Effect(kCandle), "s04_sc9_inv_candle_fire");
  };
  scene.Hold(kCandle);
  scene.LetGo();
  expectFlame();
  scene.Click("sc09_scr_bg_kitchen", 0);
  expectFlame();
  scene.Reload();
  expectFlame();
}

TEST(Candle, StaysOutOfTheMirrorRoomInCasualModeOnly) {
  for (const bool casual : {false, true}) {
    Scene scene = Scene::Walkthrough(4, "The drilled key opens the vault door", {.casual = casual});
    // Makes sure that the candle was there to be taken, without which the check after the next
    // steps would prove nothing in casual mode.
    EXPECT_TRUE(scene.Has(kCandle));
    scene.PlayTo("the third mirror is missing");
    EXPECT_EQ(scene.Has(kCandle), !casual);
  }
}

TEST(CarriedCooker, RefusesASecondRepair) {
  Scene scene = Scene::Walkthrough(4, "One more blow frees the cover");
  // Supplies a second part by hand. The refusal must leave it on the pointer and the repaired
  // cooker at cell 1.
  scene.Give("sc02_inv_cooker_part");
  EXPECT_FALSE(scene.Use("sc02_inv_cooker_part", "sc09_inv_solar_cooker"));
  scene.Play("expect held sc02_inv_cooker_part and cell sc09_inv_solar_cooker 1");
}

// The first stay lasts 20 ticks and the second 24, together 44, yet no panel appears: the count
// starts anew at each entry. One more tick makes 25 in a row. After the panel has been closed, a
// further stay of 50 ticks must not bring it back.
TEST(Street, IntroductionWaitsForAStayOf25TicksAndShowsOnce) {
  Scene scene = Scene::Walkthrough(4, "");
  scene.Play(R"(
    expect flag StageCounter 15000
    wait 20
    click sc12_scr_bg_street 1
    click sc00_scr_bg_lawn 0
    wait 24
    expect not panel
    wait 1
    expect panel IntroOverlay
    close
    click sc12_scr_bg_street 0
    click sc13_scr_bg_neighbour_entrance 2
    wait 50
    expect level 12 and not panel)");
}

TEST(LaterBackgrounds, AnswerLooksAndHeldObjectsEachInItsOwnWay) {
  struct Case {
    int level;
    std::string_view object;
    int lookPolygon;
    // Shown for the look with an empty hand in all the rows, even where the click itself returns
    // false.
    std::string_view text;
    bool takesLook;
    bool refusesHeld;
    bool releasesHeld;  // and then takes the click
  };
  constexpr Case kCases[] = {
      {12, "sc12_scr_bg_street", 6, "QV_S04_SC12_BG", true, true, false},
      {9, "sc09_scr_bg_kitchen", 7, "QV_S04_SC9_BG6", true, true, false},
      {10, "sc10_scr_bg_keymaker", 3, "QV_S04_SC10_BG", false, false, true},
      {15, "sc14_scr_bg_cutting_zoom", 3, "QV_S04_SC15_BG", false, false, true},
      {11, "sc11_scr_bg_mirror_room", 2, "QV_S04_SC11_BG2", true, true, true},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.object);
    Scene scene = Scene::Walkthrough(4, "The car on the lawn");
    scene.Give(kHammer);
    scene.GoTo(row.level);
    EXPECT_EQ(scene.Click(row.object, row.lookPolygon), row.takesLook);
    EXPECT_EQ(scene.LastInfo(), row.text);

    // Drops the text of the look, so that a text found below can come from the held hammer alone.
    scene.ClearEvents();
    EXPECT_EQ(scene.Use(kHammer, row.object, row.lookPolygon), row.releasesHeld);
    EXPECT_EQ(scene.Held().empty(), row.releasesHeld);
    EXPECT_EQ(!scene.Infos().empty(), row.refusesHeld);

    scene.Wait();
    scene.ClearEvents();
    // Polygon 0 with the hammer in hand: the hammer is let go without a text, and the player must
    // remain in the level.
    scene.Use(kHammer, row.object, 0);
    EXPECT_EQ(scene.Level(), row.level);
    EXPECT_EQ(scene.Held(), "");
    EXPECT_THAT(scene.Infos(), IsEmpty());
  }
}

}  // namespace
}  // namespace qv
