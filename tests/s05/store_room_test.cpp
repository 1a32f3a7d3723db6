/*
 * Checks the store room and the wizard room, with their cupboards, mug and tap, in a small scene
 * described by text. The two rooms are linked by the AlmirahBroken flag, which the small almirah
 * raises after its fall and the wizard room reads. Most tests set a flag or let time pass, then
 * compare cells, active polygons and infos. Bars with few slots show what happens when an object
 * cannot be given.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

// The small almirah has 10 cells for its rise and 20 for its fall, so it hangs in cell 9 and
// starts to fall at cell 10. The wizard room copies the store but begins with polygon 5 off.
constexpr std::string_view kStoreRoom = R"(
  [[object]]
  name = "store"
  behaviour = "s05_sc06_bg_store_room"
  polygons = 7
  aliases = ["StageCounter", "QuartzPlaced", "HintAdded", "HintDisabled"]
  data = { NextLevel1 = 2, "InfoStr1..5" = "LOOK%d", InfoTime1 = 50 }
  [[object]]
  name = "wizard_room"
  like = "store"
  level = 1
  behaviour = "s05_sc04_bg_wizard_room"
  off = [5]
  aliases = ["AlmirahBroken"]

  [[object]]
  name = "large"
  behaviour = "s05_sc06_scr_large_almirah"
  polygons = 5
  on = [0]
  data = { SpawnObject1 = "sc06_inv_plain_quartz", SpawnObject4 = "powder" }
  [[object]]
  name = "small"
  behaviour = "s05_sc06_scr_small_almirah"
  polygons = 4
  on = [3]
  draw = "DrawCyclingCells"
  aliases = ["ActivatorFlag1..2", "AlmirahInAir", "AlmirahBroken"]
  [object.data]
  OneCycle = true
  FrameDelay = 2
  "NumCyclingCells1..2" = [10, 20]
  SpawnObject = "mug"
  "InfoStr1..4" = "SMALL%d"
  InfoTime1 = 50
  [[object]]
  name = "tap"
  behaviour = "s05_sc06_scr_tap"
  polygons = 2
  on = [0]
  aliases = ["Activator_Flag", "WaterFlowing"]
  data = { InfoStr1 = "TAP", InfoTime1 = 50 }
  [[object]]
  name = "water"
  behaviour = "gen_source_unlimited"
  data = { KeyObject = "mug" }

  [[spawn]]
  name = "mug"
  behaviour = "s05_sc06_scr_small_almirah_open"
  type = "Key"
  data = { WaterContainer = "water" }
  [[spawn]]
  name = "powder"
  behaviour = "gen_key_stackable"
  type = "Key"
  [[spawn]]
  name = "sc06_inv_plain_quartz"
  like = "powder"

  [effects]
  s5_sc6_almirah_dust = 30
)";

// Waits are counted in ticks, and 50 of them make one second.
constexpr int kSecond = 50;

TEST(StoreRoom, HintsAtTheStandOnEachVisitUntilAQuartzIsPlaced) {
  // Either flag must end the hint on its own, so each gets a fresh scene.
  for (const char* end : {"QuartzPlaced", "HintDisabled"}) {
    Scene scene(kStoreRoom);
    scene.Play("wait 5\nexpect not hint QV_S05_SC6_HINT1");
    scene.Give("sc06_inv_plain_quartz");
    scene.Play("expect hint QV_S05_SC6_HINT1\nclick store 0\nexpect level 2 and not hint QV_S05_SC6_HINT1");
    scene.GoTo(0);
    scene.Play("wait 1\nexpect hint QV_S05_SC6_HINT1\nclick store 0");
    scene.Flags().Set(end, true);
    scene.GoTo(0);
    scene.Play("wait 1\nexpect not hint QV_S05_SC6_HINT1");
  }
}

TEST(StoreRoom, PassesAnIdleClickOnWhileTheWizardRoomTakesIt) {
  Scene scene(kStoreRoom);
  scene.Play("click store 5\nexpect info LOOK5");
  EXPECT_FALSE(scene.Click("store", 6));
  scene.GoTo(1);
  scene.Play("click wizard_room 4\nexpect info LOOK4");
  // Both rooms are clicked on polygon 6, which has no info here. The store returns false and the
  // wizard room true, a difference that must survive any sharing of their code.
  EXPECT_TRUE(scene.Click("wizard_room", 6));
}

TEST(WizardRoom, OpensItsHintSpotInCasualModeTwoMinutesAfterTheReturn) {
  for (const bool casual : {false, true}) {
    Scene scene(kStoreRoom, {.casual = casual});
    scene.Flags().Set("AlmirahBroken", true);
    // This minute in the other level must not count. With it, the 120 seconds below would make 180
    // and the spot would already be open.
    scene.Wait(60 * kSecond);
    scene.GoTo(1);
    scene.Wait(120 * kSecond);
    EXPECT_FALSE(scene.Object("wizard_room").polygons.IsActive(5));
    scene.Wait(2 * kSecond);
    EXPECT_EQ(scene.Object("wizard_room").polygons.IsActive(5), casual);
    EXPECT_NE(scene.Sparkle("wizard_room", 5), "");
    // In casual mode polygon 4 loses its sparkle when the spot opens, otherwise it keeps it.
    EXPECT_EQ(scene.Sparkle("wizard_room", 4).empty(), casual);
  }
}

TEST(LargeAlmirah, OpensAndThenGivesAtEveryClickForWhichThereIsRoom) {
  Scene scene(kStoreRoom, {.slots = 2});
  scene.Click("large", 0);
  // While the doors open no polygon is active, so a second click cannot disturb the movement.
  EXPECT_THAT(scene.PolygonsOn("large"), IsEmpty());
  scene.Play(
      "wait\nclick large 4\nclick large 4\nclick large 1\nclick large 1\nexpect info QV_GEN_INFO_NO_SPAWN_SLOTS");
  // Four clicks give three objects, since the refused one spawns nothing. Its polygon stays active
  // for a later try.
  EXPECT_THAT(scene.Spawns(), ElementsAre("powder", "powder", "sc06_inv_plain_quartz"));
  EXPECT_THAT(scene.PolygonsOn("large"), ElementsAre(1, 2, 3, 4));
}

TEST(SmallAlmirah, RisesFallsFromWhereItHangsAndGivesOneMug) {
  Scene scene(kStoreRoom, {.slots = 0});
  scene.Flags().Set("ActivatorFlag1", true);
  scene.Play("wait\nexpect flag AlmirahInAir and cell small 9\nclick small\nexpect info SMALL2");
  scene.Flags().Set("ActivatorFlag2", true);
  // Four ticks at a FrameDelay of 2 are enough to reach cell 10. The dust comes at cell 16, before
  // the fall is over, and AlmirahBroken rises only at its end, so nothing can be taken too early.
  scene.Play(R"(
    wait 4
    expect cell small 10 and sample QvSFX_s6_sc6_almirah_falls and not effect small
    wait until effect small s5_sc6_almirah_dust
    expect cell small 16 and not flag AlmirahBroken
    wait
    expect flag AlmirahBroken and not data small HintAlreadyShown and not sample QvSFX_gen_GoodJob
    click small 1
    expect info SMALL3
    click small 0
    expect info QV_GEN_INFO_NO_SPAWN_SLOTS)");

  scene.SetSlots(5);
  EXPECT_TRUE(scene.Click("small", 0));
  // The second click is still accepted, but the bar shows that no second mug is given.
  EXPECT_TRUE(scene.Click("small", 0));
  EXPECT_THAT(scene.Bar(), ElementsAre("mug"));
}

TEST(SmallAlmirah, HintsInCasualModeAfterThreeClicksAndSixMinutes) {
  // Both limits must be passed. One early click leaves two to make after the wait, and then the
  // fourth gives SMALL4. Four early clicks are enough in number but still give SMALL1, because the
  // time has not passed.
  for (const auto& [casual, earlyClicks] : {std::pair{true, 1}, std::pair{true, 4}, std::pair{false, 4}}) {
    Scene scene(kStoreRoom, {.casual = casual});
    for (int click = 0; click < earlyClicks; ++click) scene.Play("click small\nexpect info SMALL1");
    scene.Wait(361 * kSecond);
    for (int click = earlyClicks; click < 3; ++click) scene.Play("click small\nexpect info SMALL1");
    scene.Click("small");
    EXPECT_EQ(scene.LastInfo(), casual ? "SMALL4" : "SMALL1");
  }
}

TEST(AcademyMug, IsFilledAndEmptiedWithoutWearingOut) {
  Scene scene(kStoreRoom);
  scene.Give("mug");
  // A second round would fail if filling or emptying worked only once, or if the mug were lost
  // after use.
  for (int round = 0; round < 2; ++round) {
    scene.Play("use mug on water\nexpect cell mug 1 and data mug MugFilled");
    scene.Call("mug", [&](LevelObject& pObj) { pObj.Table().OnUse(pObj, &scene.Object("tap")); });
    scene.Play("wait\nexpect cell mug 0 and not data mug MugFilled and held mug");
  }
}

TEST(Tap, RunsUntilItsFlagRisesAndCanBeOpenedAgainWhenItFalls) {
  Scene scene(kStoreRoom);
  scene.Play("wait 1\nclick tap 1\nwait\nexpect flag WaterFlowing and cell tap 1");
  // While the water runs nothing on the tap can be clicked, so only the flag can stop it.
  EXPECT_THAT(scene.PolygonsOn("tap"), IsEmpty());
  scene.Flags().Set("Activator_Flag", true);
  scene.Play("wait\nclick tap 0\nexpect info TAP and cell tap 0 and not polygon tap 1");
  scene.Flags().Set("Activator_Flag", false);
  scene.Wait(1);
  // One tick after the flag falls, polygon 1 alone is active, the same one that opened the tap at
  // the start.
  EXPECT_THAT(scene.PolygonsOn("tap"), ElementsAre(1));
}

}  // namespace
}  // namespace qv
