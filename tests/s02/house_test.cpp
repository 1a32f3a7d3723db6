/*
 * Plays scripted walkthroughs of stage 2 and checks the figures' animations, the talks, the sounds
 * and the events that come out of them. A test builds a Scene that stands just before the
 * walkthrough line holding the given text, then moves it on with Play, Click, GoTo or Wait. Time
 * passes in ticks, so many expectations hold for a certain tick after a step and fail if a wait is
 * moved. Recorded infos and events pile up until ClearEvents, which is why some tests clear them
 * before the step they measure.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

TEST(Disciple, FinishesHisPageBeforeHeLooksUp) {
  for (const int ticks : {1, 20}) {  // on the page turn's first cell, and further on
    Scene scene = Scene::Walkthrough(2, "");
    scene.Wait(ticks);
    // A reference to the live object, so the later checks see what Play has changed in it.
    const LevelObject& disciple = scene.Object("sc0_scr_disciple");
    EXPECT_TRUE(scene.Click("sc0_scr_disciple"));
    // Cell 19 of the page turn is still reached after the click, which shows that the click waits
    // for the animation and does not cut it off.
    scene.Play("wait until panel IntroOverlay\nclose\nwait until cell sc0_scr_disciple 19");
    EXPECT_EQ(disciple.smallImage, "Sc0_scr_disciple_pageturn1");

    scene.Play("wait until panel Dialog S02_DISCIPLE_1\nexpect sample QvSFX_gen_CloseLook");
    EXPECT_EQ(disciple.smallImage, "Sc0_scr_disciple_look");
    EXPECT_EQ(disciple.drawMode, DrawMode::kCyclingCells);
    EXPECT_EQ(disciple.cell, 5);
  }
}

TEST(Disciple, EndsABlinkBeforeHeLooksDownAndThenReadsOn) {
  Scene scene = Scene::Walkthrough(2, "wait until panel Dialog S02_DISCIPLE_1");
  const LevelObject& disciple = scene.Object("sc0_scr_disciple");
  scene.Play(R"(
    wait until panel Dialog
    wait 250
    expect not data sc0_scr_disciple EyeBlink
    wait until data sc0_scr_disciple EyeBlink within 250
    end
    wait 6)");
  // The dialog ends in mid-blink. Six ticks later the blink picture still stands, and after six
  // more the look is back, so the blink closes between tick 6 and tick 12.
  EXPECT_EQ(disciple.smallImage, "Sc0_scr_disciple_blink");
  scene.Wait(6);
  EXPECT_EQ(disciple.smallImage, "Sc0_scr_disciple_look");
  EXPECT_EQ(disciple.cell, 5);
  scene.Wait();
  EXPECT_EQ(disciple.smallImage, "Sc0_scr_disciple");

  // State 1 must last at least 450 ticks and state 21 must come by tick 800. The second talk opens
  // without the close-look sample that goes with the first.
  scene.Play(R"(
    wait 450
    expect state sc0_scr_disciple 1
    wait until state sc0_scr_disciple 21 within 350
    wait
    click sc0_scr_disciple
    wait until panel Dialog S02_DISCIPLE_2
    expect not sample QvSFX_gen_CloseLook)");
}

TEST(Sage, BlinksFromTheLastCellOfHisLookUpAndBack) {
  Scene scene = Scene::Walkthrough(2, "wait until panel Dialog S02_SAGE_1");
  scene.Play("wait until panel Dialog");
  // Starting with the present cell keeps back() valid on the first tick and makes the list begin
  // with the cell before the blink.
  std::vector<int> cells = {scene.Object("sc3_scr_sage").cell};
  for (int tick = 0; tick < 550; ++tick) {
    scene.Wait(1);
    // Changes alone are noted, so a cell held for many ticks gives one entry.
    if (scene.Object("sc3_scr_sage").cell != cells.back()) cells.push_back(scene.Object("sc3_scr_sage").cell);
  }
  // Exactly one blink fits in the 550 ticks; a second would add 8, 9, 8, 7 and fail.
  EXPECT_THAT(cells, ElementsAre(7, 8, 9, 8, 7));
  scene.Play("end\nwait\nexpect cell sc3_scr_sage 0 and not polygon sc3_scr_sage 0 and not panel");
}

TEST(Sage, CannotBeAddressedAgainUntilHeHasLookedDown) {
  Scene scene = Scene::Walkthrough(2, "click sc3_bg_room 1");
  scene.Play(R"(
    click sc3_bg_room 1
    wait until panel Dialog
    end
    wait 20
    expect not polygon sc3_bg_room 1
    wait
    click sc3_bg_room 1
    wait until panel Dialog S02_SAGE_2)");
  // Two talks have begun by now, yet the exit may be announced a single time.
  EXPECT_THAT(scene.Subjects(host::EventKind::kExit), ElementsAre("S02_SC3_NEXT_LEVEL"));
}

TEST(SagesRoom, EndsTheStageWithoutTheAwardOnceTheTimeIsUp) {
  Scene scene = Scene::Walkthrough(2, "click sc3_bg_room 0");
  scene.Flags().Set("StageCounter", 2);
  // From 2 the counter falls to -1 in three ticks and rests there; if it ran on, ten ticks would
  // leave -8.
  scene.Play("wait 10\nexpect flag StageCounter -1");
  scene.Click("sc3_bg_room", 0);
  // ElementsAre fixes the whole list and its order, so an award among these events would fail the
  // test.
  EXPECT_THAT(scene.Events(),
              ElementsAre("check NoBrainer", StartsWith("complete level"), "sample QvSFX_s0_sc1_FootstepsFloor",
                          "sample QvSFX_gen_GoodJobLevelEnd", "fade out ambience (20 ticks)", "stage 2 complete"));
}

TEST(House, HandsTheAmbienceOverAtItsFrontDoorOnly) {
  Scene scene = Scene::Walkthrough(2, "Six heads");
  // The click returns false although it has led out to level 0, so the return value does not tell
  // whether the level changed.
  EXPECT_FALSE(scene.Click("sc1_bg_hall", 0));
  scene.Play("expect level 0 and ambience Ambient_OutsideAHouseFX\nclick sc0_scr_house_door");

  // Cleared after the front door, so that the handover there is not counted and the way on to the
  // disciple must start no ambience of its own.
  scene.ClearEvents();
  scene.PlayTo("click sc0_scr_disciple");
  scene.Play("expect level 0 and ambience Ambient_SagesHomeFX");
  EXPECT_THAT(scene.Subjects(host::EventKind::kAmbience), IsEmpty());
}

TEST(House, CountsTheTimeEverywhereAndPlaysMusicButAmongTheMagicDoors) {
  for (int level = 0; level <= 3; ++level) {
    Scene scene = Scene::Walkthrough(2, "click sc0_scr_disciple");
    scene.Flags().Set("RightDoor", 1);  // as the verdict leaves it, which alone leads to the room of magic doors
    scene.GoTo(level);
    // Read after the change of level, so that the difference covers the 6100 ticks of the wait and
    // nothing before them.
    const int counter = scene.Flags().Int("StageCounter");
    scene.Wait(6100);
    EXPECT_EQ(scene.Flags().Int("StageCounter"), counter - 6100);
    EXPECT_EQ(scene.Tracks(), level == 2 ? Scene::Strings{} : Scene::Strings{"Ambient_SagesHomeTexture"}) << level;
  }
}

TEST(House, DescribesItsLookSpotsAndPointsAtTheRightDoor) {
  Scene scene = Scene::Walkthrough(2, "click sc0_scr_disciple");
  scene.Play("click sc0_bg_outside 0\nclick sc0_bg_outside 7");
  scene.GoTo(3);
  scene.Play("click sc3_bg_room 2\nclick sc3_bg_room 7");
  // The number in the text is not the polygon's: outside it is two higher (0 gives BG2, 7 gives
  // BG9), in the sage's room one higher (2 gives BG3, 7 gives BG8).
  EXPECT_THAT(scene.Infos(), ElementsAre("QV_S02_SC0_BG2", "QV_S02_SC0_BG9", "QV_S02_SC3_BG3", "QV_S02_SC3_BG8"));

  // Set before the level is entered, since the hint expected on arrival names the door by this
  // flag.
  scene.Flags().Set("RightDoor", 8);
  scene.GoTo(2);
  EXPECT_THAT(scene.Events(), Contains("hint QV_S02_SC2_HINT8 (level 2, 'sc2_scr_door_8' 0, '' -1)"));
  EXPECT_EQ(scene.Drawn("sc2_bg_doors").size(), 1U);
}

TEST(House, TakesNoClickWithAHeldObject) {
  struct Case {
    std::string_view behaviour;
    // True where the object answers with an info. Use returns false and the key stays held in
    // either case.
    bool refuses;
  };
  for (const auto& [behaviour, refuses] : {
           Case{"s02_sc00_bg", true},
           Case{"s02_sc00_disciple", true},
           Case{"s02_sc01_bg", true},
           Case{"s02_sc01_talking_head_1", true},
           Case{"s02_sc01_talking_head_4", true},
           Case{"s02_sc01_door", false},
           Case{"s02_sc02_bg", false},
           Case{"s02_sc02_door_magic", true},
           Case{"s02_sc03_bg", true},
           Case{"s02_sc03_sage", true},
       }) {
    SCOPED_TRACE(behaviour);
    // Doubled braces come out of fmt::format as single ones; the lone pair takes the behaviour's
    // name.
    Scene scene(fmt::format(R"(
      object = [{{ name = "target", behaviour = "{}", level = 1 }}]
      spawn = [{{ name = "key", behaviour = "gen_key", type = "Key" }}])",
                            behaviour));
    scene.Give("key");
    scene.GoTo(1);
    // Enabled by hand, so that the polygon can be tried whatever the behaviour has done to it.
    scene.Object("target").polygons.Enable(0);
    EXPECT_FALSE(scene.Use("key", "target", 0));
    EXPECT_EQ(scene.Infos().size(), refuses ? 1U : 0U);
    scene.Play("expect held key and level 1");
  }
}

TEST(Leaf, SwaysAtAnUnevenPace) {
  Scene scene = Scene::Walkthrough(2, "");
  std::vector<double> times;
  for (int sway = 0; sway < 20; ++sway) {
    // Waits for cells 1, 0, 1, 0 and so on. The limit of 71 is one tick above the longest duration
    // allowed below.
    scene.Play(fmt::format("wait until cell sc0_scr_leaf {} within 71", 1 - sway % 2));
    times.push_back(scene.Object("sc0_scr_leaf").opacity.duration);
  }
  EXPECT_THAT(times, testing::Each(testing::AllOf(testing::Ge(41), testing::Le(70))));
  // One duration that differs from the first is enough; a steady pace would fail.
  EXPECT_THAT(times, Contains(Not(times.front())));
}

}  // namespace
}  // namespace qv
