/*
 * Checks the study's door and photo, the hall's television and cord, and the bolted book of stage
 * 0. Each test enters the walkthrough just before the step it is about and then does things too
 * early, in another order or a second time. Results are read from the scene's recorded events,
 * infos and samples as well as from object state, so a test clears the events when earlier ones
 * would spoil a later check.
 */
#include "behaviours/common/close_up.h"
#include "tests/support/scene.h"

namespace qv {
namespace {

constexpr std::string_view kTv = "Sc6_scr_tv";

TEST(StudyDoor, OpensOnlyAfterThePhotoAndHasAnEasierCodeInCasualMode) {
  Scene scene = Scene::Walkthrough(0, "click Sc4_Scr_Photo");
  scene.Click("Sc4_Scr_Door", 0);
  EXPECT_THAT(scene.Events(), Contains(HasSubstr("solution 4719")));
  // Refusal gives the reason why a step cannot be done, so a text that is not empty means the door
  // stays unsolvable before the photo is seen.
  EXPECT_NE(scene.Refusal("solve"), "");

  // ShowHints changes in the middle of the game here: photo and code must switch together, from
  // 4719 to 1234, the next time each is opened.
  scene.Profile().Set("ShowHints", true);
  scene.Play("close\nclick Sc4_Scr_Photo\nexpect panel Picture photo_easy\nclose\nclick Sc4_Scr_Door 0\nsolve");
  EXPECT_THAT(scene.Events(), Contains(HasSubstr("solution 1234")));

  // Switching back brings the normal photo again, so the choice is made at each opening and not
  // kept from the last one.
  scene.Profile().Set("ShowHints", false);
  scene.Play("click Sc4_Scr_Photo\nexpect panel Picture photo");
}

TEST(Photo, RefusesTwiceOverAndHasACloseUp) {
  Scene scene = Scene::Walkthrough(0, "click Sc4_Scr_Photo");
  EXPECT_FALSE(scene.Use("Sc3_inv_Handle", "Sc4_Scr_Photo"));
  // A single refused use has to play the sample twice.
  EXPECT_THAT(scene.Samples(), Contains("QvSFX_gen_DoesNotWork").Times(2));

  // Enlarges the photo directly, so the close-up is tested without the click that opens the
  // picture panel.
  scene.Call("Sc4_Scr_Photo", [](LevelObject& pObj) { op::GetBigger(pObj, 30); });
  EXPECT_EQ(scene.Sparkle("Sc4_Scr_Photo", 1), "");
  scene.Play("wait\nclose Sc4_Scr_Photo\nwait");
  EXPECT_EQ(scene.Object("Sc4_Scr_Photo").image, kSmallImage);
}

TEST(Television, TakesThePlugsInTheOtherOrderAndWaitsForThePower) {
  Scene scene = Scene::Walkthrough(0, "Next door");
  EXPECT_FALSE(scene.Use("Sc8_inv_Aerial_Plug", kTv, 0));
  // ElementsAre also fixes the order: the television's own text comes first, the general refusal
  // after it.
  EXPECT_THAT(scene.Infos(), ElementsAre("QV_S00_SC6_TV5", "QV_GEN_INFO_WONT_WORK1"));

  // With the aerial in first, the cord is turned down and stays in the hand until state 6; then
  // the very same use succeeds. The click at state 8 still finds no power, so the cell remains 3.
  scene.Play(R"(
    use Sc8_inv_Aerial_Plug on Sc6_scr_tv 2
    expect cell Sc6_scr_tv 2
    use Sc6_inv_Power_Cord on Sc6_scr_tv 0
    expect held Sc6_inv_Power_Cord
    wait until state Sc6_scr_tv 6
    use Sc6_inv_Power_Cord on Sc6_scr_tv 0
    wait until state Sc6_scr_tv 8
    click Sc6_scr_tv 3
    expect info QV_S00_SC6_TV7 and cell Sc6_scr_tv 3)");
  scene.PlayTo("With both plugs in");
  scene.Play("expect state Sc6_scr_tv 10 and cell Sc6_scr_tv 4");
}

TEST(Television, EndsTheStageAndAwardsSpeedOnlyInTime) {
  // The counter doubles as the expected number of awards: 1 is just in time and gives one, 0 is
  // too late and gives none. The NoBrainer check and the closing sample must come either way.
  for (const int counter : {1, 0}) {
    Scene scene = Scene::Walkthrough(0, "wait until stage 0 complete");
    scene.Flags().Set("StageCounter", counter);  // the hall counts once more before the television looks
    scene.Wait(1);
    EXPECT_THAT(scene.Awards(), Contains("QV_ACHIEVEMENT_00").Times(counter));
    EXPECT_THAT(scene.Events(), Contains("check NoBrainer"));
    EXPECT_THAT(scene.Samples(), ElementsAre("QvSFX_gen_GoodJobLevelEnd"));
  }
}

TEST(Cord, SparklesForACasualPlayerWhileThePowerIsOnAndTheCordIsThere) {
  Scene scene = Scene::Walkthrough(0, "The television's cord", {.casual = true});
  // Far longer than the 3100 within which the sparkle appears below, so its absence is due to the
  // missing power and not to a short wait.
  scene.Wait(15000);
  EXPECT_THAT(scene.Subjects(host::EventKind::kEffect), IsEmpty());

  scene.Flags().Set("MainsRepaired", true);
  scene.Play("wait until effect Sc6_scr_purdah s0_sc06_power_chord_hint within 3100");
  scene.Play("click Sc6_scr_purdah\nexpect bar Sc6_inv_Power_Cord");
  // Drops the sparkle seen above; otherwise the check after the cord is taken would find it again.
  scene.ClearEvents();
  scene.Wait(10000);
  EXPECT_THAT(scene.Subjects(host::EventKind::kEffect), IsEmpty());
}

TEST(BoltedBook, StaysInTheBarAndTakesItsToolOnce) {
  Scene scene = Scene::Walkthrough(0, "use Sc6_inv_Spanner");
  scene.Play("click Sc3_inv_Bolted_Book\nexpect info QV_S00_BOLTED_BOOK1 and not held");
  scene.PlayTo("click Sc3_inv_Bolted_Book 1");
  EXPECT_EQ(scene.Object("Sc3_inv_Bolted_Book").data.String("ObjectName"), "QV_S00_NAME_UNBOLTED_BOOK");

  // A fresh spanner shows that the book itself refuses the tool now, whatever became of the first
  // one.
  scene.Give("Sc6_inv_Spanner");
  EXPECT_FALSE(scene.Use("Sc6_inv_Spanner", "Sc3_inv_Bolted_Book"));
  EXPECT_EQ(scene.LastInfo(), "QV_S00_BOLTED_BOOK2");
}

}  // namespace
}  // namespace qv
