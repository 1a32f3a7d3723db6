/*
 * Tests the two passages and the storage, where levers and stones on plates move bars and
 * cupboards, often in another room. The rooms reach each other through flags, so a test changes
 * something on one side, or sets the flag itself, and then looks at cells, polygons and exits on
 * the other. Two lever tests use a small scene of their own, with two sets of bars of different
 * speed; the others resume the walkthrough of stage 6.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

// Both levers move the shared bars, and the first also the slow ones.
constexpr std::string_view kLevers = R"(
  [[template]]
  name = "bars"
  behaviour = "s06_sc05_scr_bars"
  draw = "DrawCyclingCells"
  aliases = ["SetFlag1", "SetShowFlag"]
  data = {OneCycle = true, NumCyclingCells = 8, FrameDelay = 10, ActivatorFlag1 = "FirstMoves"}

  [[object]]
  name = "shared"
  like = "bars"
  data = {ActivatorFlag2 = "SecondMoves"}

  [[object]]
  name = "slow"
  like = "bars"
  data = {FrameDelay = 20}

  [[object]]
  name = "first"
  behaviour = "s06_sc05_scr_lever"
  on = []
  aliases = ["SetShowFlag"]
  data = {ShowInitially = true, LastCell = 3, NoOfBars = 2, SetFlag1 = "FirstMoves", SetFlag2 = "Locked"}

  [[object]]
  name = "second"
  like = "first"
  data = {ShowInitially = false, ActivatorFlag1 = "SecondShown", NoOfBars = 1, SetFlag1 = "SecondMoves"})";

TEST(Levers, ServeAPullInTheTickInWhichTheLockIsFreed) {
  Scene scene(kLevers);
  scene.Flags().Set("SecondShown", true);
  // The first pull opens both sets of bars, and the lock is freed only when the slow ones are done
  // too. The second lever is clicked in that very tick and must not be ignored. It shuts the
  // shared bars alone, since the slow ones do not follow SecondMoves, and both flags end at 0.
  scene.Play(R"(
    wait
    click first
    wait until not flag Locked
    expect data shared Open and data slow Open
    click second
    wait until not flag Locked
    expect not data shared Open and data slow Open and flag FirstMoves 0 and flag SecondMoves 0)");
}

TEST(Levers, AppearLockedWhileBarsAreMoving) {
  Scene scene(kLevers);
  scene.Flags().Set("SecondShown", true);
  // The second lever comes into view while the first one's bars are still moving. It must show
  // itself but keep its polygon off until the lock is freed.
  scene.Play("click first\nwait until state second 2\nexpect flag Locked and not polygon second 0");
}

TEST(Levers, CloseTheStorageAgainAndShowItFromAfar) {
  Scene scene = Scene::Walkthrough(6, "In the storage one cupboard");
  // The first passage shows the bars and levers of the second from afar, through the look flags.
  // Pulling the first lever takes its flag from 2 to 1 and the distant bars from cell 1 to 0, and
  // it takes the exit away. One more pull gives the exit back.
  scene.Play(R"(
    click sc05_bg_passage 0
    expect cell sc04_scr_distant_bars 1 and flag Lever1Look 2 and flag Lever3Look 1
    click sc04_bg_passage 1
    wait until polygon sc05_scr_lever1 0
    click sc05_scr_lever1
    wait
    expect cell sc05_scr_lever1 0 and cell sc05_scr_bars1 0 and flag Lever1Look 1
    expect not exit S06_SC5_ENTER_STORAGE and not polygon sc05_bg_passage 1
    click sc05_bg_passage 0
    expect cell sc04_scr_distant_bars 0
    click sc04_bg_passage 1
    click sc05_scr_lever1
    wait until exit S06_SC5_ENTER_STORAGE)");
}

TEST(BentLever, MustBeFreedByHandFirst) {
  Scene scene = Scene::Walkthrough(6, "Bars shut the second passage");
  // Polygon 0 has to be clicked by hand. A hammer used on it before that is sent back and the
  // state stays 0. Once it is freed, polygon 1 explains the next problem and gives the hint.
  scene.Play(R"(
    use sc02_inv_hammer on sc05_scr_lever_bent 0
    expect info QV_S06_SC5_BENT_LEVER2 and not held and state sc05_scr_lever_bent 0
    click sc05_scr_lever_bent 0
    wait
    click sc05_scr_lever_bent 1
    expect info QV_S06_SC5_BENT_LEVER1 and hint QV_S06_SC5_HINT1)");
}

TEST(Rod, GetsNoHintOnceItIsUsed) {
  Scene scene = Scene::Walkthrough(6, "Bars shut the second passage");
  // The rod is used up early, so when the second lever is reached there is nothing left to hint
  // at.
  scene.Use("sc02_inv_rod", "sc05_bg_passage", 2);
  scene.PlayTo("expect polygon sc05_scr_lever2 0");
  EXPECT_TRUE(scene.Flags().Bool("LeverStraight"));
  EXPECT_THAT(scene.Hints(), IsEmpty());
}

TEST(PressurePlate, HoldsOneStoneAndGivesItsOwnBack) {
  Scene scene = Scene::Walkthrough(6, "In the first passage");
  scene.Give("sc05_inv_stone");
  // The look changes as soon as the stone is laid, but the plate is not down until it has sunk.
  // Taking the stone off works the same way: the look goes to 0 first, the plate rises later.
  scene.Play(
      "use sc05_inv_stone on sc04_scr_plate\nexpect flag PassagePlateLook 1 and not flag PassagePlateDown\nwait");
  // The plate is occupied, so the other stone is refused and stays on the pointer.
  EXPECT_FALSE(scene.Use("sc00_inv_stone", "sc04_scr_plate"));

  scene.SetSlots(0);
  scene.Play("let go\nclick sc04_scr_plate\nexpect state sc04_scr_plate 2");
  scene.SetSlots(12);
  scene.ClearEvents();
  scene.Play(R"(
    click sc04_scr_plate
    expect flag PassagePlateLook 0 and flag PassagePlateDown
    wait
    expect cell sc04_scr_plate 0 and not flag PassagePlateDown)");
  // The plate gives its own kind of stone, whichever was laid on it: sc05_inv_stone went in and
  // sc00_inv_stone comes out. The events were cleared before, so this is the only spawn counted.
  EXPECT_THAT(scene.Spawns(), ElementsAre("sc00_inv_stone"));
}

TEST(Cupboards, RaisedAtEntrySinkAllTheWay) {
  for (const std::string cupboard : {"sc06_scr_cupboard", "sc06_scr_cupboard_sand"}) {
    Scene scene = Scene::Walkthrough(6, "In the storage one cupboard");
    // StoragePlateDown decides which of the two cupboards is up, so it is set for the sand
    // cupboard and cleared for the other.
    scene.Flags().Set("StoragePlateDown", cupboard.ends_with("sand"));
    scene.Play("click sc05_bg_passage 1\nexpect cell " + cupboard + " 4");
    // With this flag gone neither cupboard may stay up. The one that was raised on entry at cell 4
    // has to pass through its cells down to 0.
    scene.Flags().Set("PassagePlateDown", false);
    scene.Wait();
    EXPECT_EQ(scene.Object(cupboard).cell, 0);
    EXPECT_EQ(scene.Object(cupboard).state, 0);
  }
}

TEST(Cupboards, ComeUpOpenOnceTheyHaveBeenOpened) {
  Scene scene = Scene::Walkthrough(6, "Taking it ends the stage");
  // Both cupboards have been opened before, so they rise to the open cell 6 and not to the closed
  // 4. The stone on the plate chooses between them, and the sand runs only while its cupboard is
  // up.
  scene.Play(R"(
    click sc06_scr_plate
    wait
    expect cell sc06_scr_cupboard 6 and not polygon sc06_scr_cupboard 0
    expect cell sc06_scr_cupboard_sand 0 and not effect sc06_scr_cupboard_sand
    use sc05_inv_stone on sc06_scr_plate
    wait
    expect state sc06_scr_cupboard_sand 4 and cell sc06_scr_cupboard_sand 6 and effect sc06_scr_cupboard_sand)");
}

TEST(Cupboards, FollowTheCodeAtOnceOnEntry) {
  Scene scene = Scene::Walkthrough(6, "Taking it ends the stage");
  // The second true enters again with nothing changed, which must give the same picture as the
  // first.
  for (const bool up : {false, true, true}) {
    // The flag is changed from another level, so the cupboard has to take its place on entry
    // without moving there, and without a sample.
    scene.GoTo(4);
    scene.Flags().Set("PassagePlateDown", up);
    scene.GoTo(6);
    EXPECT_EQ(scene.Object("sc06_scr_cupboard_sand").cell, up ? 6 : 0);
    EXPECT_EQ(scene.PolygonsOn("sc06_scr_cupboard_sand"), up ? std::vector{1} : std::vector<int>{});
    EXPECT_EQ(scene.Effect("sc06_scr_cupboard_sand"), up ? "s06_sc06_scr_sands" : "");
  }
  EXPECT_THAT(scene.Samples(), IsEmpty());
}

TEST(SandCupboard, EasesItsTilesInCasualMode) {
  Scene scene = Scene::Walkthrough(6, "Behind its sliding tiles", {.casual = true});
  // Each attempt that is closed unsolved starts with one slide fewer, down to 3, where it stays.
  for (const int slides : {5, 4, 3, 3}) {
    scene.Play("click sc06_scr_cupboard_sand 0\nclose\nexpect data sc06_scr_cupboard_sand EasyMode");
    EXPECT_EQ(scene.Object("sc06_scr_cupboard_sand").data.Int("InitialSlides"), slides);
  }
}

TEST(SandCupboard, EndsTheStageWhateverBecomesOfTheCode) {
  Scene scene = Scene::Walkthrough(6, "Taking it ends the stage");
  // With the counter at -1 the awards are still checked for at the end of the stage, but none is
  // given.
  scene.Flags().Set("StageCounter", -1);
  // Once the prize is taken the stage has to end by itself, even if the stone is removed, the
  // cupboard sinks and the player leaves the storage.
  scene.Play(R"(
    click sc06_scr_cupboard_sand 1
    click sc06_scr_plate
    wait until not flag StoragePlateDown
    click sc06_bg_storage 0
    click sc05_bg_passage 1
    wait until stage 6 complete within 200)");
  EXPECT_THAT(scene.Awards(), IsEmpty());
  EXPECT_THAT(scene.Subjects(host::EventKind::kCheck), ElementsAre("GotThemAll", "NoBrainer", "PuzzleMaster"));
}

}  // namespace
}  // namespace qv
