/*
 * Checks the way into the house: the neighbour's talks, the buttons and panel of the door lock,
 * the paper, and the crank that lifts the front door. The crank raises the door and a rod in one
 * of the holes stops it from sinking all the way. DoorOpenState carries the height to the views
 * from the front and from the lawn, so several tests change something at the crank and then walk
 * round to look. The helpers bring the scene to a known point: Visit plays a whole talk, and
 * AtTheCrank followed by WindUp sets a height.
 */
#include <string>

#include "tests/support/scene.h"

namespace qv {
namespace {

constexpr std::string_view kNeighbour = "sc01_neighbour_door";

// Polygon 1 is where he is spoken to, so the talk cannot be opened before it is on.
void CallNeighbour(Scene& pScene) {
  pScene.Play("click sc01_neighbour_door 0 \n wait until polygon sc01_neighbour_door 1 within 500");
}

// A whole visit, from the knock until the player is free to leave. Gives the conversation's panel.
std::string Visit(Scene& pScene) {
  CallNeighbour(pScene);
  pScene.Click(kNeighbour, 1);
  // The panel's name has to be read while the talk is open, before the script ends it.
  std::string panel = pScene.Panel();
  pScene.Play("end \n wait until exit S04_SC1_EXIT_HOUSE \n expect cell sc01_neighbour_door 0");
  return panel;
}

TEST(Neighbour, TalksAboutEachStepInTheHouseOnce) {
  Scene scene = Scene::Walkthrough(4, "");
  scene.GoTo(1);
  EXPECT_EQ(Visit(scene), "Dialog QV_S04_SC1_TALK1");
  // A visit with nothing new to report gets TALK0, so no earlier talk is repeated.
  EXPECT_EQ(Visit(scene), "Dialog QV_S04_SC1_TALK0");
  scene.Flags().Set("FrontDoorUnlocked", true);
  EXPECT_EQ(Visit(scene), "Dialog QV_S04_SC1_TALK2");
  EXPECT_THAT(scene.Bar(), IsEmpty());
  scene.Flags().Set("LeverPlaced", true);
  EXPECT_EQ(Visit(scene), "Dialog QV_S04_SC1_TALK3");
  scene.Flags().Set("PlayerEnteredHouse", true);
  EXPECT_EQ(Visit(scene), "Dialog QV_S04_SC1_TALK6");
  EXPECT_THAT(scene.Bar(), ElementsAre("sc01_inv_rod"));
}

TEST(Neighbour, IntroducesHimselfInWhicheverTalkComesFirst) {
  Scene scene = Scene::Walkthrough(4, "");
  scene.GoTo(1);
  scene.Flags().Set("FrontDoorUnlocked", true);
  // Compare TALK2 in the test above: the same flag gives TALK4 here, because no visit has come
  // before it.
  EXPECT_EQ(Visit(scene), "Dialog QV_S04_SC1_TALK4");
  scene.Flags().Set("LeverPlaced", true);
  EXPECT_EQ(Visit(scene), "Dialog QV_S04_SC1_TALK3");
}

TEST(Neighbour, KeepsThePlayerThereAndOpensHisEyesBeforeHeShutsTheDoor) {
  Scene scene = Scene::Walkthrough(4, "");
  scene.GoTo(1);
  // The talk is begun just as EyeClosed is set. Forty ticks after its end the door is still at
  // cell 5, and it is back at 0 by the time the exit returns.
  scene.Play(R"(
    click sc01_neighbour_door 0
    click sc01_scr_bg_neighbour 0
    expect level 1 and info QV_S04_SC1_BG1 and not exit S04_SC1_EXIT_HOUSE
    wait until data sc01_neighbour_door EyeClosed
    expect cell sc01_neighbour_door 5 and not polygon sc01_scr_bg_neighbour 0
    click sc01_neighbour_door 1
    end
    wait 40
    expect cell sc01_neighbour_door 5
    wait until exit S04_SC1_EXIT_HOUSE
    expect cell sc01_neighbour_door 0)");
  EXPECT_THAT(scene.PolygonsOn("sc01_scr_bg_neighbour"), ElementsAre(0, 1, 2));
}

TEST(Neighbour, KeepsHisRodOnOfferWhileTheBarIsFull) {
  Scene scene = Scene::Walkthrough(4, "click sc01_neighbour_door 0");
  // The slots must be gone before the visit, since the rod is offered during it.
  scene.SetSlots(0);
  Visit(scene);
  scene.Play("expect not bar sc01_inv_rod and hint QV_S04_SC1_HINT2 and info QV_GEN_INFO_NO_SPAWN_SLOTS");
  scene.SetSlots(20);
  // The rod comes without a second visit. Counting it in the bar guards against its being given
  // twice.
  scene.Play("wait 5 \n expect not hint QV_S04_SC1_HINT2 and hint QV_S04_SC4_HINT2");
  EXPECT_THAT(scene.Bar(), Contains("sc01_inv_rod").Times(1));
}

TEST(DoorButtons, HelpTheCasualPlayerAtEveryThirtiethPress) {
  Scene scene = Scene::Walkthrough(4, "", {.casual = true});
  scene.GoTo(3);
  // Presses of both buttons count together, fifteen on each. The check at the top of the loop sees
  // the texts of the presses before it, so 29 of them must stay silent.
  for (int press = 1; press <= 30; ++press) {
    EXPECT_THAT(scene.Infos(), IsEmpty());
    scene.Click(press % 2 == 0 ? "sc03_button1" : "sc03_button2");
    scene.Wait();
  }
  EXPECT_THAT(scene.Infos(), ElementsAre("QV_S04_SC3_BUTTON"));
}

TEST(DoorButtons, GiveUpOnceThePanelHasOpenedTheLock) {
  Scene scene = Scene::Walkthrough(4, "");
  scene.GoTo(3);
  scene.Play(R"(
    click sc03_scr_bg_outside_door 2
    solve
    wait
    expect state sc03_door_lock 2 and not polygon sc03_scr_bg_outside_door 2 and not hint QV_S04_SC3_HINT1
    expect not hint QV_S04_SC1_HINT2)");
  EXPECT_FALSE(scene.Click("sc03_button1"));
  EXPECT_THAT(scene.PolygonsOn("sc03_button1"), IsEmpty());

  // The open lock alone did not bring this hint. It comes once the handle is on the lever as well.
  scene.GoTo(4);
  scene.Give("sc02_inv_handle");
  scene.Play("use sc02_inv_handle on sc04_scr_lever 0 \n expect hint QV_S04_SC1_HINT2");
}

TEST(DoorPaper, DrawsItselfInTheBarAndIsOnlyLookedAt) {
  Scene scene = Scene::Walkthrough(4, "click sc03_inv_hint");
  EXPECT_EQ(scene.Drawn("sc03_inv_hint").at(0).position, scene.Object("sc03_inv_hint").position.Current());
  EXPECT_EQ(scene.Cursor("sc03_inv_hint"), "CURSOR_ZOOM");
  scene.Play("click sc03_inv_hint \n close \n expect flag HintPaperSeen and not held");

  scene.Hold("sc04_inv_fuse");
  // Cleared so that the list below holds the sounds of this one refused use, which are expected
  // twice.
  scene.ClearEvents();
  EXPECT_FALSE(scene.Use("sc04_inv_fuse", "sc03_inv_hint"));
  EXPECT_THAT(scene.Samples(), ElementsAre("QvSFX_gen_DoesNotWork", "QvSFX_gen_DoesNotWork"));
}

// At the side of the house, with the rod in the bar and the crank ready.
Scene AtTheCrank() { return Scene::Walkthrough(4, "Three turns of the crank"); }

// The next turn waits until the lever has reached state 3, so that pTurns clicks really make
// pTurns turns.
void WindUp(Scene& pScene, int pTurns) {
  for (int turn = 0; turn < pTurns; ++turn) pScene.Play("click sc04_scr_lever 1 \n wait until state sc04_scr_lever 3");
}

TEST(FrontDoor, RisesFiveHeightsAndSinksBackOntoTheRod) {
  Scene scene = AtTheCrank();
  WindUp(scene, 5);
  // Five is the top, so the lever takes no sixth turn.
  EXPECT_FALSE(scene.Click("sc04_scr_lever", 1));
  // A rod in hole 2 stops the door at height 3: it sinks from 5 past 4, and the wait of 1000 shows
  // that it stays there. In the same way hole 1 holds it at 2.
  scene.Play("use sc01_inv_rod on sc04_scr_holes 2 \n wait until flag DoorOpenState 4 within 200 \n wait 1000");
  scene.Play("expect flag DoorOpenState 3 and cell sc04_scr_door 6");
  EXPECT_THAT(scene.PolygonsOn("sc04_scr_holes"), ElementsAre(0, 1, 2));
  EXPECT_THAT(scene.Samples(), Contains("QvSFX_gen_GoodJob").Times(1));
  EXPECT_THAT(scene.Awards(), IsEmpty());
}

TEST(FrontDoor, ShutsWhenTheRodIsTakenBack) {
  Scene scene = AtTheCrank();
  scene.PlayTo("click sc03_scr_door 2");
  // The player walks round while the door is still falling. It can no longer be entered, but the
  // text for a shut door comes only after the wait.
  scene.Play(R"(
    click sc03_scr_bg_outside_door 1
    click sc04_scr_rod_holes 2
    expect bar sc01_inv_rod and not hint QV_S04_SC4_HINT2
    click sc04_scr_bg_side 0
    click sc03_scr_bg_outside_door 3
    expect info QV_S04_SC3_BG3 and not exit S04_SC3_ENTER_HOUSE)");
  EXPECT_THAT(scene.PolygonsOn("sc03_scr_door"), IsEmpty());
  scene.Play("wait \n click sc03_scr_bg_outside_door 3 \n expect info QV_S04_SC3_BG1 and flag DoorOpenState 0");
  EXPECT_THAT(scene.Samples(), Contains("QvSFX_s4_sc3_Door_Falling").Times(6));
}

TEST(FrontDoor, IsTooLowOnTheFirstHoleWhichEarnsAnAchievementOnce) {
  Scene scene = AtTheCrank();
  WindUp(scene, 1);
  // The rod goes into the first hole twice, so an award given for each time would show up as a
  // second entry below.
  scene.Play(R"(
    use sc01_inv_rod on sc04_scr_holes 0
    wait until state sc04_scr_rod_holes 2
    click sc04_scr_rod_holes 0
    expect hint QV_S04_SC4_HINT2
    wait 61
    use sc01_inv_rod on sc04_scr_holes 0
    click sc04_scr_bg_side 0
    click sc03_scr_door 0
    expect level 3 and info QV_S04_SC3_DOOR and not exit S04_SC3_ENTER_HOUSE)");
  EXPECT_THAT(scene.Awards(), ElementsAre("QV_ACHIEVEMENT_10"));
}

TEST(FrontDoor, HasDroppedOntoTheRodWhenSeenFromTheLawn) {
  Scene scene = AtTheCrank();
  WindUp(scene, 4);
  // There is no wait between placing the rod and leaving. The drop from height 4 to 2 must
  // therefore be complete as soon as the lawn is shown.
  scene.Play(R"(
    use sc01_inv_rod on sc04_scr_holes 1
    click sc04_scr_bg_side 1
    expect cell sc00_scr_door 2 and flag DoorOpenState 2)");
}

TEST(FrontDoor, CoversItsHolesAgainWhenItHasDroppedInThePlayersAbsence) {
  Scene scene = AtTheCrank();
  WindUp(scene, 3);
  EXPECT_THAT(scene.PolygonsOn("sc04_scr_holes"), ElementsAre(0, 1, 2));
  // With no rod in place nothing holds the door, so it has fallen by the time the player returns
  // and its holes are out of reach.
  scene.Play("click sc04_scr_bg_side 1 \n click sc00_scr_bg_lawn 7");
  EXPECT_THAT(scene.PolygonsOn("sc04_scr_holes"), IsEmpty());
}

}  // namespace
}  // namespace qv
