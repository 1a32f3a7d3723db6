/*
 * Checks how the ten backgrounds of stage 3 answer the pointer, a held object and a click that
 * changes the level. A table gives the expected answers as strings with one letter for each
 * polygon, and one long test builds the same strings from the running scene and compares them. The
 * remaining tests cover what the table cannot show: ambience along a walk, descriptions that leave
 * the click untaken, the front desk after the fires, the starting state of one background and the
 * timing of a track.
 */
#include <string>

#include "tests/support/scene.h"

namespace qv {
namespace {

// One letter for each polygon.
struct Level {
  int number;
  const char* background;
  std::string cursors;  // Back, Forward, Right or Pointer
  std::string sparkles;
  std::string casualSparkles;
  std::string held;  // let Go, Refused, or answered in its Own way
};

const Level kLevels[] = {
    {0, "Sc0_Scr_BG_Twisting_Path", "FPP", "-**", "-**", "GOG"},
    {1, "Sc001_Scr_BG_Fountain", "BPB", "---", "---", "GGG"},
    {2, "Sc1_Scr_BG_Clearance", "BFPP", "--**", "----", "GGRR"},
    {3, "Sc2_Scr_BG_Library_Front", "BPPPP", "-**--", "-**--", "GRRGG"},
    {4, "Sc3_Scr_BG_Guard_Room", "BPBP", "-*-*", "-*-*", "GRGG"},
    {5, "Sc4_Scr_BG_Front_Desk", "BFPPPPPPP", "--*******", "---------", "GGROOOOOR"},
    {6, "Sc5_Scr_BG_Shelves", "BFP", "--*", "--*", "GGR"},
    {7, "Sc6_Scr_BG_End_Room", "BP", "-*", "-*", "GG"},
    {8, "Sc7_Scr_BG_Small_Room", "RPP", "-**", "-*-", "GRR"},
    {9, "Sc8_Scr_BG_Approach", "FBPPPP", "--****", "------", "GGRRRR"},
};

// Tries the stick on one polygon and sums up the outcome in a letter of the table. Let go without
// a word is G, still held with the general refusal is R, and another spoken answer is O. Still
// held in silence is '?', which stands nowhere in the table and so fails.
char AnswerToHeldObject(Scene& pScene, std::string_view pBackground, int pPolygon) {
  pScene.ClearEvents();
  pScene.Use("Sc1_inv_stick", pBackground, pPolygon);
  const bool isHeld = !pScene.Held().empty();
  // The hand is emptied for the next polygon; isHeld has to be read before this.
  if (isHeld) pScene.LetGo();
  pScene.Wait();
  if (pScene.Infos().empty()) return isHeld ? '?' : 'G';
  return isHeld && pScene.LastInfo().starts_with("QV_GEN_INFO_WONT_WORK") ? 'R' : 'O';
}

TEST(Backgrounds, AnswerThePointerAndAHeldObject) {
  Scene scene = Scene::Walkthrough(3, "A petal and a shovel");
  scene.Give("Sc1_inv_stick");
  for (const Level& level : kLevels) {
    scene.GoTo(level.number);
    for (const char* overlay : {"Sc4_scr_overlay", "Sc5_scr_overlay"}) {
      // With the overlays' polygons off, nothing of theirs lies over the background that is being
      // asked.
      if (scene.Has(overlay)) scene.Object(overlay).polygons.DisableAll();
    }

    Level seen{};
    for (int polygon = 0; polygon < scene.Object(level.background).polygons.Count(); ++polygon) {
      // Takes the letter after the prefix, so CURSOR_POINTER gives P and CURSOR_FORWARD gives F.
      seen.cursors += scene.Cursor(level.background, polygon).at(std::string_view("CURSOR_").size());
      // The loop ends with hints off, so the held object's answer below is the one given without
      // them.
      for (const bool casual : {true, false}) {
        scene.Profile().Set("ShowHints", casual);
        (casual ? seen.casualSparkles : seen.sparkles) += scene.Sparkle(level.background, polygon).empty() ? '-' : '*';
      }
      seen.held += AnswerToHeldObject(scene, level.background, polygon);
    }
    SCOPED_TRACE(level.background);
    EXPECT_EQ(seen.cursors, level.cursors);
    EXPECT_EQ(seen.sparkles, level.sparkles);
    EXPECT_EQ(seen.casualSparkles, level.casualSparkles);
    EXPECT_EQ(seen.held, level.held);
    // Trying the stick on the ways out must not have left the level.
    EXPECT_EQ(scene.Level(), level.number);
  }
}

TEST(Backgrounds, HandTheAmbienceOverOnlyWhereItChanges) {
  struct Way {
    const char* click;
    const char* newAmbience;  // "" where the old one plays on
  };
  // One continuous walk: each row starts where the click before it led, so rows cannot be
  // reordered or dropped alone.
  const Way ways[] = {
      {"Sc4_Scr_BG_Front_Desk 1", ""},
      {"Sc5_Scr_BG_Shelves 0", ""},
      {"Sc4_Scr_BG_Front_Desk 0", "Ambient_InTheJungleFX"},
      {"Sc2_scr_guard_door 1", "Ambient_WizardTowerFX"},
      {"Sc3_Scr_BG_Guard_Room 2", "Ambient_InTheJungleFX"},
      {"Sc2_Scr_BG_Library_Front 0", ""},
      {"Sc8_Scr_BG_Approach 1", ""},
      {"Sc1_Scr_BG_Clearance 0", "Ambient_OutsideAHouseFX"},
      {"Sc0_scr_vault_spot", ""},
      {"Sc001_Scr_BG_Fountain 0", ""},
      {"Sc0_Scr_BG_Twisting_Path 0", "Ambient_InTheJungleFX"},
      {"Sc1_Scr_BG_Clearance 1", ""},
  };
  Scene scene = Scene::Walkthrough(3, "The library is dark");
  for (const auto& [click, newAmbience] : ways) {
    // Forgets the ambience started by the row before, which would otherwise be read as this row's.
    scene.ClearEvents();
    scene.Play(std::string("click ") + click);
    const Scene::Strings started = scene.Subjects(host::EventKind::kAmbience);
    EXPECT_EQ(started.empty() ? "" : started.back(), newAmbience) << click;
  }
}

TEST(Backgrounds, OfTheLibraryFrontLeavesItsDescriptionsUntaken) {
  for (const bool casual : {false, true}) {
    Scene scene = Scene::Walkthrough(3, "A petal and a shovel", {.casual = casual});
    // The clicks report false and yet bring their descriptions. For polygon 4 the text depends on
    // the mode: number 2 in casual mode, number 3 without it.
    EXPECT_FALSE(scene.Click("Sc2_Scr_BG_Library_Front", 3));
    EXPECT_FALSE(scene.Click("Sc2_Scr_BG_Library_Front", 4));
    EXPECT_THAT(scene.Infos(),
                ElementsAre("QV_S03_LIBRARY_FRONT1", casual ? "QV_S03_LIBRARY_FRONT2" : "QV_S03_LIBRARY_FRONT3"));
  }
}

TEST(Backgrounds, OfTheFrontDeskOffersNoWayOutOnceAllRoomsHaveBurned) {
  constexpr std::string_view kDesk = "Sc4_Scr_BG_Front_Desk";
  Scene scene = Scene::Walkthrough(3, "The screwdriver opens");
  // In the table this polygon shows the back cursor and lets the stick go; here it shows the plain
  // pointer and refuses the stick, while polygon 1 still leads forward.
  EXPECT_EQ(scene.Cursor(kDesk, 0), "CURSOR_POINTER");
  EXPECT_EQ(scene.Cursor(kDesk, 1), "CURSOR_FORWARD");
  scene.Give("Sc1_inv_stick");
  EXPECT_EQ(AnswerToHeldObject(scene, kDesk, 0), 'R');
}

TEST(Backgrounds, OfTheApproachStartsInItsFirstState) {
  Scene scene(R"(
    [[object]]
    name = "approach"
    behaviour = "s03_sc08_bg"
    polygons = 6
    state = 3
    data = { LevelInfo = "INTRO" })");
  // The object is defined with state 3, so the 0 must come from the behaviour itself.
  EXPECT_EQ(scene.Object("approach").state, 0);
}

TEST(Backgrounds, OfThePathPlaysItsFirstTrackEarly) {
  Scene scene = Scene::Walkthrough(3, "");
  scene.Wait(1500);
  // Brackets the start of the track: later than tick 1500, and by tick 7500 exactly one has been
  // played.
  EXPECT_THAT(scene.Tracks(), IsEmpty());
  scene.Wait(6000);
  EXPECT_THAT(scene.Tracks(), ElementsAre("MysteryPeace1"));
}

}  // namespace
}  // namespace qv
