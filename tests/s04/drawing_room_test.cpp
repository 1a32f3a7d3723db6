/*
 * Checks the arcade machine and its prize slot, the almirah, the kitchen door's code and the wall
 * hole. A walkthrough of stage 4 stops before the step it names, and the test then leaves the
 * usual path by scripted clicks, flags or a changed number of bar slots. What the player sees is
 * checked through cells, hints, info texts and the bar, while flags and object data show what the
 * machine has recorded.
 */
#include <string>

#include "tests/support/scene.h"

namespace qv {
namespace {

TEST(Arcade, PlaysForTheBallOnlyWithACoinAndTheRepairedBoard) {
  Scene scene = Scene::Walkthrough(4, "use sc05_inv_mobo on sc05_scr_video_game 1");
  // The coin alone opens the game, but without ShowBall. The board has to go in before the second
  // game for the ball to be at stake.
  scene.Play(R"(
    use sc05_inv_coin on sc05_scr_video_game 4
    click sc05_scr_video_game 2
    expect panel Arcade and not data sc05_scr_video_game ShowBall
    close
    use sc05_inv_mobo on sc05_scr_video_game 1
    expect info QV_S04_SC5_ARCADE6 and not polygon sc05_scr_video_game 1
    click sc05_scr_video_game 2
    expect data sc05_scr_video_game ShowBall

    # A lost game spends the coin, and the next win is only another one.
    lose
    click sc05_scr_video_game 2
    win
    expect flag ArcadePrize 2)");
}

TEST(Arcade, TakesABrokenBoardBackAndGivesItAgain) {
  Scene scene = Scene::Walkthrough(4, "In the bedroom, oil and power");
  // Putting this board in clears the hint without setting MoboInserted, and taking it out brings
  // the hint back, so the player is not left without a pointer to the repair.
  scene.Play(R"(
    click sc05_scr_video_game 1
    expect info QV_S04_SC5_ARCADE2
    use sc05_inv_mobo on sc05_scr_video_game 1
    expect cell sc05_scr_video_game 3 and not hint QV_S04_SC8_HINT2 and not data sc05_scr_video_game MoboInserted
    click sc05_scr_video_game 1
    expect cell sc05_scr_video_game 4 and hint QV_S04_SC8_HINT2 and bar sc05_inv_mobo)");
}

TEST(Arcade, NeedsABlowForEachPrizeOnceTheSlotIsFree) {
  Scene scene = Scene::Walkthrough(4, "click sc05_scr_video_game 3");
  // The hammer is tried before and after a new win. The first blow is refused and the hammer stays
  // in hand, while the second brings the coin down. Polygon 4 then hands the coin out once, and a
  // further click gets only a text.
  scene.Play(R"(
    expect cell sc05_scr_win_slot 14
    wait
    use sc07_inv_hammer on sc05_scr_video_game 2
    expect info QV_GEN_INFO_NICE_TRY1 and held sc07_inv_hammer
    let go
    click sc05_scr_video_game 2
    win
    wait
    use sc07_inv_hammer on sc05_scr_video_game 2
    expect sample QvSFX_s5_sc5_coin_falls_down
    click sc05_scr_video_game 4
    wait
    expect cell sc05_scr_win_slot 0 and flag ArcadePrize 2
    click sc05_scr_video_game 4
    expect info QV_S04_SC5_ARCADE4)");
  EXPECT_THAT(scene.Spawns(), ElementsAre("sc05_inv_coin"));
}

TEST(Arcade, PointsToTheHammerWhenThePrizeComesSecond) {
  Scene scene = Scene::Walkthrough(4, "");
  scene.GoTo(7);
  // The hammer spawner is clicked before the game is won, so the win is the later of the two
  // events. The hint must stay away until then.
  scene.Click("sc07_scr_hammer_spawner");
  scene.GoTo(5);
  scene.Play(R"(
    click sc05_scr_video_game 2
    close
    expect not hint QV_S04_SC5_HINT2
    win
    wait
    expect hint QV_S04_SC5_HINT2)");
}

TEST(Arcade, GivesTheBallForASkipAsSoonAsTheBarHasRoom) {
  Scene scene = Scene::Walkthrough(4, "", {.slots = 0});
  scene.GoTo(5);
  // The skip counts although the bar has no slot: the ball is held back and a hint stands in for
  // it.
  scene.Play("click sc05_scr_video_game 2 \n close \n skip \n wait 10 \n expect bar empty and hint QV_S04_SC5_HINT1");
  scene.SetSlots(5);
  // No click is needed here. The ball arrives by itself within ten ticks of the slots being freed,
  // and its hint goes.
  scene.Play("wait 10 \n expect flag BearingSpawned and not hint QV_S04_SC5_HINT1");
  EXPECT_THAT(scene.Bar(), ElementsAre("sc05_inv_ball"));
  EXPECT_THAT(scene.PolygonsOn("sc05_scr_video_game"), IsEmpty());
}

TEST(WinSlot, HandsOutWhatItShowsIfLevelDataGivesItAPolygon) {
  Scene scene = Scene::Walkthrough(4, "wait until flag PickupBallOrCoin 1");
  // The polygon is added by hand so that the slot can be clicked directly, without going through
  // the machine.
  scene.Object("sc05_scr_win_slot").polygons = Polygons(1);
  scene.Play("wait \n click sc05_scr_win_slot \n expect bar sc05_inv_ball and flag PickupBallOrCoin 1");
}

TEST(Almirah, GivesABareWheelBackAndTakesNoneWhileThatFades) {
  Scene scene = Scene::Walkthrough(4, "use sc05_inv_ball on sc05_inv_iron_wheel");
  scene.Play("use sc05_inv_iron_wheel on sc05_scr_almirah_kitchen 0 \n wait");
  // A full bar must leave the wheel in the almirah, which therefore stays in state 2.
  scene.SetSlots(0);
  scene.Play("click sc05_scr_almirah_kitchen 0 \n expect state sc05_scr_almirah_kitchen 2");
  scene.SetSlots(20);
  // The trip to the bedroom does not cut the fade short. On return the wheel is still refused and
  // stays in hand, and state 0 is expected after one more wait.
  scene.Play(R"(
    click sc05_scr_almirah_kitchen 0
    expect info QV_S04_SC5_ALMIRAH2
    click sc05_scr_bg_drawing_room 1
    wait
    click sc06_scr_bg_bedroom 0
    use sc05_inv_iron_wheel on sc05_scr_almirah_kitchen 0
    expect held sc05_inv_iron_wheel and info QV_GEN_INFO_WONT_WORK1
    wait
    expect state sc05_scr_almirah_kitchen 0)");
}

TEST(KitchenDoor, HasACodeOfThreeDifferentDigitsAndAFixedOneInCasualMode) {
  // The code depends on the seed, so one run would prove little. The pattern alone would let 121
  // through, which is why the digits are also compared in pairs.
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    Scene scene = Scene::Walkthrough(4, "", {.seed = seed});
    scene.GoTo(5);
    scene.Flags().Set("AlmirahMoved", true);
    scene.Play("wait 1 \n click sc05_scr_kitchen_door 0 \n close");
    const std::string code = std::to_string(scene.Object("sc05_scr_kitchen_door").data.Int("Answer"));
    // An assertion that ends the test is needed here, because the next line indexes three
    // characters.
    ASSERT_THAT(code, testing::MatchesRegex("[1-9]{3}"));
    EXPECT_TRUE(code[0] != code[1] && code[0] != code[2] && code[1] != code[2]) << code;

    // The mode is switched after a code has been drawn, so the next opening has to replace that
    // code with 123.
    scene.Profile().Set("ShowHints", true);
    scene.Play("click sc05_scr_kitchen_door 0 \n expect data sc05_scr_kitchen_door Answer 123");
  }
}

TEST(WallHole, AsksForTheCodeOfTheCurrentMode) {
  Scene scene = Scene::Walkthrough(4, "click sc05_scr_kitchen_door 0");
  scene.Play("click sc05_scr_wall_hole 0 \n close \n expect data sc05_scr_wall_hole PuzzleSolution 5827");
  // The solution follows the mode at the moment of the click: the same hole asks for 5827 first
  // and for 2468 once ShowHints is on.
  scene.Profile().Set("ShowHints", true);
  scene.Play("click sc05_scr_wall_hole 0 \n expect data sc05_scr_wall_hole PuzzleSolution 2468");
}

TEST(WallHole, DescribesItselfShutLockedAndEmptied) {
  constexpr std::string_view kHole = "sc05_scr_wall_hole";
  // The empty panel proves that polygon 2 gives a description and does not open the puzzle. The
  // trace names the state in a failure, since three calls share these lines.
  const auto look = [&](Scene& pScene, int pState) {
    SCOPED_TRACE(pState);
    pScene.GoTo(5);
    EXPECT_EQ(pScene.Object(kHole).state, pState);
    EXPECT_TRUE(pScene.Click(kHole, 2));
    EXPECT_EQ(pScene.LastInfo(), "QV_S04_SC5_WALL_HOLE");
    EXPECT_EQ(pScene.Panel(), "");
  };
  Scene shut = Scene::Walkthrough(4, "");
  look(shut, 0);
  Scene scene = Scene::Walkthrough(4, "# Behind the almirah is the kitchen door");
  look(scene, 2);
  // This plays the same scene on from state 2 to state 5, so the order of the two looks matters.
  scene.PlayTo("# Shut under the kitchen's roof window");
  look(scene, 5);
}

}  // namespace
}  // namespace qv
