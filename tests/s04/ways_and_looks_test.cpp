/*
 * Plays the house levels of the fourth walkthrough and checks how backgrounds and objects answer
 * the pointer, clicks, a held object and the passing of time. All but one of the tests are tables
 * whose rows each get a fresh Scene, so no row inherits flags, bar contents or a level from the
 * one before. A row reaches its place by GoTo, or by a mark that stops the walkthrough where the
 * object can be used. Where the log has to match exactly, it is cleared just before the click.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

constexpr std::string_view kLawn = "sc00_scr_bg_lawn";
constexpr std::string_view kEntrance = "sc13_scr_bg_neighbour_entrance";
constexpr std::string_view kDoorstep = "sc01_scr_bg_neighbour";
constexpr std::string_view kCar = "sc02_scr_bg_car";
constexpr std::string_view kPorch = "sc03_scr_bg_outside_door";
constexpr std::string_view kSide = "sc04_scr_bg_side";
constexpr std::string_view kDrawingRoom = "sc05_scr_bg_drawing_room";
constexpr std::string_view kBedroom = "sc06_scr_bg_bedroom";
constexpr std::string_view kStockRoom = "sc07_scr_bg_stock_room";
constexpr std::string_view kWorkshop = "sc08_scr_bg_workshop";
// The one name here without "bg": its rows go to level 8 just as those of kWorkshop do, so the
// object and not the level tells the two apart.
constexpr std::string_view kCorner = "sc08_scr_cutting";

TEST(HouseWays, LeadOnWithTheirCursorsAndHandTheAmbienceOver) {
  struct Case {
    int level;
    std::string_view object;
    int polygon;
    std::string_view cursor;
    int destination;
    bool fades;
  };
  for (const auto& [level, object, polygon, cursor, destination, fades] : {
           Case{0, kLawn, 0, "CURSOR_BACK", 12, false},
           Case{0, kLawn, 7, "CURSOR_ZOOM", 4, false},
           Case{13, kEntrance, 2, "CURSOR_ZOOM", 12, false},
           Case{1, kDoorstep, 0, "CURSOR_BACK", 13, false},
           Case{2, kCar, 1, "CURSOR_LEFT", 0, true},
           Case{3, kPorch, 1, "CURSOR_RIGHT", 4, false},
           Case{3, "sc03_scr_door", 2, "CURSOR_FORWARD", 5, true},
           Case{4, kSide, 1, "CURSOR_BACK", 0, false},
           Case{5, kDrawingRoom, 0, "CURSOR_BACK", 3, true},
           Case{5, kDrawingRoom, 1, "CURSOR_FORWARD", 6, false},
           Case{6, kBedroom, 0, "CURSOR_BACK", 5, false},
           Case{7, kStockRoom, 1, "CURSOR_RIGHT", 8, false},
           Case{8, kWorkshop, 2, "CURSOR_ZOOM", 14, true},
           Case{8, kCorner, 1, "CURSOR_ZOOM", 15, true},
       }) {
    SCOPED_TRACE(testing::Message() << object << ' ' << polygon);
    Scene scene = Scene::Walkthrough(4, "");
    scene.Flags().Set("RodLockState", 3);
    scene.GoTo(level);
    // Events from getting to the level must not count, or a fade logged on the way would spoil the
    // rows that expect none.
    scene.ClearEvents();
    // Cursor and sparkle have to be read before the click, because the click leaves the level.
    EXPECT_EQ(scene.Cursor(object, polygon), cursor);
    EXPECT_EQ(scene.Sparkle(object, polygon), "");
    EXPECT_TRUE(scene.Click(object, polygon));
    EXPECT_EQ(scene.Level(), destination);
    // Times(0) demands that the event is absent: kCar 1 on its way to level 0 must fade exactly
    // once, kLawn 7 on its way to level 4 not at all.
    EXPECT_THAT(scene.Events(), Contains("fade out ambience (20 ticks)").Times(fades ? 1 : 0));
    EXPECT_THAT(scene.Samples(), Contains("QvSFX_s0_sc1_FootstepsFloor"));
  }
}

// These two ways start from their own marks instead of GoTo, as the walkthrough must first have
// opened them. PlayTo then carries on through the marked click up to the walkthrough's own level
// check.
TEST(HouseWays, ThatOpenOnlyLaterAlsoLeadOnWithFootsteps) {
  for (const auto& [mark, destination] : {std::pair{"click sc06_scr_bed 0", 7}, {"click sc05_scr_kitchen_door 2", 9}}) {
    SCOPED_TRACE(mark);
    Scene scene = Scene::Walkthrough(4, mark);
    scene.PlayTo("expect level");
    EXPECT_EQ(scene.Level(), destination);
    EXPECT_THAT(scene.Samples(), Contains("QvSFX_s0_sc1_FootstepsFloor"));
  }
}

TEST(HouseWays, AnswerAHeldObjectEachInItsOwnWay) {
  // Bits, because the answers combine: kReleased | kTaken is 5 and expects an empty hand and a
  // true result, but no refusal text.
  enum Answer { kReleased = 1, kRefused = 2, kTaken = 4 };
  struct Case {
    int level;
    std::string_view object;
    int polygon;
    int answer;
  };
  for (const auto& [level, object, polygon, answer] : {
           Case{0, kLawn, 2, kReleased},
           Case{0, kLawn, 7, kRefused},
           Case{1, kDoorstep, 1, kReleased},
           Case{2, kCar, 2, kRefused},
           Case{3, kPorch, 1, kReleased | kTaken},
           Case{3, kPorch, 2, kRefused},
           Case{4, kSide, 1, kReleased},
           Case{4, "sc04_scr_box", 0, 0},
           Case{5, kDrawingRoom, 0, kReleased},
           Case{5, kDrawingRoom, 2, kRefused},
           Case{6, kBedroom, 0, kReleased | kTaken},
           Case{6, kBedroom, 3, kRefused | kReleased | kTaken},
           Case{6, "sc06_scr_bed", 1, kRefused | kTaken},
           Case{7, kStockRoom, 1, kReleased | kTaken},
           Case{7, kStockRoom, 2, kRefused | kReleased | kTaken},
           Case{8, kWorkshop, 2, kReleased},
           Case{8, kWorkshop, 3, kRefused},
           Case{8, kCorner, 1, kRefused},
       }) {
    SCOPED_TRACE(testing::Message() << object << ' ' << polygon);
    Scene scene = Scene::Walkthrough(4, "");
    scene.GoTo(level);
    scene.Give("sc02_inv_wire");
    // Each bit is checked both ways, so a missing bit is a demand too. The 0 of sc04_scr_box means
    // that Use returns false, the wire stays in the hand and the refusal text does not appear.
    EXPECT_EQ(scene.Use("sc02_inv_wire", object, polygon), (answer & kTaken) != 0);
    EXPECT_EQ(scene.Held().empty(), (answer & kReleased) != 0);
    EXPECT_EQ(scene.LastInfo() == "QV_GEN_INFO_WONT_WORK1", (answer & kRefused) != 0);
    // Some of these polygons are exits for an empty hand, such as kPorch 1, but with an object
    // held they must not lead on.
    EXPECT_EQ(scene.Level(), level);
  }
}

TEST(HouseLooks, HaveTheirTextsAndMostlyLoseTheirSparkleInCasualMode) {
  struct Case {
    int level;
    std::string_view object;
    int polygon;
    std::string_view text;
    bool sparklesInCasualMode = false;
  };
  for (const auto& [level, object, polygon, text, sparklesInCasualMode] : {
           Case{0, kLawn, 6, "QV_S04_SC0_BG"},
           Case{1, kDoorstep, 2, "QV_S04_SC1_BG3"},
           Case{2, kCar, 5, "QV_S04_SC2_BG4"},
           Case{5, kDrawingRoom, 3, "QV_S04_SC5_BG1"},
           Case{6, kBedroom, 5, "QV_S04_SC6_BG5"},
           Case{7, kStockRoom, 5, "QV_S04_SC7_BG4"},
           Case{8, kWorkshop, 6, "QV_S04_SC8_BG4"},
           Case{8, kCorner, 2, "QV_S04_SC8_CUTTING", true},
       }) {
    SCOPED_TRACE(object);
    Scene scene = Scene::Walkthrough(4, "");
    scene.GoTo(level);
    EXPECT_TRUE(scene.Click(object, polygon));
    EXPECT_EQ(scene.LastInfo(), text);
    EXPECT_NE(scene.Sparkle(object, polygon), "");
    // Switches the running scene to casual mode, so the same spot is read once in each mode. Only
    // the row with QV_S04_SC8_CUTTING expects its sparkle to stay.
    scene.Profile().Set("ShowHints", true);
    EXPECT_EQ(!scene.Sparkle(object, polygon).empty(), sparklesInCasualMode);
  }
}

TEST(HouseBackgrounds, AskForARatingOnceWhenTheirCountdownHasRunOut) {
  for (const auto& [level, flag] : {std::pair{3, "FrontDoorUnlocked"}, {5, "BearingSpawned"}, {8, "JigsawSolved"}}) {
    SCOPED_TRACE(level);
    Scene scene = Scene::Walkthrough(4, "");
    scene.GoTo(level);
    // Time before the flag must not count. If the countdown ran from the entry, these 100 ticks
    // would use it up and the prompt would come within the next 50; instead it has to come on tick
    // 51 after the flag.
    scene.Wait(100);
    scene.Flags().Set(flag, true);
    scene.Wait(50);
    EXPECT_THAT(scene.Events(), Not(Contains("rating prompt")));
    scene.Wait(1);
    EXPECT_THAT(scene.Events(), Contains("rating prompt"));
    // Long enough for three more countdowns of 51 ticks, so a prompt that repeats would show up
    // here.
    scene.Wait(200);
    EXPECT_THAT(scene.Events(), Contains("rating prompt").Times(1));
  }
}

TEST(HouseBackgrounds, CountTheStagesTimeOnlyOnceInTheWorkshop) {
  Scene scene = Scene::Walkthrough(4, "");
  scene.GoTo(8);
  // Level 8 has both kWorkshop and kCorner. If each of them counted, ten ticks would take 20 off
  // the counter instead of 10.
  const int before = scene.Flags().Int("StageCounter");
  scene.Wait(10);
  EXPECT_EQ(scene.Flags().Int("StageCounter"), before - 10);
}

// The player can always try again.
TEST(HouseGivers, ChangeNothingOnAFullBar) {
  struct Case {
    std::string_view object;
    int polygon;
    // Where the walkthrough stops. It need not name the row's own object: several givers that are
    // ready at the same point share one mark.
    std::string_view mark;
  };
  for (const auto& [object, polygon, mark] : {
           Case{"sc02_scr_handle", 1, "click sc02_scr_handle 1"},
           Case{"sc02_scr_glove_box", 2, "click sc02_scr_handle 1"},
           Case{"sc04_scr_box", 1, "click sc04_scr_box 1"},
           Case{"sc04_scr_hint_box", 0, "click sc04_scr_box 1"},
           Case{"sc04_scr_fuse_spawner1", 0, "click sc04_scr_box 1"},
           Case{"sc04_scr_rod_holes", 2, "expect flag RodLockState 3"},
           Case{"sc05_scr_cupboard", 1, "click sc05_scr_cupboard 1"},
           Case{"sc05_scr_video_game", 1, "click sc05_scr_video_game 1"},
           Case{"sc05_scr_video_game", 3, "click sc05_scr_video_game 3"},
           Case{"sc07_scr_hammer_spawner", 0, "click sc07_scr_hammer_spawner"},
           Case{"sc07_scr_glue_spawner", 0, "click sc07_scr_hammer_spawner"},
           Case{"sc07_scr_mug_spawner2", 0, "click sc07_scr_hammer_spawner"},
           Case{"sc07_scr_keys", 0, "click sc07_scr_hammer_spawner"},
           Case{"sc00_solar_cooker", 0, "click sc00_solar_cooker 0"},
           Case{"sc07_scr_glass_maker", 0, "click sc07_scr_glass_maker"},
           Case{"sc08_scr_vault_lock", 0, "wait until state sc08_scr_vault_lock 15"},
           Case{"sc05_scr_wall_hole", 1, "click sc05_scr_wall_hole 1"},
       }) {
    SCOPED_TRACE(testing::Message() << object << ' ' << polygon);
    Scene scene = Scene::Walkthrough(4, mark);
    // What earlier steps set off has to be over before the log is cleared, since the list below
    // allows no other event.
    scene.Wait();
    scene.ClearEvents();
    scene.SetSlots(0);
    EXPECT_TRUE(scene.Click(object, polygon));
    // The refusal has to be the only event, so a full bar sets off no sound or other logged
    // effect, although the click itself counts as handled.
    EXPECT_THAT(scene.Events(), ElementsAre(StartsWith("info QV_GEN_INFO_NO_SPAWN_SLOTS")));

    scene.SetSlots(20);
    // The same click must now succeed, which it could not if the refused one had used the giver
    // up. The count of 1 also shows that the first click spawned nothing.
    EXPECT_TRUE(scene.Click(object, polygon));
    EXPECT_EQ(scene.Spawns().size(), 1U);
  }
}

}  // namespace
}  // namespace qv
