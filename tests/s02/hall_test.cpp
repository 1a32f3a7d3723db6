/*
 * Plays the hall of stage 2, where six heads ask questions, a judge turns the summed answers into
 * a door number, and the magic doors behind lead on or back. The count and sum of answers are kept
 * in flags, which are cleared when the player returns after a verdict. Heads, judge and door all
 * move before they act, so the tests wait for the dialog or look at the moments in between.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

constexpr std::string_view kFirstQuestion = "Six heads";
constexpr std::string_view kFirstVerdict = "The verdict names the second door";

// The head turns before it asks, so the choice has to wait for the dialog.
void Answer(Scene& pScene, int pHead, std::string_view pOption) {
  pScene.Play(fmt::format("click sc1_scr_head_{}\nwait until panel Dialog\nchoose {}", pHead, pOption));
}

void HearVerdict(Scene& pScene) { pScene.Play("click sc1_scr_judge\nwait until panel Dialog\nend"); }

// Goes out by the hall's polygon 0 and in again by the house door, the path on which the hall may
// reset itself.
void LeaveAndReturn(Scene& pScene) { pScene.Play("click sc1_bg_hall 0\nclick sc0_scr_house_door"); }

// Six answers of 2 weigh 3 each and give 18, which names door 2, while 19 already names door 1.
// The sum of 26 from 333344 names door 4, or door 8 in casual mode, whereas 25 names door 1.
TEST(Judge, NamesADoorByTheSumOfTheAnswers) {
  struct Case {
    std::string_view options;  // each weighs one more than its number
    bool casual;
    int door;
  };
  for (const auto& [options, casual, door] : {
           Case{"222222", false, 2},
           Case{"222223", true, 1},
           Case{"333334", false, 1},
           Case{"333344", false, 4},
           Case{"014444", true, 1},
           Case{"333344", true, 8},
       }) {
    SCOPED_TRACE(options);
    Scene scene = Scene::Walkthrough(2, kFirstQuestion, {.casual = casual});
    // Head 1 takes the first digit, head 6 the last.
    for (int head = 1; head <= 6; ++head) Answer(scene, head, options.substr(head - 1, 1));
    // The door number fills every place marked 0, so the verdict, the door that opens and the hint
    // that goes all have to agree.
    scene.Play(fmt::format(R"(
      click sc1_scr_judge
      wait until panel Dialog S02_VERDICT_DOOR_{0}
      expect sample QvSFX_gen_CloseLook
      end
      wait
      expect sample QvSFX_gen_GoodJob and sample QvSFX_s2_sc1_door_unlock_open and not polygon sc1_scr_judge 0
      click sc1_scr_door
      click sc2_scr_door_{0} 0
      wait
      click sc2_scr_door_{0} 1
      expect level 3 and not hint QV_S02_SC2_HINT{0})",
                           door));
  }
}

// The second click comes 15 ticks into the turn. Ten ticks later there is still no dialog, and
// afterwards it opens once, not once per click.
TEST(Judge, TurnsAfreshAtASecondClickAndSpeaksOnce) {
  Scene scene = Scene::Walkthrough(2, kFirstVerdict);
  scene.Play("wait\nclick sc1_scr_judge\nwait 15\nclick sc1_scr_judge\nwait 10\nexpect not panel");
  EXPECT_GT(scene.Object("sc1_scr_shadow").opacity.Value(), 0);
  scene.Play("wait until panel Dialog\nend\nwait\nexpect not panel and state sc1_scr_judge 1");
  EXPECT_EQ(scene.Object("sc1_scr_shadow").opacity.Value(), 0);
}

TEST(AskingHead, KeepsTheHallFromTakingClicksWhileItTurnsToThePlayer) {
  Scene scene = Scene::Walkthrough(2, kFirstQuestion);
  EXPECT_TRUE(scene.Click("sc1_scr_head_1"));
  EXPECT_THAT(scene.Samples(), ElementsAre("QvSFX_s2_sc1_head_turn"));
  scene.ClearEvents();
  // Even the asking head refuses a click during its turn, and a refusal leaves no event at all.
  for (const char* other : {"sc1_scr_head_1", "sc1_scr_head_2", "sc1_scr_judge", "sc1_bg_hall"}) {
    EXPECT_FALSE(scene.Click(other, 0)) << other;
  }
  EXPECT_THAT(scene.Events(), IsEmpty());
  EXPECT_EQ(scene.Cursor("sc1_bg_hall"), "CURSOR_POINTER");

  scene.Play("wait until panel Dialog\nchoose 0");
  EXPECT_EQ(scene.Cursor("sc1_bg_hall"), "CURSOR_BACK");
  EXPECT_TRUE(scene.Click("sc1_scr_head_2"));
}

// Putting the head off counts nothing and leaves it ready to ask, while the answer 4 adds 5 to the
// sum.
TEST(AskingHead, CountsOnlyAnAnswerAndKeepsItWhileThePlayerIsAway) {
  Scene scene = Scene::Walkthrough(2, kFirstQuestion);
  scene.Flags().Set("ResetHead", true);
  Answer(scene, 1, "later");
  scene.Play("wait\nexpect flag TotalAnswersDone 0 and polygon sc1_scr_head_1 0 and not flag ResetHead and not panel");

  Answer(scene, 1, "4");
  LeaveAndReturn(scene);
  scene.Play("expect flag TotalAnswersDone 1 and flag TotalAnswerSum 5 and not polygon sc1_scr_head_1 0");
}

// The spare head brings the count to 7, past the six that the verdict needs. Leaving and returning
// must still clear it, so the reset cannot depend on the count being exactly 6.
TEST(AskingHead, ASpareOneAskedAfterTheVerdictDoesNotLockTheHall) {
  Scene scene = Scene::Walkthrough(2, kFirstVerdict);
  HearVerdict(scene);
  scene.Stage().Spawn({"sc1_scr_head_1"});
  scene.Game().Settle();
  scene.Play("wait\nclick sc1_scr_head_1@2\nwait until panel Dialog\nchoose 0\nexpect flag TotalAnswersDone 7");
  LeaveAndReturn(scene);
  scene.Play("expect flag TotalAnswersDone 0 and polygon sc1_scr_judge 0 and polygon sc1_scr_head_2 0");
}

// Head 1 must not set the shadow moving. With head 6 it starts at cell 4, stands at cell 0 while
// the dialog is open and goes back to 4 after the answer.
TEST(Shadow, TurnsToAndFroWithItsOwnHeadOnly) {
  Scene scene = Scene::Walkthrough(2, kFirstQuestion);
  scene.Play(R"(
    click sc1_scr_head_1
    wait 5
    expect not data sc1_scr_shadow CycleImages
    wait until panel Dialog
    choose 0
    click sc1_scr_head_6
    wait 3
    expect cell sc1_scr_shadow 4
    wait until panel Dialog
    wait
    expect cell sc1_scr_shadow 0
    choose 0
    wait
    expect cell sc1_scr_shadow 4 and cell sc1_scr_head_6 0)");
}

TEST(VerdictDoor, KeepsAVerdictThroughALoad) {
  // Five ticks catch the door while it opens, a hundred after it has finished. A load must give
  // the open door at cell 9 in both cases.
  for (const int ticks : {5, 100}) {
    Scene scene = Scene::Walkthrough(2, kFirstVerdict);
    HearVerdict(scene);
    scene.Wait(ticks);
    scene.Reload();
    scene.Play(R"(
      wait
      expect cell sc1_scr_door 9 and exit S01_SC1_ENTER_ROOM and polygon sc1_scr_head_1 0
      click sc1_scr_door 0
      expect level 2 and hint QV_S02_SC2_HINT2 and sample QvSFX_s0_sc1_FootstepsFloor)");
  }
}

TEST(VerdictDoor, IsShutOnReturnAlsoIfThePlayerLeftWhileItOpened) {
  for (const int ticks : {5, 100}) {
    Scene scene = Scene::Walkthrough(2, kFirstVerdict);
    HearVerdict(scene);
    scene.Wait(ticks);
    // The polygon follows only when the door has opened, but the cursor shows the way forward from
    // the start.
    EXPECT_EQ(scene.Object("sc1_scr_door").polygons.IsActive(0), ticks == 100);
    EXPECT_EQ(scene.Cursor("sc1_scr_door"), "CURSOR_FORWARD");
    LeaveAndReturn(scene);
    scene.Play("wait\nexpect not polygon sc1_scr_door 0 and cell sc1_scr_door 0 and flag TotalAnswerSum 0");
    EXPECT_THAT(scene.Exits(), ElementsAre("S02_SC1_TOWARDS_DISCIPLE"));
    EXPECT_EQ(scene.Cursor("sc1_scr_door"), "CURSOR_POINTER");
  }
}

TEST(MagicDoor, TakesNoClickWhileItOpens) {
  Scene scene = Scene::Walkthrough(2, "Any other door");
  EXPECT_EQ(scene.Cursor("sc2_scr_door_4"), "CURSOR_POINTER");
  scene.Play("click sc2_scr_door_4 0\nexpect sample QvSFX_s1_sc3_Door_Opens");
  // The door already shows its forward cursor while opening, yet it must not let the player
  // through or sparkle.
  EXPECT_FALSE(scene.Click("sc2_scr_door_4", 1));
  EXPECT_EQ(scene.Level(), 2);
  EXPECT_EQ(scene.Cursor("sc2_scr_door_4", 1), "CURSOR_FORWARD");
  EXPECT_EQ(scene.Sparkle("sc2_scr_door_4", 1), "");
}

// The route stops just before the passage, with the door already open. Casual mode gives the
// levels 0, 0, 3, 0 over four passages, so the third is let through once and the fourth is turned
// back again.
TEST(MagicDoor, LetsTheThirdPassageThroughInCasualModeOnly) {
  for (const bool casual : {false, true}) {
    Scene scene = Scene::Walkthrough(2, "click sc2_scr_door_1 1", {.casual = casual});
    std::vector<int> destinations;
    for (int passage = 0; passage < 4; ++passage) {
      // Cleared before each passage, so that the flag read afterwards belongs to this one: it must
      // be set exactly when the player lands in level 0.
      scene.Flags().Set("ResetHead", false);
      scene.Click("sc2_scr_door_1", 1);
      destinations.push_back(scene.Level());
      EXPECT_EQ(scene.Flags().Bool("ResetHead"), scene.Level() == 0);
      scene.GoTo(2);
    }
    EXPECT_THAT(destinations, ElementsAre(0, 0, casual ? 3 : 0, 0));
  }
}

}  // namespace
}  // namespace qv
