/*
 * Checks how the backgrounds of stage 0 answer clicks and held objects by polygon, and what they
 * start by themselves after a wait. Each scene is a walkthrough of the stage that stops before the
 * step named by the given text, and the test goes on by hand from there, often jumping to a level
 * with GoTo.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

TEST(MansionBackgrounds, ReleaseOrRefuseAHeldObjectByPolygon) {
  struct Case {
    int level;
    std::string_view background;
    int polygon;
    bool released;
  };
  // With an object in hand a polygon does one of two things: it lets go of the object without a
  // word, or it keeps it in hand and shows a text. Use returns false for both, so the hand and the
  // texts tell them apart.
  for (const auto& [level, background, polygon, released] : {
           Case{1, "Sc2_Bg_Close_Up", 3, true},
           Case{2, "Sc3_Bg_HiddenChamberDark", 1, true},
           Case{2, "Sc3_Bg_HiddenChamberDark", 2, false},
           Case{3, "Sc3_Bg_HiddenChamber", 1, true},
           Case{3, "Sc3_Bg_HiddenChamber", 15, false},
           Case{4, "Sc4_Bg_Study", 10, true},
           Case{7, "Sc7_Bg_Mains_Room", 0, false},
           Case{8, "Sc8_Bg_Almirah", 1, true},
           Case{8, "Sc8_Bg_Almirah", 2, false},
       }) {
    SCOPED_TRACE(testing::Message() << background << ' ' << polygon);
    Scene scene = Scene::Walkthrough(0, "");
    scene.GoTo(level);
    scene.Give("Sc2_inv_Wire");
    EXPECT_FALSE(scene.Use("Sc2_inv_Wire", background, polygon));
    EXPECT_EQ(scene.Held().empty(), released);
    EXPECT_EQ(scene.Infos().empty(), released);
    // Polygon 1 of the dark chamber leads to level 0 on a plain click, but with an object in hand
    // no polygon here changes the level.
    EXPECT_EQ(scene.Level(), level);
  }
}

TEST(MansionBackgrounds, DescribeTheirLookSpots) {
  struct Case {
    int level;
    std::string_view background;
    int polygon;
    std::string_view text;
  };
  // The number in a text need not be that of the polygon: polygon 12 of the hall gives BG11, and
  // polygon 8 of the mains room BG2.
  for (const auto& [level, background, polygon, text] : {
           Case{2, "Sc3_Bg_HiddenChamberDark", 2, "QV_S00_SC3_DARK"},
           Case{3, "Sc3_Bg_HiddenChamber", 14, "QV_S00_SC4_BG14"},
           Case{4, "Sc4_Bg_Study", 0, "QV_S00_SC5_BG0"},
           Case{5, "Sc3_Bg_Table", 3, "QV_S00_SC6_CHEST"},
           Case{6, "Sc6_Bg_The_Hall", 12, "QV_S00_SC7_BG11"},
           Case{7, "Sc7_Bg_Mains_Room", 8, "QV_S00_SC8_BG2"},
       }) {
    Scene scene = Scene::Walkthrough(0, "");
    scene.GoTo(level);
    EXPECT_TRUE(scene.Click(background, polygon));
    EXPECT_EQ(scene.LastInfo(), text);
  }
}

TEST(MansionBackgrounds, TakeTheChambersTextPatternAsPlainText) {
  Scene scene = Scene::Walkthrough(0, "The chamber holds");
  scene.Object("Sc3_Bg_HiddenChamber").data.Set("InfoStrBg", "%s%n_%d_%d");
  scene.Click("Sc3_Bg_HiddenChamber", 2);
  // Only the first %d is replaced, here by polygon 2, and the rest stays as it is. A printf-style
  // call with this pattern would look for arguments that nobody passed.
  EXPECT_EQ(scene.LastInfo(), "%s%n_2_%d");
}

TEST(MansionBackgrounds, SparkleInCasualModeOnlyOnTheLightSwitch) {
  Scene scene = Scene::Walkthrough(0, "click Sc3_Bg_HiddenChamberDark", {.casual = true});
  EXPECT_NE(scene.Sparkle("Sc3_Bg_HiddenChamberDark", 0), "");
  scene.GoTo(4);
  EXPECT_EQ(scene.Sparkle("Sc4_Bg_Study", 3), "");

  // The study's polygon 3 sparkles only once the profile turns ShowHints off; polygon 10, which
  // lets go of held objects, stays plain even then.
  scene.Profile().Set("ShowHints", false);
  EXPECT_NE(scene.Sparkle("Sc4_Bg_Study", 3), "");
  EXPECT_EQ(scene.Sparkle("Sc4_Bg_Study", 10), "");
}

TEST(MansionBackgrounds, LetTheLightGoOffAndOnAgain) {
  Scene scene = Scene::Walkthrough(0, "The chamber holds");
  // Cleared first, so that the flag found set after the light comes on must have been set by these
  // clicks.
  scene.Flags().Set("DontRestartMusic", false);
  scene.Play(R"(
    click Sc3_Bg_HiddenChamber 15
    expect level 2 and sample QvSFX_s0_sc3_switch_flipped
    click Sc3_Bg_HiddenChamberDark 0
    expect level 3 and flag DontRestartMusic
    click Sc3_Bg_HiddenChamber 15
    click Sc3_Bg_HiddenChamberDark 1
    expect level 0)");
}

TEST(MansionBackgrounds, StartTheMusicAfterTheFirstWaitAndThenAfterTheLongOne) {
  Scene scene = Scene::Walkthrough(0, "");
  scene.Wait(1500);
  EXPECT_THAT(scene.Tracks(), IsEmpty());
  scene.Play("wait until track Mystery1 within 50");

  // Tracks are read from the recorded events, so the first Mystery1 must go before the second can
  // be awaited.
  scene.ClearEvents();
  // The second wait is counted from the end of the track, hence its length on top of the 12000
  // ticks.
  scene.Wait(host::SilentAudio::kTrackLength + 12000);
  EXPECT_THAT(scene.Tracks(), IsEmpty());
  scene.Wait(50);
  EXPECT_THAT(scene.Tracks(), ElementsAre("Mystery1"));
  EXPECT_EQ(scene.Flags().Int("StageCounter"), -1);
}

TEST(MansionBackgrounds, ShowTheHallsIntroductionOnceAfterAFullWait) {
  Scene scene = Scene::Walkthrough(0, "");
  scene.GoTo(6);
  // These 20 ticks must not count after the return. If they did, the panel would be up well before
  // the 24 ticks below are over.
  scene.Wait(20);
  scene.GoTo(4);
  scene.GoTo(6);
  scene.Play("wait 24\nexpect not panel\nwait 1\nclose");
  scene.Reload();
  scene.Play("wait 100\nexpect not panel");
}

TEST(MansionBackgrounds, AskForARatingOnceWhenTheMainsAreRepaired) {
  Scene scene = Scene::Walkthrough(0, "wait until data Sc7_Bg_Mains_Room");
  scene.Wait(100);
  EXPECT_THAT(scene.Events(), Not(Contains("rating prompt")));
  scene.Wait(300);
  // By 400 ticks the prompt has come, and just once; after the first 100 it had not.
  EXPECT_THAT(scene.Events(), Contains("rating prompt").Times(1));
}

}  // namespace
}  // namespace qv
