/*
 * Checks the puzzles of the hidden chamber: the machine's switch, the knobs, the paper and the
 * chest, together with the objects that put something into the bar. What they have in common is
 * state that must outlast a moment: counts of tries and elapsed time that survive a load, and
 * content that is kept until there is room for it.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

constexpr std::string_view kSwitch = "Sc3_Scr_Machine_Switch";
constexpr std::string_view kMotor = "QvSFX_s0_sc3_motor_running";

TEST(MachineSwitch, EasesItsTextsForACasualPlayerAcrossALoad) {
  Scene scene = Scene::Walkthrough(0, "The machine's switch", {.casual = true});
  // The third try still gives the first text. The fourth, after the load, gives the easier
  // SWITCH8, so the count of tries is saved.
  for (int tries = 0; tries < 3; ++tries) scene.Click(kSwitch);
  EXPECT_EQ(scene.LastInfo(), "QV_S00_SC3_SWITCH1");

  scene.Reload();
  scene.Click(kSwitch);
  EXPECT_EQ(scene.LastInfo(), "QV_S00_SC3_SWITCH8");

  // The easiest texts come after a further wait, for a click as well as for a wrong object.
  scene.Wait(4501);
  scene.Click(kSwitch);
  EXPECT_EQ(scene.LastInfo(), "QV_S00_SC3_SWITCH9");
  EXPECT_FALSE(scene.Use("Sc2_inv_Wire", kSwitch));
  EXPECT_EQ(scene.LastInfo(), "QV_S00_SC3_SWITCH10");

  scene.Play("wait until effect Sc3_Scr_Machine_Switch s0_sc03_button_hint within 30000");
  EXPECT_EQ(scene.Stage().ClockSeconds(), 541 + 31);
}

// The time towards the easiest text runs on from where a save left it.
TEST(MachineSwitch, KeepsTheTimeTowardsItsEasiestTextAcrossALoad) {
  Scene scene = Scene::Walkthrough(0, "The machine's switch", {.casual = true});
  for (int tries = 0; tries < 4; ++tries) scene.Click(kSwitch);
  scene.Wait(3000);
  scene.Reload();
  // 3000 ticks before the load and 1501 after it make the 4501 of the test above. A count that
  // began again at the load would still give SWITCH8.
  scene.Wait(1501);
  scene.Click(kSwitch);
  EXPECT_EQ(scene.LastInfo(), "QV_S00_SC3_SWITCH9");
}

TEST(MachineSwitch, RefusesItsObjectsOutOfTurnAndClosesByHandToo) {
  Scene scene = Scene::Walkthrough(0, "use Sc2_inv_Wire");
  // The wire has to go in first, so the screwdriver is refused with a text of its own.
  EXPECT_FALSE(scene.Use("Sc2_inv_Screwdriver", kSwitch));
  EXPECT_EQ(scene.LastInfo(), "QV_S00_SC3_SWITCH4");
  scene.LetGo();

  // Stops just before the screwdriver would be used, and the click takes its place. From then on
  // the screwdriver gets only the general sound and no text.
  scene.PlayTo("use Sc2_inv_Screwdriver");
  scene.Click(kSwitch);
  EXPECT_EQ(scene.LastInfo(), "QV_S00_SC3_SWITCH6");

  scene.Hold("Sc2_inv_Screwdriver");
  // Without this the events of the walkthrough would be in the list, which must hold the one
  // sample alone.
  scene.ClearEvents();
  EXPECT_FALSE(scene.Use("Sc2_inv_Screwdriver", kSwitch));
  EXPECT_THAT(scene.Events(), ElementsAre("sample QvSFX_gen_DoesNotWork"));
}

TEST(MachineSwitch, IsHeardMoreQuietlyInTheCloseUpAndNotAtAllElsewhere) {
  Scene scene = Scene::Walkthrough(0, "On the table");
  // The same loop runs on through the change of level and only its volume moves: 80 at the table,
  // 100 back in the chamber. Leaving by polygon 0 ends it.
  scene.Click("Sc3_Bg_HiddenChamber", 1);
  EXPECT_THAT(scene.Loops(), ElementsAre(kMotor));
  EXPECT_EQ(scene.Game().Audio().LoopVolume(), 80);

  scene.Click("Sc3_Bg_Table", 0);
  EXPECT_THAT(scene.Loops(), ElementsAre(kMotor));
  EXPECT_EQ(scene.Game().Audio().LoopVolume(), 100);

  scene.Click("Sc3_Bg_HiddenChamber", 0);
  EXPECT_THAT(scene.Loops(), IsEmpty());
}

TEST(Knobs, CountOnlyWhileTheyShowTheirSolutionAndHelpEveryTwentiethClick) {
  Scene scene = Scene::Walkthrough(0, "Five knobs", {.casual = true});
  scene.Click("Sc3_Scr_Knob3");
  EXPECT_THAT(scene.LogLines(), ElementsAre("chest_knob: Sol: 100 "));

  // Clicks 2 to 19 all go to another knob and leave ChestCounter at the 100 of the first click.
  // The help counts clicks over all knobs, so the twentieth brings it although it is the first on
  // Knob2.
  for (int click = 2; click < 20; ++click) scene.Play("wait\nclick Sc3_Scr_Knob1");
  EXPECT_EQ(scene.Flags().Int("ChestCounter"), 100);
  EXPECT_THAT(scene.Infos(), IsEmpty());
  scene.Click("Sc3_Scr_Knob2");
  EXPECT_THAT(scene.Infos(), ElementsAre("QV_S00_SC6_KNOBS"));
}

TEST(Paper, SparklesForHalfAMinuteEveryThreeMinutes) {
  Scene scene = Scene::Walkthrough(0, "The chamber holds");
  const int lightOn = scene.Flags().Int("PaperSparkleTime");
  scene.Play("wait until effect Sc3_Scr_Paper_Outside s0_sc03_scroll_hint_outside within 10000");
  // The time is measured from the second stored in PaperSparkleTime. The effect starts one second
  // past three minutes and stops one second past a further half minute.
  EXPECT_EQ(scene.Stage().ClockSeconds(), lightOn + 181);
  scene.Play("wait until not effect Sc3_Scr_Paper_Outside");
  EXPECT_EQ(scene.Stage().ClockSeconds(), lightOn + 181 + 31);

  scene.GoTo(5);
  scene.Play("wait until effect Sc3_Scr_Paper_Spawner s0_sc03_scroll_hint within 10000");
}

TEST(MansionGivers, KeepTheirContentWhileTheBarIsFull) {
  // The loop variable is a std::string, made from each literal, because the same text is both the
  // mark to stop at and the step to play.
  for (const std::string click : {"click Sc2_Scr_Book_With_Key 1", "click Sc3_Scr_Paper_Spawner", "click Sc3_Scr_Chest",
                                  "click Sc6_scr_purdah", "click Sc3_inv_Bolted_Book 1", "click Sc8_scr_almirah 1"}) {
    SCOPED_TRACE(click);
    Scene scene = Scene::Walkthrough(0, click, {.slots = 0});
    scene.Play(click);
    // The list is exact: the click gives the text about the full bar and no spawn, sound or hint
    // besides. With 8 slots the same click then gives its object, so the refusal has used nothing
    // up.
    EXPECT_THAT(scene.Events(), ElementsAre("info QV_GEN_INFO_NO_SPAWN_SLOTS (mode 1, 800 ticks)"));

    scene.SetSlots(8);
    scene.Play(click);
    EXPECT_EQ(scene.Spawns().size(), 1U);
  }
}

TEST(Chest, RefusesAHeldObjectOnceOpenAndStillGivesItsBook) {
  Scene scene = Scene::Walkthrough(0, "click Sc3_Scr_Chest");
  scene.Wait();
  // The open chest has polygon 0 left alone. If that does not hold, the rest would test a closed
  // chest, so the test ends here.
  ASSERT_THAT(scene.PolygonsOn("Sc3_Scr_Chest"), ElementsAre(0));
  const std::string held = scene.Bar().front();
  EXPECT_FALSE(scene.Use(held, "Sc3_Scr_Chest"));
  EXPECT_THAT(scene.Samples(), Contains("QvSFX_gen_DoesNotWork"));
  // The refused object is not used up, and the book can still be taken with an empty hand.
  EXPECT_THAT(scene.Bar(), Contains(held));

  scene.LetGo();
  scene.Click("Sc3_Scr_Chest");
  EXPECT_THAT(scene.Spawns(), ElementsAre("Sc3_inv_Bolted_Book"));
}

}  // namespace
}  // namespace qv
