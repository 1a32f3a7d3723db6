/*
 * Plays stage 1's walkthrough up to a given line, then acts from there by clicks, held objects or
 * jumps between levels, and checks how the rooms respond. Results are read back through accessors
 * such as Events and Loops or through expect lines in a script. The route stops short of the line
 * it is given, so a test can play that line itself under changed conditions. Several tests clear
 * the recorded events midway, so that a later check sees just the step in question.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

// Looks through the whole event record, so a caller that wants to see no second fade clears the
// record after the first.
bool HasFadedAmbience(const Scene& pScene) {
  return testing::Value(pScene.Events(), Contains(StartsWith("fade out ambience")));
}

// The three answers differ in what is left behind: a refusal keeps the key in hand and shows an
// info, a release empties the hand silently, and a taken object does the same but makes Use return
// true as well. No case may change the level or set ZoomLocation, even on a polygon that a bare
// click would follow.
TEST(TowerBackgrounds, AnswerAHeldObjectByPolygon) {
  enum Answer { kRefused, kReleased, kReleasedAndTaken };
  struct Case {
    int level;
    std::string_view background;
    int polygon;
    Answer answer;
  };
  for (const auto& [level, background, polygon, answer] : {
           Case{1, "sc1_bg_laboratory", 1, kReleased},
           Case{1, "sc1_bg_laboratory", 2, kRefused},
           Case{3, "sc3_bg_hidden_hall", 0, kRefused},
           Case{4, "Sc4_Scr_BG_Narrow_Hallway_Left", 2, kReleased},
           Case{6, "sc6_bg_arcane_store", 0, kReleasedAndTaken},
           Case{7, "sc7_bg_arcane_study", 0, kReleasedAndTaken},
           Case{7, "sc7_bg_arcane_study", 1, kRefused},
           Case{8, "sc8_bg_almirah", 0, kReleasedAndTaken},
           Case{8, "sc8_bg_almirah", 1, kRefused},
           Case{9, "sc9_bg_sanctum", 0, kReleasedAndTaken},
           Case{10, "sc10_bg_close_up", 3, kReleased},
       }) {
    SCOPED_TRACE(testing::Message() << background << ' ' << polygon);
    // Each row gets its own scene, because a released key or a shown info would otherwise colour
    // the next row.
    Scene scene = Scene::Walkthrough(1, "");
    scene.GoTo(level);
    scene.Give("sc2_inv_chest_key");
    EXPECT_EQ(scene.Use("sc2_inv_chest_key", background, polygon), answer == kReleasedAndTaken);
    EXPECT_EQ(scene.Held().empty(), answer != kRefused);
    EXPECT_EQ(scene.Infos().empty(), answer != kRefused);
    EXPECT_FALSE(scene.Flags().Bool("ZoomLocation"));
    EXPECT_EQ(scene.Level(), level);
  }
}

// The expected text name is built from level and polygon, so a row needs no string of its own:
// level 7 with polygon 5 puts both numbers into the name.
TEST(TowerBackgrounds, DescribeTheirLookSpotsAndSparkleThereOutsideCasualMode) {
  struct Case {
    int level;
    std::string_view background;
    int lastPolygon;
  };
  for (const auto& [level, background, polygon] :
       {Case{0, "sc0_bg_study", 7}, Case{1, "sc1_bg_laboratory", 7}, Case{2, "sc2_bg_tower_top", 1},
        Case{3, "sc3_bg_hidden_hall", 5}, Case{6, "sc6_bg_arcane_store", 6}, Case{7, "sc7_bg_arcane_study", 5},
        Case{9, "sc9_bg_sanctum", 4}}) {
    Scene scene = Scene::Walkthrough(1, "");
    scene.GoTo(level);
    scene.Click(background, polygon);
    EXPECT_EQ(scene.LastInfo(), Numbered(Numbered("QV_S01_SC", level) + "_BG", polygon));
    EXPECT_NE(scene.Sparkle(background, polygon), "");
    // The same polygon is asked again in the same scene, so the sparkle has to follow the profile
    // as it stands at the call, not as it was on entry.
    scene.Profile().Set("ShowHints", true);
    EXPECT_EQ(scene.Sparkle(background, polygon), "");
  }
}

// Polygon 0 leaves for the study without a fade, while coming back through polygon 5 of the golem
// does fade.
TEST(Laboratory, FadesTheAmbienceOnlyThroughThePortal) {
  Scene scene = Scene::Walkthrough(1, "# In the laboratory, a stone");
  scene.Click("sc1_bg_laboratory", 0);
  EXPECT_FALSE(HasFadedAmbience(scene));
  scene.Click("sc0_scr_golem", 5);
  EXPECT_TRUE(HasFadedAmbience(scene));

  // Drops the golem's fade from the record, so that the trip into the close-up and back is judged
  // alone. The portal is then checked by the ambience itself no longer playing.
  scene.ClearEvents();
  scene.Play("click sc1_bg_laboratory 1\nclick sc10_bg_close_up 0");
  EXPECT_FALSE(HasFadedAmbience(scene));
  scene.Play("click sc1_scr_portal\nexpect level 2 and not ambience");
}

// Going into the close-up turns the hum down to 20 over 30 ticks, and coming back raises it to 100
// over the same time. One loop must be playing after the round trip, and none once polygon 0 has
// led out of the laboratory.
TEST(Laboratory, HumsOnMoreQuietlyInItsCloseUp) {
  Scene scene = Scene::Walkthrough(1, "# In the laboratory, a stone");
  scene.Click("sc1_bg_laboratory", 1);
  EXPECT_THAT(scene.Events(), Contains("loop volume (20, 30 ticks)"));
  scene.Click("sc10_bg_close_up", 2);
  EXPECT_THAT(scene.Events(), Contains("loop volume (100, 30 ticks)"));
  EXPECT_THAT(scene.Loops(), ElementsAre("QvSFX_s1_sc1_TeleporterHum_01"));
  scene.Click("sc1_bg_laboratory", 0);
  EXPECT_THAT(scene.Loops(), IsEmpty());
}

TEST(HiddenHall, FadesTheAmbienceOnlyThroughTheTeleporter) {
  Scene scene = Scene::Walkthrough(1, "# The hidden hall's doors");
  scene.Click("Sc3_Scr_Teleporter");
  EXPECT_TRUE(HasFadedAmbience(scene));
  scene.Click("sc1_scr_portal");

  // The teleporter's fade is cleared first, so this covers just the stretch of the route up to the
  // mugs, which must neither fade the ambience nor leave a loop running.
  scene.ClearEvents();
  scene.PlayTo("# Three mugs");
  EXPECT_FALSE(HasFadedAmbience(scene));
  EXPECT_THAT(scene.Loops(), IsEmpty());
}

// A load made in level 8 leaves an effect on the teleporter of level 3, and the next change to
// another level has to take it away. Entering level 3 must then record exactly one effect event,
// the one the teleporter now carries.
TEST(HiddenHall, ShowsItsTeleporterAfreshOnTheFirstEntryAfterALoadElsewhere) {
  Scene scene = Scene::Walkthrough(1, "# Its shelves give enough");
  ASSERT_EQ(scene.Level(), 8);
  scene.Reload();
  EXPECT_NE(scene.Effect("Sc3_Scr_Teleporter"), "");

  scene.GoTo(6);
  EXPECT_EQ(scene.Effect("Sc3_Scr_Teleporter"), "");
  scene.ClearEvents();
  scene.GoTo(3);
  EXPECT_THAT(scene.Subjects(host::EventKind::kEffect), ElementsAre(scene.Effect("Sc3_Scr_Teleporter")));
}

TEST(Hallways, AnnounceTheirRoomsByName) {
  Scene scene = Scene::Walkthrough(1, "");
  scene.GoTo(4);
  EXPECT_THAT(scene.Exits(), ElementsAre("S01_SC4_ENTER_ARCANE_STORE", "S01_SC4_ENTER_HALL_LEFT"));
  // Zero ticks means the volume is set at once on entry, unlike the laboratory's change over 30
  // ticks.
  EXPECT_THAT(scene.Events(), Contains("loop volume (20, 0 ticks)"));
  scene.GoTo(5);
  EXPECT_THAT(scene.Exits(), ElementsAre("S01_SC4_ENTER_ARCANE_STUDY", "S01_SC4_ENTER_HALL_LEFT"));
  EXPECT_THAT(scene.Loops(), ElementsAre("QvSFX_s1_sc1_TeleporterHum_03"));
}

// The door rests at cell 4 in state 0 and at cell 0 in state 1. A pointer that leaves for five
// ticks and returns still finds it at cell 0 in state 1 in the end. When the pointer comes back
// one tick after the state fell to 0, state 1 returns only with the door at cell 4 again.
TEST(HoverDoor, ChangesItsStateOnlyWhileThePointerAgrees) {
  Scene scene = Scene::Walkthrough(1, "# The hidden hall's doors");
  EXPECT_FALSE(scene.Click("sc3_scr_left_door"));
  scene.Play(R"(
    wait 5
    hover
    wait
    expect cell sc3_scr_left_door 4 and state sc3_scr_left_door 0
    hover sc3_scr_left_door
    wait 1
    expect state sc3_scr_left_door 1
    hover
    wait 5
    hover sc3_scr_left_door
    wait
    expect cell sc3_scr_left_door 0 and state sc3_scr_left_door 1
    hover
    wait 1
    expect state sc3_scr_left_door 0 and not data sc3_scr_left_door CycleImages
    hover sc3_scr_left_door
    wait until state sc3_scr_left_door 1
    expect cell sc3_scr_left_door 4)");
  EXPECT_EQ(scene.Cursor("sc3_scr_left_door"), "CURSOR_LEFT");

  // A wrong object is let go, and the attempt must not lead through the door.
  EXPECT_FALSE(scene.Use("sc10_inv_portal_meter", "sc3_scr_left_door"));
  scene.Play("expect level 3 and not held");
}

// The conversation runs once before the older save is loaded, so anything remembered outside the
// save would keep it from opening a second time.
TEST(Sanctum, GivesAnEarlierSaveItsConversationAgain) {
  Scene scene = Scene::Walkthrough(1, "# Reading the book brings");
  const std::string earlier = scene.Console().Save();
  scene.PlayTo("expect track ThreateningConversation");
  scene.Console().Load(earlier);
  scene.Play(R"(
    click sc9_inv_book
    close
    wait until panel Dialog within 5
    end
    wait until stage 1 complete)");
}

TEST(Sanctum, GivesANewGameItsConversationButNotASecondVisit) {
  Scene scene = Scene::Walkthrough(1, "expect track ThreateningConversation");
  scene.GoTo(7);
  scene.GoTo(9);
  scene.Play("wait 10\nexpect not panel");

  // Running OnInit by hand stands for a new game: it makes the conversation due again without
  // another entry into the level.
  scene.Call("sc9_bg_sanctum", [](LevelObject& pObj) { pObj.Table().OnInit(pObj); });
  scene.Play("wait until panel Dialog within 5");
}

// SanctumTalkOver alone must not end the stage. Once the book counts as read, the first tick opens
// the dialog and the second completes the stage, so the order holds even with the end flag set
// beforehand.
TEST(Sanctum, EndsTheStageOnlyAfterTheConversationHasOpened) {
  Scene scene = Scene::Walkthrough(1, "");
  scene.GoTo(9);
  scene.Flags().Set("SanctumTalkOver", true);
  scene.Play("wait 10\nexpect level 9");
  scene.Flags().Set("SanctumBookRead", true);
  scene.Play("wait 1\nexpect panel Dialog and not stage 1 complete\nwait 1\nexpect stage 1 complete");
}

TEST(Sanctum, AwardsNothingOnceTheTimeIsUp) {
  Scene scene = Scene::Walkthrough(1, "# Reading the book brings");
  scene.Wait(15000);
  // Stops before the final wait, which the next line plays itself. The award check must still be
  // recorded although it grants nothing.
  scene.PlayTo("wait until stage 1 complete");
  scene.Play("wait until stage 1 complete");
  EXPECT_THAT(scene.Awards(), IsEmpty());
  EXPECT_THAT(scene.Events(), Contains("check NoBrainer"));
}

// Whatever gives an object stays as it is on a full bar, and the route goes on once there is room.
TEST(Tower, LosesNothingToAFullBar) {
  // Every click here hands out an object. The route halts just before it, so the click is first
  // made with no slot free.
  for (const std::string_view click :
       {"click sc0_scr_golem 2", "click sc10_scr_blue_powder", "click sc10_scr_portal_meter",
        "click sc2_scr_dispel_note", "click Sc2_scr_hole_in_the_roof 2", "click sc2_scr_table 1",
        "click sc0_scr_ground_chest 1", "click sc8_scr_almirah_zoomed 2", "click sc7_scr_scroll_tray",
        "click sc7_scr_cupboard 1", "click Sc9_scr_magic_chest 1"}) {
    SCOPED_TRACE(click);
    Scene scene = Scene::Walkthrough(1, click);
    const auto hints = scene.Hints();
    scene.SetSlots(0);
    scene.Play(click);
    scene.Play("expect info QV_GEN_INFO_NO_SPAWN_SLOTS\nwait");
    EXPECT_THAT(scene.Samples(), Not(Contains("QvSFX_gen_ObjectPickup")));
    // A refused object must leave the hints as they were, since its task is still open.
    EXPECT_EQ(scene.Hints(), hints);

    // The route resumes with the refused click itself, now with room, and the count of 4 at the
    // end shows that nothing needed was lost on the way.
    scene.SetSlots(20);
    scene.PlayTo("# Reading the book brings");
    scene.Play("expect data sc0_inv_data_keeper NumOfFacts 4");
  }
}

}  // namespace
}  // namespace qv
