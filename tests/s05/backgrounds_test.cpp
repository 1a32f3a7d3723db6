/*
 * Checks the backgrounds of the fifth walkthrough: their exits, cursors, sparkles and texts, how
 * they treat a held object, and when ambience and music change. Unlike tables that build a scene
 * for each row, most of the work here is done in one scene that moves from row to row, so a row
 * has to leave the hand empty and the log is cleared where it is counted. The background is looked
 * up by level number, which is why the order of kBackgrounds matters.
 */
#include <string>
#include <string_view>

#include "tests/support/scene.h"

namespace qv {
namespace {

// The name of each level's background.
constexpr std::string_view kBackgrounds[] = {
    "sc00_scr_bg_entrance",    "sc01_scr_bg_stone_circle", "sc02_scr_bg_keeper",    "sc03_scr_bg_gallery",
    "sc04_scr_bg_wizard_room", "sc05_scr_bg_corridor",     "sc06_scr_bg_store_room"};

// Starts every caller at the same step of the walkthrough, in the mode given by the options.
Scene PastTheIntroduction(const SceneOptions& pOptions = {}) {
  return Scene::Walkthrough(5, "click sc00_scr_rod_spawner", pOptions);
}

TEST(AcademyBackgrounds, ReleaseAHeldObjectEverywhere) {
  struct Case {
    int level;
    int polygon;
    bool refused;
    bool taken;
  };
  Scene scene = PastTheIntroduction();
  // Given once for all rows. Each release has to put it back where the next row can use it again.
  scene.Give("sc04_inv_wench");
  for (const auto& [level, polygon, refused, taken] : {
           Case{1, 0, false, false},
           Case{0, 1, false, true},
           Case{0, 2, true, true},
           Case{2, 0, false, true},
           Case{2, 2, true, true},
           Case{3, 0, false, false},
           Case{3, 1, true, true},
           Case{5, 0, false, false},
           Case{5, 4, true, true},
       }) {
    SCOPED_TRACE(testing::Message() << "level " << level << ", polygon " << polygon);
    scene.GoTo(level);
    scene.Wait();
    scene.ClearEvents();
    // The result does not tell whether the object was released: polygon 0 of level 1 returns false
    // and shows no text, yet the hand must be empty afterwards, as in every other row.
    EXPECT_EQ(scene.Use("sc04_inv_wench", kBackgrounds[level], polygon), taken);
    EXPECT_EQ(scene.Infos().size(), refused ? 1U : 0U);
    scene.Play("expect not held and not panel and level " + std::to_string(level));
  }
}

TEST(AcademyBackgrounds, AnswerThePointerAndBareClicksByPolygon) {
  struct Case {
    int level;
    int polygon;
    std::string_view cursor;
    bool sparkles;
    bool sparklesInCasualMode;
    std::string_view text = {};
  };
  Scene scene = PastTheIntroduction();
  for (const Case& spot : {
           Case{0, 0, "CURSOR_FORWARD", false, false},
           Case{0, 1, "CURSOR_ZOOM", false, false},
           Case{0, 2, "CURSOR_POINTER", true, false, "QV_S05_SC0_BG1"},
           Case{0, 4, "CURSOR_POINTER", false, false, "QV_S05_SC0_BG3"},
           Case{1, 0, "CURSOR_BACK", false, false},
           Case{1, 1, "CURSOR_POINTER", true, true},
           Case{2, 0, "CURSOR_LEFT", false, false},
           Case{2, 1, "CURSOR_FORWARD", false, false},
           Case{2, 2, "CURSOR_ZOOM", true, true},
           Case{2, 5, "CURSOR_POINTER", true, false, "QV_S05_SC2_BG3"},
           Case{3, 0, "CURSOR_BACK", false, false},
           Case{3, 2, "CURSOR_POINTER", true, false, "QV_S05_SC3_BG2"},
           Case{5, 3, "CURSOR_POINTER", true, false, "QV_S05_SC5_BG3"},
       }) {
    SCOPED_TRACE(testing::Message() << "level " << spot.level << ", polygon " << spot.polygon);
    const std::string_view background = kBackgrounds[spot.level];
    scene.GoTo(spot.level);
    EXPECT_EQ(scene.Cursor(background, spot.polygon), spot.cursor);
    // The last pass leaves ShowHints on, so the click below and the cursor of the next row are
    // checked in casual mode.
    for (const bool casual : {false, true}) {
      scene.Profile().Set("ShowHints", casual);
      EXPECT_EQ(!scene.Sparkle(background, spot.polygon).empty(), casual ? spot.sparklesInCasualMode : spot.sparkles);
    }
    // A row without a text is not clicked; several of these spots are exits and would leave the
    // level.
    if (spot.text.empty()) continue;
    EXPECT_TRUE(scene.Click(background, spot.polygon));
    EXPECT_EQ(scene.LastInfo(), spot.text);
  }

  // The last row left the scene in level 5, so the corridor can be clicked without another GoTo.
  // Polygon 4 takes the click but has nothing to say.
  scene.ClearEvents();
  EXPECT_TRUE(scene.Click("sc05_scr_bg_corridor", 4));
  EXPECT_THAT(scene.Infos(), IsEmpty());
}

TEST(AcademyBackgrounds, TreatFurtherPolygonsOfTheCircleAndTheGalleryAsExits) {
  // A small stage of its own gives the backgrounds exits on further polygons. Polygons count from
  // 0 but the keys from 1, so polygon 1 of the circle follows NextLevel2 to level 3, and polygon 3
  // of the gallery follows NextLevel4 to level 7.
  Scene scene(R"(
    [[object]]
    name = "circle"
    behaviour = "s05_sc01_bg_stone_circle"
    polygons = 2
    data = { NextLevel2 = 3, MovementSound = "steps" }
    [[object]]
    name = "gallery"
    behaviour = "s05_sc03_bg_gallery"
    level = 3
    polygons = 4
    data = { NextLevel4 = 7 })");
  scene.Play(R"(
    click circle 1
    expect level 3 and sample steps)");
  // As an exit this polygon still has the plain pointer and a sparkle, unlike the exits that show
  // a direction.
  EXPECT_EQ(scene.Cursor("gallery", 3), "CURSOR_POINTER");
  EXPECT_NE(scene.Sparkle("gallery", 3), "");
  scene.Play("click gallery 3\nexpect level 7");
}

TEST(AcademyBackgrounds, FadeTheAmbienceOnlyBetweenOutdoorsAndIndoors) {
  struct Step {
    std::string_view click;
    bool fades;
  };
  Scene scene = PastTheIntroduction();
  // The rows are one round trip and cannot be reordered: from level 0 to 1 and back, then to 2, 3,
  // 2 and back to 0. Only the two steps between levels 0 and 2 fade.
  for (const auto& [click, fades] : {
           Step{"click sc00_scr_bg_entrance 1", false},
           Step{"click sc01_scr_bg_stone_circle 0", false},
           Step{"click sc00_scr_bg_entrance 0", true},
           Step{"click sc02_scr_bg_keeper 1", false},
           Step{"click sc03_scr_bg_gallery 0", false},
           Step{"click sc02_scr_bg_keeper 0", true},
       }) {
    scene.ClearEvents();
    scene.Play(click);
    EXPECT_THAT(scene.Events(), Contains("fade out ambience (20 ticks)").Times(fades ? 1 : 0)) << click;
  }
  scene.Play("expect ambience Ambient_InTheJungleFX");
}

TEST(AcademyBackgrounds, StartTheMusicEarlyAtTheEntranceAlone) {
  Scene scene = PastTheIntroduction();
  scene.GoTo(2);
  // A long stay in level 2 shows that time alone does not bring the music. The entrance then has
  // to start it within 50 ticks, while the gallery may take up to 20000.
  scene.Wait(2000);
  EXPECT_THAT(scene.Tracks(), IsEmpty());
  scene.GoTo(0);
  scene.Play("wait until track Suspense1 within 50");
  scene.GoTo(3);
  scene.Play("wait until track Ambient_VelmontAcademyInteriorTexture within 20000");
}

TEST(AcademyBackgrounds, OpenTheKeepersBookOrItsEasyForm) {
  for (const bool casual : {false, true}) {
    Scene scene = Scene::Walkthrough(5, "The keeper's safe", {.casual = casual});
    scene.Click("sc02_scr_bg_keeper", 2);
    EXPECT_EQ(scene.Panel(), casual ? "Book KeeperLedgerEasy" : "Book KeeperLedger");
    // Either form has to set LedgerRead when it is closed, so casual mode does not block what
    // depends on the flag.
    scene.Play("close\nexpect flag LedgerRead and level 2");
  }
}

}  // namespace
}  // namespace qv
