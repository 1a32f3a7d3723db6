/*
 * Checks what the backgrounds of stage 6 do with the pointer, a held item and a click, and what
 * depends on entering or leaving their levels, such as ambience, a rating prompt and the
 * introductions. The first test reads a table with one row per polygon and plays the same sequence
 * for each row in a new scene, so that no held item, setting or event carries over between rows.
 * The remaining tests start from the walkthrough too, then move between levels and let ticks pass,
 * because their answers depend on earlier visits.
 */
#include <algorithm>

#include "tests/support/scene.h"

namespace qv {
namespace {

enum Sparkles { kNever, kInNormalPlay, kAlways };
// The values are separate bits, since one use can have several results at once: kReleased | kTaken
// is 6, and a row with all three expects 7.
enum HeldAnswer { kRefused = 1, kReleased = 2, kTaken = 4 };

struct Spot {
  int level;
  std::string_view object;
  int polygon;
  std::string_view cursor;
  Sparkles sparkles;
  // An OR of HeldAnswer bits, kept as int because that is the type the operator yields.
  int held;
  std::string_view info = {};
};

constexpr std::string_view kPointer = "CURSOR_POINTER";

// Rows with a cursor other than kPointer leave info empty, so their click must be accepted without
// showing any info.
constexpr Spot kSpots[] = {
    {0, "sc00_bg_entrance", 0, kPointer, kInNormalPlay, kRefused, "QV_S06_SC0_BG1"},
    {0, "sc00_bg_entrance", 8, kPointer, kNever, kReleased | kTaken, "QV_S06_SC0_BG9"},
    {1, "sc01_bg_bedroom", 0, "CURSOR_DOWN", kNever, kReleased},
    {1, "sc01_bg_bedroom", 1, "CURSOR_FORWARD", kNever, kReleased},
    {1, "sc01_bg_bedroom", 3, kPointer, kInNormalPlay, kReleased, "QV_S06_SC1_BG1"},
    {2, "sc02_bg_dojo", 0, "CURSOR_BACK", kNever, kReleased | kTaken},
    {2, "sc02_bg_dojo", 1, kPointer, kAlways, kRefused | kReleased | kTaken, "QV_S06_SC2_BG1"},
    {2, "sc02_bg_dojo", 7, kPointer, kInNormalPlay, kRefused | kReleased | kTaken, "QV_S06_SC2_BG7"},
    {3, "sc03_scr_bg_dojo_zoom", 0, "CURSOR_BACK", kNever, kReleased},
    {4, "sc04_bg_passage", 0, "CURSOR_LEFT", kNever, kReleased | kTaken},
    {4, "sc04_bg_passage", 4, kPointer, kInNormalPlay, kRefused | kReleased | kTaken, "QV_S06_SC4_BG3"},
    {5, "sc05_bg_passage", 0, "CURSOR_BACK", kNever, kReleased | kTaken},
    {5, "sc05_bg_passage", 2, kPointer, kInNormalPlay, kRefused | kReleased | kTaken, "QV_S06_SC5_BG1"},
    {5, "sc05_bg_passage", 3, kPointer, kInNormalPlay, kReleased | kTaken, "QV_S06_SC5_BG2"},
    {6, "sc06_bg_storage", 0, "CURSOR_LEFT", kNever, kReleased},
    {6, "sc06_bg_storage", 4, kPointer, kInNormalPlay, kReleased, "QV_S06_SC6_BG5"},
};

TEST(MonasteryBackgrounds, AnswerThePointerEachInItsOwnWay) {
  for (const Spot& spot : kSpots) {
    SCOPED_TRACE(std::string(spot.object) + " " + std::to_string(spot.polygon));
    Scene scene = Scene::Walkthrough(6, "");
    scene.GoTo(spot.level);
    scene.Give("sc02_inv_sword");
    // The step is played only if a panel is open, so that the checks below start without one.
    if (!scene.Panel().empty()) scene.Play("close");

    EXPECT_EQ(scene.Cursor(spot.object, spot.polygon), spot.cursor);
    // Two readings tell the three Sparkles values apart. This one is empty for kNever alone; after
    // ShowHints is set, the next is filled for kAlways alone, so kInNormalPlay has to change from
    // filled to empty.
    EXPECT_EQ(scene.Sparkle(spot.object, spot.polygon).empty(), spot.sparkles == kNever);
    scene.Profile().Set("ShowHints", true);
    EXPECT_EQ(scene.Sparkle(spot.object, spot.polygon).empty(), spot.sparkles != kAlways);

    const bool taken = scene.Use("sc02_inv_sword", spot.object, spot.polygon);
    const bool released = scene.Held().empty();
    // Rebuilds the row's bits from what can be observed: no info, an empty pointer and a true
    // result give 0 | 2 | 4 = 6, as for polygon 8 of the entrance.
    EXPECT_EQ((scene.Infos().empty() ? 0 : kRefused) | (released ? kReleased : 0) | (taken ? kTaken : 0), spot.held);
    // A row without kReleased leaves the sword on the pointer, and the click below is meant to be
    // made with an empty one.
    if (!released) scene.LetGo();

    // Without this, the info of a refused sword could pass for the answer to the click.
    scene.ClearEvents();
    EXPECT_TRUE(scene.Click(spot.object, spot.polygon));
    EXPECT_EQ(scene.LastInfo(), spot.info);
  }
}

// The same polygon number is tried in three levels, so the difference lies in the backgrounds and
// not in the number.
TEST(MonasteryBackgrounds, OnlyTheSecondPassageTakesAClickOnASparePolygon) {
  Scene scene = Scene::Walkthrough(6, "");
  scene.GoTo(4);
  EXPECT_FALSE(scene.Click("sc04_bg_passage", 5));
  scene.GoTo(5);
  EXPECT_TRUE(scene.Click("sc05_bg_passage", 5));
  scene.GoTo(6);
  EXPECT_FALSE(scene.Click("sc06_bg_storage", 5));
}

TEST(MonasteryBackgrounds, BedroomHandsItsAmbienceOnToTheDojoOnly) {
  Scene scene = Scene::Walkthrough(6, "The vault lacks a part");
  scene.Play("click sc01_bg_bedroom 1\nclick sc02_bg_dojo 0");
  // Going to the dojo and back must not touch the ambience; leaving through the bedroom's polygon
  // 0 must.
  EXPECT_THAT(scene.Events(), Not(Contains(HasSubstr("ambience"))));
  scene.Play("click sc01_bg_bedroom 0\nexpect ambience Ambient_MonasteryExteriorFX and flag StageCounter < 15000");
}

TEST(MonasteryBackgrounds, BedroomAsksForARatingOnceAfterTheVault) {
  Scene scene = Scene::Walkthrough(6, "expect panel VaultDial");
  // Counts anew at each call, so the same scene can be asked before and after the prompt is due.
  const auto prompts = [&] {
    return std::ranges::count_if(scene.Events(),
                                 [](const std::string& pEvent) { return pEvent.find("rating") != pEvent.npos; });
  };
  // No prompt may have come 250 ticks after the solution, and exactly one by 850.
  scene.Play("wait 300\nsolve\nwait 250");
  EXPECT_EQ(prompts(), 0);
  scene.Wait(600);
  EXPECT_EQ(prompts(), 1);
}

TEST(MonasteryBackgrounds, IntroductionsCountShortStaysButStartOverAfterALoad) {
  for (const int level : {2, 6}) {
    // Two stays of 15 ticks add up to enough for the introduction. With a reload between them the
    // first stay is lost, so the panel is still missing after the second and needs the further 15
    // ticks below.
    for (const bool reload : {false, true}) {
      Scene scene = Scene::Walkthrough(6, "");
      scene.GoTo(level);
      scene.Wait(15);
      scene.GoTo(4);
      if (reload) scene.Reload(StartUpKind::kSame);
      scene.GoTo(level);
      scene.Wait(15);
      EXPECT_EQ(scene.Panel().empty(), reload);

      scene.Wait(15);
      EXPECT_EQ(scene.Panel(), level == 2 ? "IntroOverlay s06_sc02_LEVEL_INFO" : "IntroOverlay s06_sc06_BG1");
      EXPECT_THAT(scene.Events(), Contains("clear music (-1)"));
      scene.Play("close");
      // The read flag is checked after the close, once per level under its own name.
      EXPECT_TRUE(scene.Flags().Bool(level == 2 ? "DojoIntroRead" : "StorageIntroRead"));
    }
  }
}

}  // namespace
}  // namespace qv
