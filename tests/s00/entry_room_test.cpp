/*
 * Checks the tutorial in the first room of stage 0 and the crate and crowbar it is built around.
 * The room keeps its progress in aHelpShown and moves on by waiting or by what the player does,
 * while the crate counts its pushes in the flag TopCrateMoved. Many waits stop one tick short and
 * then take the last one, so a change of timing by a single tick shows.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

constexpr std::string_view kRoom = "Sc1_Bg_Entry_Room";
constexpr std::string_view kCrate = "Sc1_scr_immov_crate";

TEST(Tutorial, KeepsTheRoomSilentUntilTheTrapdoorIsFound) {
  Scene scene = Scene::Walkthrough(0, "It pries the lid");
  // Until the trapdoor is found the room takes no clicks, shows the plain cursor, does not sparkle
  // and keeps the zoom off.
  EXPECT_FALSE(scene.Click(kRoom, 0));
  EXPECT_EQ(scene.Cursor(kRoom, 0), "CURSOR_POINTER");
  EXPECT_EQ(scene.Sparkle(kRoom, 2), "");
  EXPECT_FALSE(scene.Stage().Zoom().enabled);

  // A held object is still answered, though only with a general text.
  scene.Use("Sc1_inv_CrowBar", kRoom, 2);
  EXPECT_EQ(scene.LastInfo(), "QV_GEN_INFO_WONT_WORK1");

  scene.LetGo();
  scene.Wait();
  scene.PlayTo("In the close-up");
  EXPECT_EQ(scene.Cursor(kRoom, 0), "CURSOR_ZOOM");
  EXPECT_TRUE(scene.Stage().Zoom().enabled);
  // Past that point the room describes its spots; the text number is not the polygon's, as polygon
  // 9 gives BG8.
  scene.Click(kRoom, 9);
  EXPECT_EQ(scene.LastInfo(), "QV_S00_SC1_BG8");
}

TEST(Tutorial, ShowsTheCratesBalloonUnaskedAfterAWhile) {
  Scene scene = Scene::Walkthrough(0, "");
  // The introduction panel must be closed first. The crate's balloon HELP2 then replaces HELP1 on
  // tick 415 without a click.
  scene.Play("wait 25\nclose\nwait 414");
  EXPECT_EQ(scene.Balloon(), "QV_S00_SC1_HELP1");
  scene.Wait(1);
  EXPECT_EQ(scene.Balloon(), "QV_S00_SC1_HELP2");
}

TEST(Tutorial, ShowsTheCratesBalloonAfterItsOwnWhenTheCrateIsClickedEarly) {
  // The early click comes once before the introduction and once after it. In both cases HELP1
  // keeps its 15 ticks, and HELP2 follows at once instead of after the long wait.
  for (const std::string_view early : {"click Sc1_scr_immov_crate 1\nwait 25\nclose",  // before the introduction
                                       "wait 25\nclose\nwait 10\nclick Sc1_scr_immov_crate 1"}) {
    SCOPED_TRACE(early);
    Scene scene = Scene::Walkthrough(0, "");
    scene.Play(early);
    scene.Play("wait until balloon QV_S00_SC1_HELP1\nwait 14");
    EXPECT_EQ(scene.Balloon(), "QV_S00_SC1_HELP1");
    scene.Wait(1);
    EXPECT_THAT(scene.Subjects(host::EventKind::kBalloon), ElementsAre("QV_S00_SC1_HELP1", "QV_S00_SC1_HELP2"));
    // The early click only asks for help; it does not push the crate.
    EXPECT_EQ(scene.Flags().Int("TopCrateMoved"), 0);
  }
}

TEST(Tutorial, KeepsTheViewZoomOffInTheEntryRoomAlone) {
  // Step 4 is the point where the exits are shown, step 5 the one where the achievement has been
  // given.
  for (const auto& [mark, step] :
       {std::pair{"expect exit S00_SC1_EXIT_01", 4}, std::pair{"wait until achievement QV_ACHIEVEMENT_12", 5}}) {
    SCOPED_TRACE(mark);
    Scene scene = Scene::Walkthrough(0, mark);
    ASSERT_EQ(scene.Object(kRoom).data.Int("aHelpShown"), step);
    // Even at step 5 the zoom stays off until the room is entered again, which is why it is on
    // after the way back for step 5 but not for step 4.
    EXPECT_FALSE(scene.Stage().Zoom().enabled);
    scene.Play("click Sc1_Bg_Entry_Room 0\nexpect level 1");
    EXPECT_TRUE(scene.Stage().Zoom().enabled);
    scene.Play("click Sc2_Bg_Close_Up 0\nexpect level 0");
    EXPECT_EQ(scene.Stage().Zoom().enabled, step == 5);
    // Enough for step 4 to finish as well. The achievement must then be there once in both cases,
    // also where it was given before the visit to level 1.
    scene.Wait(400);
    EXPECT_TRUE(scene.Stage().Zoom().enabled);
    EXPECT_THAT(scene.Awards(), ElementsAre("QV_ACHIEVEMENT_12"));
  }
}

TEST(Tutorial, RepeatsTheRequestToOpenTheBar) {
  Scene scene = Scene::Walkthrough(0, "open bar");
  // The walkthrough stops before the bar is opened, and the request comes after 400 ticks of
  // leaving it shut.
  scene.Wait(399);
  EXPECT_THAT(scene.Subjects(host::EventKind::kBalloon), IsEmpty());
  scene.Wait(1);
  EXPECT_THAT(scene.Subjects(host::EventKind::kBalloon), ElementsAre("QV_S00_SC1_HELP4"));
}

TEST(Tutorial, SkipsTheBarsBalloonsWhenItIsOpenAndThenEndsSooner) {
  Scene scene = Scene::Walkthrough(0, "The crowbar goes");
  // With the bar already open when the crowbar is taken, there is nothing to ask for, and no
  // balloon comes in 100 ticks.
  scene.Play("open bar\nclick Sc1_scr_CrowBar\nwait 100");
  EXPECT_THAT(scene.Subjects(host::EventKind::kBalloon), IsEmpty());

  // The exits appear exactly 200 ticks after the lid is clicked, both on the same tick.
  scene.Play("use Sc1_inv_CrowBar on Sc1_scr_immov_crate 0\nwait\nclick Sc1_scr_immov_crate 3\nwait 199");
  EXPECT_THAT(scene.Exits(), IsEmpty());
  scene.Wait(1);
  EXPECT_THAT(scene.Exits(), ElementsAre("S00_SC1_EXIT_01", "S00_SC1_EXIT_02"));
}

TEST(Tutorial, GoesOnWithoutABalloonWhenTheCrowbarIsAlreadyUsedUp) {
  Scene scene = Scene::Walkthrough(0, "open bar");
  // Using the crowbar up takes away what the next balloon would be about. The step must still go
  // on to 3, or the tutorial would stand still.
  scene.Play("use Sc1_inv_CrowBar on Sc1_scr_immov_crate 0\nopen bar\nwait 20");
  EXPECT_EQ(scene.Balloon(), "");
  EXPECT_EQ(scene.Object(kRoom).data.Int("aHelpShown"), 3);
}

TEST(Crate, SwallowsASecondPushDuringTheFirst) {
  Scene scene = Scene::Walkthrough(0, "Two pushes");
  scene.Click(kCrate, 1);
  // No tick passes between the two clicks, so the first push is still running. The second is
  // reported as handled, but neither counts nor changes the hint.
  EXPECT_TRUE(scene.Click(kCrate, 2));
  EXPECT_EQ(scene.Flags().Int("TopCrateMoved"), 1);
  EXPECT_THAT(scene.Hints(), ElementsAre("QV_SOO_SC0_HINT01"));
}

// Notes how the crate stands at each hint, sample and exit marker of a move.
void WatchCrate(Scene& pScene, Scene::Strings& pSeen) {
  const LevelObject& crate = pScene.Object(kCrate);
  // The watcher is called as each event happens, so a line shows the crate in the middle of a move
  // and not after it. It keeps pSeen by reference and goes on adding lines after this function has
  // returned.
  pScene.Watch([&pScene, &pSeen, &crate](const host::Event& pEvent) {
    using enum host::EventKind;
    if (pEvent.kind != kHint && pEvent.kind != kHintRetired && pEvent.kind != kSample && pEvent.kind != kExit) return;
    pSeen.push_back(fmt::format("{}: state {}, pushes {}, help {}{}", pEvent.subject, crate.state,
                                pScene.Flags().Int("TopCrateMoved"), crate.data.Int("aHelpShown"),
                                crate.opacity.IsRunning() ? ", fading" : ""));
  });
}

TEST(Crate, TakesTheStepsOfAMoveInTurn) {
  Scene scene = Scene::Walkthrough(0, "Two pushes");
  Scene::Strings seen;
  WatchCrate(scene, seen);
  scene.Click(kCrate, 1);
  // The first push sets the state and the count before anything else, then changes the hints, and
  // starts the fade before the sound.
  EXPECT_THAT(seen, ElementsAre("QV_SOO_SC0_HINT01: state 1, pushes 1, help 2",  //
                                "QV_S00_SC0_HINT00: state 1, pushes 1, help 2",
                                "QvSFX_s0_sc1_CrateMove: state 1, pushes 1, help 2, fading"));
  scene.Wait();
  seen.clear();
  scene.Click(kCrate, 2);
  // The second push passes through state 2 with the count still at 1 while the hints change. State
  // 3 and the count of 2 come with the fade.
  EXPECT_THAT(seen, ElementsAre("QV_S00_SC1_HINT1: state 2, pushes 1, help 2",  //
                                "QV_SOO_SC0_HINT01: state 2, pushes 1, help 2",
                                "QvSFX_s0_sc1_CrateMove: state 3, pushes 2, help 2, fading"));

  // Opening the trapdoor sets state 9 first and adds its exit marker last, after the sound, so the
  // exit is not there before the crate has begun to fade.
  Scene later = Scene::Walkthrough(0, "click Sc1_scr_immov_crate 4");
  Scene::Strings opening;
  WatchCrate(later, opening);
  later.Click(kCrate, 4);
  EXPECT_THAT(opening, ElementsAre("QV_S00_SC1_HINT03: state 9, pushes 2, help 5",
                                   "QvSFX_s0_sc0_Trapdoor_Opens: state 9, pushes 2, help 5, fading",
                                   "S00_SC1_EXIT_03: state 9, pushes 2, help 5, fading"));
}

TEST(Crate, AnswersTheCrowbarAndOtherObjectsByPlace) {
  Scene scene = Scene::Walkthrough(0, "Two pushes");
  scene.Give("Sc1_inv_CrowBar");
  // Before the crate is pushed the crowbar gets a text and is let go.
  EXPECT_TRUE(scene.Use("Sc1_inv_CrowBar", kCrate, 1));
  EXPECT_EQ(scene.LastInfo(), "QV_GEN_INFO_WONT_WORK1");
  EXPECT_EQ(scene.Held(), "");

  Scene later = Scene::Walkthrough(0, "click Sc1_scr_immov_crate 5");
  // At the trapdoor another object is let go without a text, and the use counts as not handled.
  EXPECT_FALSE(later.Use("Sc2_inv_Wire", kCrate, 5));
  EXPECT_THAT(later.Infos(), IsEmpty());
  EXPECT_EQ(later.Held(), "");
}

TEST(Crowbar, LiesUntilTheLidIsTriedAndTheBarHasRoom) {
  Scene scene = Scene::Walkthrough(0, "Two pushes");
  // Before the lid has been tried, the crowbar neither takes the click nor sparkles.
  EXPECT_FALSE(scene.Click("Sc1_scr_CrowBar"));
  EXPECT_EQ(scene.Sparkle("Sc1_scr_CrowBar"), "");

  scene.PlayTo("The crowbar goes");
  scene.SetSlots(0);
  // With no free slot the click is handled by the text about the full bar. The cursor still offers
  // to grab, so the crowbar is lying there for another try, and no hint has been added for it.
  EXPECT_TRUE(scene.Click("Sc1_scr_CrowBar"));
  EXPECT_EQ(scene.LastInfo(), "QV_GEN_INFO_NO_SPAWN_SLOTS");
  EXPECT_EQ(scene.Cursor("Sc1_scr_CrowBar"), "CURSOR_GRAB");
  EXPECT_THAT(scene.Hints(), IsEmpty());
}

}  // namespace
}  // namespace qv
