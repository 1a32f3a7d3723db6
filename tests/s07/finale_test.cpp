/*
 * Plays stage 7, from the hall where the sand is given to the battle with Morvek and the end of
 * the game. The battle itself is not played: the script steps win, lose and half stand for its
 * outcomes, and the tests look at what follows. Several of them leave, reload or combine outcomes
 * while one is still being shown, since the stage must neither lose an outcome nor repeat it.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

// Leads through the dialog into the next battle, so the Battle panel is open afterwards and can be
// won or lost at once.
constexpr std::string_view kRematch = "click sc01_scr_morvek\nexpect panel Dialog QV_S07_REMATCH\nend\nclose";

TEST(CastleHall, BeginsTheStageOnceEvenWithoutRoomForTheSand) {
  Scene scene(R"(
    [[object]]
    name = "hall"
    behaviour = "s07_sc00_bg"
    aliases = ["StageCounter"]
    data = {SpawnObject = "sand", ShowDialogId1 = "ARRIVAL"})",
              {.slots = 0});
  // A full bar costs the player only the sand for now. The dialog and the counter must start all
  // the same.
  scene.Play("expect panel Dialog ARRIVAL and flag StageCounter 15000 and info QV_GEN_INFO_NO_SPAWN_SLOTS\nend");
  EXPECT_FALSE(scene.Click("hall"));
  scene.GoTo(1);
  scene.GoTo(0);
  // A second start would show the dialog again and put the counter back to 15000.
  scene.Play("expect not panel and flag StageCounter < 15000");
}

TEST(Sand, ComesWithoutATrailAndGoesOnlyWhenItIsUsed) {
  Scene scene(R"(spawn = [{name = "sand", behaviour = "s07_sc00_inv_sand", type = "Key"}])");
  scene.Give("sand");
  EXPECT_THAT(scene.Events(), Contains("show bar (60 ticks, at once)"));
  EXPECT_THAT(scene.Subjects(host::EventKind::kEffect), IsEmpty());

  // Calls the use handler directly, without a target. The sand leaves the bar at once, and the
  // object is gone after the wait.
  scene.Call("sand", [](LevelObject& pSand) { pSand.Table().OnUse(pSand, nullptr); });
  scene.Play("expect sample QvSFX_gen_ObjectUsed and bar empty\nwait\nexpect not object sand");
}

TEST(Battle, IsOfferedAgainAfterEveryDefeat) {
  Scene scene = Scene::Walkthrough(7, "This time he falls");
  scene.Play("lose\nwait until panel Dialog QV_S07_DEFEAT\nend\nclick sc00_scr_door");
  scene.Play(kRematch);
  EXPECT_EQ(scene.Panel(), "Battle");
}

TEST(Battle, RaisesHimOnceWhenItsHalfAndItsEndComeTogether) {
  Scene scene = Scene::Walkthrough(7, "He rises at the battle's half");
  scene.Play("lose");
  // Set by hand after the defeat, so that the half and the end are pending together. He may rise
  // only once, which the single fall of the stool shows, and the dialog follows exactly 15 ticks
  // after he stands.
  scene.Flags().Set("HalfBattle", true);
  scene.Play(
      "wait until state sc01_scr_morvek_stand 2\nwait 14\nexpect not panel\nwait 1\nexpect panel Dialog QV_S07_DEFEAT");
  EXPECT_THAT(scene.Samples(), ElementsAre("QvSFX_s7_sc1_stool_falls"));
}

TEST(Battle, PlaysAnOutcomeThatHadNotBegunAtTheNextEntry) {
  Scene scene = Scene::Walkthrough(7, "This time he falls");
  // The player leaves 20 ticks after the win, before the outcome has begun. It must be kept and
  // played on the next visit.
  scene.Play(R"(
    win
    wait 20
    click sc01_bg_battle 0
    expect level 0 and sample QvSFX_s0_sc1_FootstepsFloor
    click sc00_scr_door
    wait until panel Dialog QV_S07_VICTORY)");
}

TEST(Battle, LeftHalfWonMustBeFoughtAgainAndPraisesOnlyOnce) {
  Scene scene = Scene::Walkthrough(7, "This time he falls");
  scene.Play("win\nwait until sample QvSFX_gen_GoodJob");
  // The praise has been given but the victory dialog has not come yet. After the load the win no
  // longer counts, and both figures of Morvek are back in state 0.
  scene.Reload();
  scene.Play("wait 300\nexpect not panel and state sc01_scr_morvek 0 and state sc01_scr_morvek_dead 0");

  scene.Play(kRematch);
  scene.Play("lose\nwait until panel Dialog QV_S07_DEFEAT\nend\nclick sc00_scr_door");

  // Drops the praise from the first win, so the last check sees only what the second one brings.
  scene.ClearEvents();
  scene.Play(kRematch);
  scene.Play("win\nwait until panel Dialog QV_S07_VICTORY");
  EXPECT_THAT(scene.Samples(), Not(Contains("QvSFX_gen_GoodJob")));
}

TEST(Battle, WonLateStillCompletesTheGame) {
  Scene scene = Scene::Walkthrough(7, "expect state sc01_scr_morvek_dead 2");
  // A counter of -1 must cost the player the awards and nothing else: the game is complete 10
  // ticks after the dialog ends, and the three checks are still made.
  scene.Flags().Set("StageCounter", -1);
  scene.Play(
      "end\nwait 9\nexpect not game complete\nwait 1\nexpect game complete and sample QvSFX_gen_GoodJobLevelEnd");
  EXPECT_THAT(scene.Awards(), IsEmpty());
  EXPECT_THAT(scene.Subjects(host::EventKind::kCheck), ElementsAre("Hardcore", "InAHurry", "GameCompletion"));
}

// Under the battle panel: once risen he shows his single image, on cell 0, and fades out.
TEST(Battle, ShowsMorvekRisenAndFadingOutAfterTheHalf) {
  Scene scene = Scene::Walkthrough(7, "half");
  scene.Play("half\nwait until state sc01_scr_morvek 2");
  const LevelObject& morvek = scene.Object("sc01_scr_morvek");
  EXPECT_EQ(morvek.smallImage, "sc01_scr_morvek4");
  EXPECT_EQ(morvek.cell, 0);
  EXPECT_EQ(morvek.drawMode, DrawMode::kFadeAppearDisappear);
  // Read as soon as state 2 is reached, while the fade is still running.
  EXPECT_TRUE(morvek.opacity.IsRunning());
  EXPECT_TRUE(scene.Flags().Bool("MorvekRisen"));
}

}  // namespace
}  // namespace qv
