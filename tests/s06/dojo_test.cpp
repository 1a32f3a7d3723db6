/*
 * Plays the dojo, level 2, and the bookshelf seen in its zoom, level 3. Each test resumes the
 * walkthrough of stage 6 at a chosen step and drives it on with short scripts that mix actions,
 * waits and expectations. The brazier tests depend on time spent in the dojo, the bookshelf tests
 * on leaving and returning, because rows, hints and help carry over from one visit to the next.
 * The way out is polygon 0 of the zoom and the way in is polygon 1 of the dojo.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

// Solves the shelf only if no row is right yet: a click on the book that is already out puts it
// back, as a second click on polygon 6 of the first row does.
constexpr std::string_view kSolveRows = "click sc03_scr_row1 6\nclick sc03_scr_row2 1\nclick sc03_scr_row3 4";
// Leaving takes a while, hence the wait for level 2 before the click that goes back in. The last
// wait lets the new visit settle.
constexpr std::string_view kLeaveAndReturn =
    "click sc03_scr_bg_dojo_zoom 0\nwait until level 2\nclick sc02_bg_dojo 1\nwait";

// The walkthrough takes polygon 0 at this step; here polygon 1 goes first. The rack shows cell 2
// with the sword gone and cell 3 with both weapons gone.
TEST(WeaponRack, GivesTheSwordFirstToo) {
  Scene scene = Scene::Walkthrough(6, "click sc02_scr_rack 0");
  scene.Play(R"(
    click sc02_scr_rack 1
    expect cell sc02_scr_rack 2 and bar sc02_inv_sword and not hint QV_S06_SC0_HINT4
    click sc02_scr_rack 0
    expect cell sc02_scr_rack 3 and bar sc02_inv_hammer)");
}

TEST(Brazier, ExplainsWhatItLacksAndHintsInCasualMode) {
  struct Case {
    std::string fuel;  // what is in it
    std::string action;
    // Expected while the time in minutes has not passed yet, even after several tries. Where hint
    // holds the same text, the case proves that the answer does not change.
    std::string_view plain;
    std::string_view hint;
    // One minute counts as 3000 ticks.
    int minutes;
  };
  const std::string strike = "use sc00_inv_flint on sc02_scr_brazier";
  const Case cases[] = {
      {"", "click sc02_scr_brazier", "QV_S06_SC2_BRAZIER1", "QV_S06_SC2_BRAZIER6", 1},
      {"", strike, "QV_S06_SC2_BRAZIER4", "QV_S06_SC2_BRAZIER4", 3},
      {"sc00_inv_wood", strike, "QV_S06_SC2_BRAZIER3", "QV_S06_SC2_BRAZIER5", 3},
      {"sc01_inv_cotton", strike, "QV_S06_SC2_BRAZIER3", "QV_S06_SC2_BRAZIER2", 3},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.hint);
    Scene scene = Scene::Walkthrough(6, "use sc00_inv_wood on", {.casual = true});
    if (!test.fuel.empty()) scene.Play("use " + test.fuel + " on sc02_scr_brazier");
    // Three early tries must neither bring the hint forward nor leave the flint on the pointer.
    for (int click = 0; click < 3; ++click) scene.Play("wait\n" + test.action + "\nexpect not held");
    // Stops 10 ticks short of the limit, at 2990 ticks for one minute and 8990 for three. The 70
    // ticks further down then carry the case over it.
    scene.Wait(test.minutes * 3000 - 10);
    scene.Play(test.action);
    EXPECT_EQ(scene.LastInfo(), test.plain);
    scene.Play("wait 70\n" + test.action);
    EXPECT_EQ(scene.LastInfo(), test.hint);
  }
}

TEST(Brazier, BurnsAndWarmsUpOnlyWhileTheDojoIsShown) {
  // The 300 ticks spent in the bedroom after lighting must not count towards the heat, and the
  // loop must be silent there. Back in the dojo the brazier is still cold after 200 ticks and hot
  // 2 ticks later.
  Scene scene = Scene::Walkthrough(6, "use sc00_inv_wood on");
  scene.Play(R"(
    use sc01_inv_cotton on sc02_scr_brazier
    expect not hint QV_S06_SC2_HINT1
    wait
    use sc00_inv_wood on sc02_scr_brazier
    wait
    use sc00_inv_flint on sc02_scr_brazier
    click sc02_bg_dojo 0
    wait 300
    expect not flag BrazierHot and not loop QvSFX_s3_sc1_leaves_burning
    click sc01_bg_bedroom 1
    expect effect sc02_scr_brazier brazier_fire and loop QvSFX_s3_sc1_leaves_burning
    wait 200
    expect not flag BrazierHot
    wait 2
    expect flag BrazierHot and info QV_S06_SC2_BOOKSHELF2)");
  EXPECT_EQ(scene.Cursor("sc02_bg_dojo", 1), "CURSOR_ZOOM");
  EXPECT_EQ(scene.Sparkle("sc02_bg_dojo", 1), "");

  // Enabled directly, so that the click reaches the hot brazier and its remark can be checked.
  scene.Object("sc02_scr_brazier").polygons.Enable(0);
  scene.Play("click sc02_scr_brazier\nexpect info QV_S06_SC2_BRAZIER7");
}

TEST(Bookshelf, SlidesForAPlayerWhoZoomedWhileItUnlocked) {
  Scene scene = Scene::Walkthrough(6, "wait until exit S06_SC2_ZOOM_DOJO");
  // The zoom is entered while the shelf is still in state 1. Solving the rows brings the player
  // back without a click, and the shelf must then finish: its own polygon 0 is on and the way into
  // the zoom is off.
  scene.Play("wait until state sc02_scr_bookshelf 1\nclick sc02_bg_dojo 1\nwait");
  scene.Play(kSolveRows);
  scene.Play("wait until level 2\nwait\nexpect polygon sc02_scr_bookshelf 0 and not polygon sc02_bg_dojo 1");
}

TEST(Bookshelf, SurvivesRepeatedClicksOnTheWayBack) {
  Scene scene = Scene::Walkthrough(6, "click sc03_scr_row1 6");
  // The results are ignored on purpose. What matters is that the extra clicks leave the shutter at
  // cell 0 and the rows solvable on the next visit.
  for (int click = 0; click < 10; ++click) scene.Click("sc03_scr_bg_dojo_zoom", 0);
  scene.Play("wait until level 2\nexpect cell sc03_scr_shutter 0\nclick sc02_bg_dojo 1\nwait");
  scene.Play(kSolveRows);
  scene.Play("wait until flag BooksInOrder");
}

TEST(Bookshelf, LetsThePlayerOutEarlyFromTheSecondVisitOn) {
  Scene scene = Scene::Walkthrough(6, "Behind the shutter");
  // On the first visit the way out is still shut after 30 ticks. On the second it takes a click
  // straight after entry and leads out within 10 ticks, with the shutter and its flag back at
  // zero.
  scene.Play(R"(
    wait 30
    expect not polygon sc03_scr_bg_dojo_zoom 0
    wait
    click sc03_scr_bg_dojo_zoom 0
    wait until level 2
    click sc02_bg_dojo 1
    click sc03_scr_bg_dojo_zoom 0
    wait until level 2 within 10
    expect cell sc03_scr_shutter 0 and flag CloseAnime 0)");
}

TEST(Bookshelf, RowThatClosesShowsTheBookThatItTogglesAsItsStill) {
  Scene scene = Scene::Walkthrough(6, "click sc03_scr_row1 6");
  scene.Play("click sc03_scr_bg_dojo_zoom 0\nwait 1\nexpect state sc03_scr_row1 4");
  // The row is closing, in state 4, and still takes the click. Books count from 1 and polygons
  // from 0, so polygon 2 gives CurrentBook 3 and the still image ending in 3.
  EXPECT_TRUE(scene.Click("sc03_scr_row1", 2));
  scene.Play("expect state sc03_scr_row1 5 and cell sc03_scr_row1 0 and data sc03_scr_row1 CurrentBook 3");
  EXPECT_EQ(scene.Object("sc03_scr_row1").smallImage, "sc03_scr_row1_3");
}

TEST(Bookshelf, WayBackWithoutItsShutterTakesNoClick) {
  Scene scene = Scene::Walkthrough(6, "click sc03_scr_row1 6");
  // The way back names its shutter in OriginalObject. With no such object the click is refused,
  // and the row goes on opening to state 2 undisturbed.
  scene.Object("sc03_scr_bg_dojo_zoom").data.Set("OriginalObject", "nothing");
  EXPECT_FALSE(scene.Click("sc03_scr_bg_dojo_zoom", 0));
  scene.Play("wait\nexpect state sc03_scr_row1 2");
}

TEST(Bookshelf, RowIsRightOnlyWhileItsBookIsOutButRemembersThatBetweenVisits) {
  Scene scene = Scene::Walkthrough(6, "click sc03_scr_row1 6");
  scene.Click("sc03_scr_row1", 6);
  // The row is still moving from the click before, so it refuses another book.
  EXPECT_FALSE(scene.Click("sc03_scr_row1", 0));
  scene.Play(R"(
    wait
    expect flag Row1Right and cell sc03_scr_row1 7 and not hint QV_S06_SC3_HINT1
    click sc03_scr_row1 6
    wait
    expect not flag Row1Right and cell sc03_scr_row1 0
    click sc03_scr_row1 6
    wait
    click sc03_scr_bg_dojo_zoom 0
    wait until level 2
    expect not exit S06_SC2_ZOOM_DOJO)");
  EXPECT_EQ(scene.Object("sc03_scr_row1").smallImage, "sc03_scr_row1_7");
  // The row comes back at cell 0 with the chosen book as its still image, yet it counts as right:
  // solving the other two rows is enough.
  scene.Play(R"(
    click sc02_bg_dojo 1
    wait
    expect cell sc03_scr_row1 0
    click sc03_scr_row2 1
    click sc03_scr_row3 4
    wait until flag BooksInOrder)");
}

TEST(Bookshelf, HintsAtTheVaultUntilTheClueIsTaken) {
  Scene scene = Scene::Walkthrough(6, "The dial opens the vault");
  scene.GoTo(3);
  scene.Play("expect hint QV_S06_SC1_HINT3 and not hint QV_S06_SC3_HINT1");
  scene.GoTo(1);
  scene.PlayTo("click sc01_inv_clue");
  scene.Play("expect not hint QV_S06_SC1_HINT3");
}

TEST(Bookshelf, MovesOnToTheSecondHintAfterTwoMinutes) {
  Scene scene = Scene::Walkthrough(6, "Behind the shutter");
  // The limit is 6000 ticks. At 5999 the first hint still stands alone; one tick later the change
  // is due, and the next visit must show the second hint in its place.
  scene.Play("wait 5999\nexpect hint QV_S06_SC3_HINT1 and not hint QV_S06_SC3_HINT2\nwait 1");
  scene.Play(kLeaveAndReturn);
  EXPECT_THAT(scene.Hints(), ElementsAre("QV_S06_SC3_HINT2"));
}

TEST(Bookshelf, HelpsACasualPlayerOncePerVisitFromTheThird) {
  Scene scene = Scene::Walkthrough(6, "click sc03_scr_row1 6", {.casual = true});
  // The walkthrough has made the first visit, so this return is the second and stays without help.
  // The two returns after it are the third and fourth, which give one help each.
  scene.Play(kLeaveAndReturn);
  EXPECT_THAT(scene.Infos(), IsEmpty());
  scene.Play(kLeaveAndReturn);
  scene.Play(kLeaveAndReturn);
  EXPECT_THAT(scene.Infos(), ElementsAre("QV_S06_SC3_HELP", "QV_S06_SC3_HELP"));
}

}  // namespace
}  // namespace qv
