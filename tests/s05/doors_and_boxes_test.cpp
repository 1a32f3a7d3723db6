/*
 * Checks the doors, boxes and obstacles of the fifth walkthrough, each from the mark just before
 * the step that changes it. The scene is then played tick by tick around that change, because much
 * depends on order: a polygon, exit or flag must not come on before a fade or movement has got far
 * enough. Containers are tried with too little room in the bar, doors with an object in the hand
 * and puzzles in both modes. Polygons and data are set by hand where normal play would not reach
 * the case.
 */
#include <string>
#include <string_view>

#include "tests/support/scene.h"

namespace qv {
namespace {

TEST(AcademyContainers, GiveEachOfTwoObjectsOnceWhenTheBarHasRoomForOne) {
  struct Case {
    std::string_view click;
    std::string first;
    std::string second;
  };
  for (const auto& [click, first, second] : {
           Case{"click sc02_scr_safe 1", "sc02_inv_gallery_key", "sc02_inv_keeper_note"},
           Case{"click sc04_scr_book_and_pen", "sc04_inv_spell_book", "sc04_inv_quill"},
       }) {
    Scene scene = Scene::Walkthrough(5, click);
    const int used = static_cast<int>(scene.Bar().size());
    // With no room both objects are refused. With one slot the first is given and the second
    // refused; in the third round the first still fills that slot, so the second is refused again.
    // That makes three refusals.
    for (const int room : {0, 1, 1}) {
      scene.SetSlots(used + room);
      scene.Play(click);
      // Reloading after each round shows that what was already given is remembered and not given
      // again.
      scene.Reload();
    }
    EXPECT_THAT(scene.Infos(), Contains("QV_GEN_INFO_NO_SPAWN_SLOTS").Times(3));

    scene.SetSlots(20);
    scene.Play(click);
    EXPECT_THAT(scene.Spawns(), ElementsAre(first, second));
    // Once both objects are out, the click can no longer be played as a step.
    EXPECT_NE(scene.Refusal(click), "");
  }
}

TEST(AcademyContainers, KeepTheirContentWhileTheBarIsFull) {
  for (const std::string box : {"sc02_scr_strongbox1", "sc04_scr_strong_box"}) {
    SCOPED_TRACE(box);
    Scene scene = Scene::Walkthrough(5, "click " + box + " 1");
    scene.SetSlots(1);
    EXPECT_TRUE(scene.Click(box, 1));
    EXPECT_EQ(scene.LastInfo(), "QV_GEN_INFO_NO_SPAWN_SLOTS");
    EXPECT_EQ(scene.Cursor(box, 1), "CURSOR_GRAB");
    // A refused click must not mark the hint as shown, since the content has not been taken yet.
    EXPECT_FALSE(scene.Object(box).data.Bool("HintAlreadyShown"));

    scene.SetSlots(20);
    scene.Click(box, 1);
    EXPECT_EQ(scene.Spawns().size(), 1U);
    EXPECT_THAT(scene.PolygonsOn(box), IsEmpty());
  }
}

TEST(KeepersSafe, OpensItsPanelUntilItIsSolved) {
  Scene scene = Scene::Walkthrough(5, "The keeper's safe");
  EXPECT_EQ(scene.Cursor("sc02_scr_safe"), "CURSOR_ZOOM");
  scene.Play(R"(
    click sc02_scr_safe 0
    close
    click sc02_scr_safe 0
    expect panel SafeSlider
    solve
    wait 2)");
  // Switched on by hand to reach the solved safe, which must take the click without opening its
  // panel again.
  scene.Object("sc02_scr_safe").polygons.Enable(0);
  EXPECT_TRUE(scene.Click("sc02_scr_safe", 0));
  EXPECT_EQ(scene.Panel(), "");
}

TEST(KeepersBoxes, WakeOnlyWhenTheCupboardHasFadedAway) {
  Scene scene = Scene::Walkthrough(5, "click sc04_inv_scroll_invisible");
  // Switched on by hand while the cupboard is still in front, to show that the box itself stays
  // asleep and not just its polygon.
  scene.Object("sc02_scr_strongbox2").polygons.Enable(0);
  EXPECT_FALSE(scene.Use("sc04_inv_quill", "sc02_scr_strongbox2"));
  scene.LetGo();
  EXPECT_THAT(scene.Infos(), IsEmpty());
  EXPECT_FALSE(scene.Click("sc02_scr_strongbox2"));
  scene.Click("sc02_scr_cupboard");
  // The quill left no text above, so these two come from the bare clicks, in this order.
  EXPECT_THAT(scene.Infos(), ElementsAre("QV_GEN_INFO_WONT_WORK1", "QV_S05_SC2_CUPBOARD"));

  // After 39 ticks the cupboard can no longer be clicked, but the box behind it cannot either.
  // Three ticks later the box has to answer.
  scene.Play(R"(
    click sc04_inv_scroll_invisible
    wait 39
    expect not polygon sc02_scr_cupboard 0 and not polygon sc02_scr_strongbox1 0
    expect data sc02_scr_cupboard DisappearStart 2 and data sc02_scr_cupboard DisappearEnd 3
    wait 3
    click sc02_scr_strongbox1 0
    solve
    wait
    expect not hint QV_S05_SC2_HINT2 and hint QV_S05_SC2_HINT3)");
}

TEST(WizardsBox, OpensOnlyAfterThePictureAndTakesItsCodeFromTheMode) {
  Scene scene = Scene::Walkthrough(5, "The picture gives");
  scene.Play("click sc04_scr_strong_box 0\nexpect data sc04_scr_strong_box PuzzleSolution 3861");
  // The box opens and shows its code, but it cannot be solved before the picture has been looked
  // at.
  EXPECT_NE(scene.Refusal("solve"), "");
  scene.Play("close");

  scene.ClearEvents();
  EXPECT_FALSE(scene.Use("sc04_inv_quill", "sc04_scr_picture"));
  EXPECT_THAT(scene.Samples(), Contains("QvSFX_gen_DoesNotWork").Times(2));
  scene.LetGo();
  EXPECT_EQ(scene.Cursor("sc04_scr_picture"), "CURSOR_ZOOM");

  // The box was already opened once with 3861. The code is set anew on opening, so after the
  // change of mode the same box has to ask for 2468.
  scene.Profile().Set("ShowHints", true);
  scene.Play(R"(
    click sc04_scr_picture
    close
    click sc04_scr_strong_box 0
    expect data sc04_scr_strong_box PuzzleSolution 2468
    solve)");
}

TEST(GalleryDoor, RunsThroughItsCellsOrStepsOnceOnTheTablet) {
  for (const bool tablet : {false, true}) {
    Scene scene = Scene::Walkthrough(5, "The key opens", {.tablet = tablet});
    scene.Play("click sc03_scr_door 2\nexpect info QV_S05_SC3_DOOR and level 3");
    EXPECT_EQ(scene.Cursor("sc03_scr_door", 2), "CURSOR_POINTER");

    scene.Use("sc02_inv_gallery_key", "sc03_scr_door", 0);
    // The exit opens one tick after the key is used, in both modes, without waiting for the door
    // to finish moving.
    scene.Play("wait 1\nexpect exit S05_SC3_ENTER_WIZARDROOM");
    EXPECT_EQ(scene.Cursor("sc03_scr_door", 2), "CURSOR_LEFT");
    // On the tablet the door takes a single step to cell 1, and polygon 1 is on at once. Otherwise
    // the cells still run on to 3 and the polygon has to wait.
    EXPECT_EQ(scene.Object("sc03_scr_door").polygons.IsActive(1), tablet);
    scene.Wait();
    EXPECT_EQ(scene.Object("sc03_scr_door").cell, tablet ? 1 : 3);
  }
}

TEST(AcademyDoors, RefuseAHeldObjectWhileShutAndReleaseItOnceOpen) {
  struct Case {
    std::string_view mark;
    std::string_view door;
    bool open;
    std::string_view cursor;
  };
  for (const auto& [mark, door, open, cursor] : {
           Case{"The key opens", "sc03_scr_door", false, "CURSOR_POINTER"},
           Case{"click sc03_scr_door 1", "sc03_scr_door", true, "CURSOR_POINTER"},
           Case{"Without its two clamps", "sc04_scr_door", false, "CURSOR_POINTER"},
           Case{"click sc04_scr_door", "sc04_scr_door", true, "CURSOR_FORWARD"},
           Case{"click sc05_scr_door 0", "sc05_scr_door", false, "CURSOR_GRAB"},
           Case{"click sc05_scr_door 1", "sc05_scr_door", true, "CURSOR_FORWARD"},
       }) {
    SCOPED_TRACE(mark);
    Scene scene = Scene::Walkthrough(5, mark);
    EXPECT_EQ(scene.Cursor(door), cursor);
    scene.Give("sc06_inv_mug");
    EXPECT_FALSE(scene.Use("sc06_inv_mug", door));
    // Use returns false in both cases, so hand and text have to tell them apart: a shut door
    // leaves the mug in the hand and shows a text, an open one empties the hand in silence.
    EXPECT_EQ(scene.Held().empty(), open);
    EXPECT_EQ(scene.Infos().empty(), open);
  }
}

TEST(Clamps, ComeOffInEitherOrderEvenAtAQuickSecondClick) {
  for (const int first : {0, 1}) {
    // Taking the last clamp off lasts 40 ticks. A pause of 1 puts the second click into the fade
    // of the first clamp, a pause of 50 well after it.
    for (const int pause : {1, 50}) {
      SCOPED_TRACE(testing::Message() << "clamp " << first << ", then " << pause << " ticks");
      Scene scene = Scene::Walkthrough(5, "Without its two clamps");
      scene.Use("sc04_inv_wench", "sc04_scr_clamps", first);
      EXPECT_EQ(scene.Object("sc04_scr_clamps").cell, first + 1);
      scene.Wait(pause);
      scene.Play("expect held sc04_inv_wench and not hint QV_S05_SC4_HINT2");

      // 1 - first picks the other clamp, so both orders run through the same code.
      scene.Use("sc04_inv_wench", "sc04_scr_clamps", 1 - first);
      EXPECT_EQ(scene.Object("sc04_scr_clamps").drawMode, DrawMode::kFadeAppearDisappear);
      // The flag must not be set after 39 ticks but has to be after 40, and the door cracks at
      // that moment. The exit opens only later, and the falling effect follows.
      scene.Play(R"(
        wait 39
        expect not flag ClampsOff and not bar sc04_inv_wench
        wait 1
        expect effect sc04_scr_door s05_sc04_door_crack_effect and not exit S05_SC4_ENTER_CORRIDOR
        wait until exit S05_SC4_ENTER_CORRIDOR
        wait 100
        expect effect sc04_scr_door s05_sc04_door_fall_effect)");
    }
  }
}

TEST(WizardRoom, HelpsInCasualModeFourMinutesAfterSeveralTries) {
  struct Case {
    std::string_view action;
    int tries;
    std::string_view usual;
    std::string_view help;
  };
  for (const auto& [action, tries, usual, help] : {
           Case{"click sc04_scr_clamps", 4, "QV_S05_SC4_CLAMPS1", "QV_S05_SC4_CLAMPS2"},
           Case{"use sc00_inv_rod on sc04_scr_mouse_hole", 3, "QV_S05_SC4_MOUSE_HOLE2", "QV_S05_SC4_MOUSE_HOLE3"},
       }) {
    SCOPED_TRACE(action);
    Scene scene = Scene::Walkthrough(5, "The wizard's book", {.casual = true});
    scene.Give("sc00_inv_rod");
    // Plays one try fewer than needed, so the first action in the loop below is the one that
    // completes the count.
    for (int count = 1; count < tries; ++count) scene.Play(action);
    // The 15000 ticks come before the last needed try and must not count. That try starts the
    // time: 11990 ticks later the text is still the usual one.
    for (const int ticks : {5 * 3000, 4 * 3000 - 10}) {
      scene.Wait(ticks);
      scene.Play(action);
      EXPECT_EQ(scene.LastInfo(), usual);
    }
    // Makes 12010 ticks since the deciding try, just past 4 * 3000. The try made in between must
    // not have started the time again.
    scene.Wait(20);
    scene.Play(action);
    EXPECT_EQ(scene.LastInfo(), help);
  }
}

TEST(MouseHole, OffersItsHintOnlyBetweenTheStoneAndTheCatch) {
  Scene scene = Scene::Walkthrough(5, "The wizard's book");
  scene.Play(R"(
    click sc04_scr_mouse_hole
    expect info QV_S05_SC4_MOUSE_HOLE1 and data sc04_scr_mouse_hole KeyObjectHintShown)");
  scene.PlayTo("The rod fishes");
  // KeyObjectHintShown was set by the first click, has to be clear now that the rod is due, and is
  // set again by the catch, which also ends the hint.
  scene.Play(R"(
    wait
    expect not data sc04_scr_mouse_hole KeyObjectHintShown
    use sc00_inv_rod on sc04_scr_mouse_hole
    wait
    expect data sc04_scr_mouse_hole KeyObjectHintShown and not hint QV_S05_SC4_HINT1
    expect not held and not polygon sc04_scr_mouse_hole 0)");
  // Events gives the text with its mode and its 200 ticks, which the bare name does not show.
  EXPECT_THAT(scene.Events(), Contains("info QV_S05_SC4_MOUSE_HOLE4 (mode 1, 200 ticks)"));
}

TEST(WizardsDustbin, TakesItsTwentyObjectsAndHandsOthersBack) {
  Scene scene = Scene::Walkthrough(5, "Every scroll needs fresh ink");
  CustomData& bin = scene.Object("sc04_scr_dustbin").data;
  EXPECT_TRUE(bin.Bool("KeyObject20HintShown"));
  // Number 20 is the last one the bin looks at. The wench must therefore disappear in it, while
  // the quill under number 21 comes back to the bar.
  bin.Set("KeyObject20", "sc04_inv_wench");
  bin.Set("KeyObject21", "sc04_inv_quill");
  scene.Give("sc04_inv_wench");
  scene.Object("sc04_inv_wench").data = {};  // so that it has no display name

  scene.Play(R"(
    use sc04_inv_sheets on sc04_scr_dustbin
    use sc04_inv_wench on sc04_scr_dustbin
    use sc04_inv_quill on sc04_scr_dustbin
    wait
    expect data sc04_inv_sheets StackCount 10 and not bar sc04_inv_wench and bar sc04_inv_quill and not held)");
  // One text for each use: the first with the object's name in front, the second for an object
  // taken without a name, the third for one handed back.
  EXPECT_THAT(scene.Infos(),
              ElementsAre("QV_S05_NAME_SHEET QV_S05_SC4_DUSTBIN4", "QV_S05_SC4_DUSTBIN3", "QV_S05_SC4_DUSTBIN2"));
}

TEST(Rubble, SoundsInTheCorridorFromTheMomentItRises) {
  Scene scene = Scene::Walkthrough(5, "In the corridor, levitate");
  scene.Play("click sc05_scr_rubble\nexpect info QV_S05_SC5_RUBBLE");
  // Before the scroll is used, the rubble must stay silent after a reload too.
  scene.Reload();
  EXPECT_THAT(scene.Loops(), IsEmpty());

  scene.Play("click sc04_inv_scroll_levitate\nwait 5");
  // Both rounds leave the corridor and return: the sound has to stop outside and start again
  // inside. The first comes while the rubble is still rising and the door is blocked, the second
  // after it has finished.
  for (const bool lifted : {false, true}) {
    scene.GoTo(4);
    EXPECT_THAT(scene.Loops(), IsEmpty());
    scene.GoTo(5);
    EXPECT_THAT(scene.Loops(), ElementsAre("QvSFX_s6_sc5_stones_hover_loop"));
    EXPECT_EQ(scene.Object("sc05_scr_door").polygons.IsActive(0), lifted);
    scene.Wait();
  }
}

TEST(Rubble, LeavesStonesThatBobBetweenTheirTurningCells) {
  Scene scene = Scene::Walkthrough(5, "wait until polygon sc05_scr_door 0");
  scene.Play("wait until state sc05_scr_hovering_stones 2");
  // A reference, so each pass of the loop below reads the cell as it is after the last wait.
  const LevelObject& stones = scene.Object("sc05_scr_hovering_stones");
  EXPECT_EQ(stones.drawMode, DrawMode::kFrontFadeMulti);
  // One cell every 15 ticks, turning at 1 and 3. Neither end is shown twice in a row, and the
  // eight values cover two full rounds.
  for (const int cell : {1, 2, 3, 2, 1, 2, 3, 2}) {
    EXPECT_EQ(stones.cell, cell);
    scene.Wait(15);
  }
}

// The level data gives them no polygon, so no walkthrough can point at them.
TEST(HoveringStones, ShowTheirOwnCursorOnceTheyAppearAlsoWithSomethingInHand) {
  constexpr std::string_view kStones = "sc05_scr_hovering_stones";
  Scene scene = Scene::Walkthrough(5, "click sc04_inv_scroll_levitate");
  // The cursor is set in the object's data, yet in state 0 the pointer must stay plain. CURSOR_UP
  // shows from state 1 on.
  scene.Call(kStones, [](LevelObject& pObj) { pObj.data.Set("CursorId", "CURSOR_UP"); });
  EXPECT_EQ(scene.Object(kStones).state, 0);
  EXPECT_EQ(scene.Cursor(kStones), "CURSOR_POINTER");

  scene.Play("click sc04_inv_scroll_levitate\nwait until state sc05_scr_hovering_stones 1");
  EXPECT_EQ(scene.Cursor(kStones), "CURSOR_UP");
  scene.Play("wait until state sc05_scr_hovering_stones 3");
  scene.Give("sc06_inv_mug");
  scene.Hold("sc06_inv_mug");
  EXPECT_EQ(scene.Cursor(kStones), "CURSOR_UP");
  // The first and the last polygon that sparkle; number 3 is just past them and must not.
  for (const int polygon : {0, 2}) EXPECT_NE(scene.Sparkle(kStones, polygon), "") << polygon;
  EXPECT_EQ(scene.Sparkle(kStones, 3), "");
}

}  // namespace
}  // namespace qv
