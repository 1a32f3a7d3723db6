/*
 * Covers the entrance and the bedroom of stage 6, with the items that are taken there and used in
 * other rooms. Most tests resume the walkthrough at a chosen step and then try an order, an item
 * or a moment that it does not use, while a few build a tiny scene from inline text to watch one
 * object alone. Where the bar is full, the slots are set to 0 and later to 12, to show that a
 * refused gift can still be had. The burning cotton and the bedroom window are followed tick by
 * tick, because their rules hold at exact counts.
 */
#include "platform/operation.h"
#include "tests/support/scene.h"

namespace qv {
namespace {

TEST(MonasteryWindow, WantsTheRopeOnThePole) {
  Scene scene = Scene::Walkthrough(6, "With the rope tied on");
  EXPECT_TRUE(scene.Click("sc00_scr_window_overlay"));
  EXPECT_EQ(scene.LastInfo(), "QV_S06_SC0_WINDOW");

  // The use counts as taken although the window stays shut: the bare pole gets a friendly remark
  // and goes back to the bar. The rope alone is not taken at all.
  EXPECT_TRUE(scene.Use("sc00_inv_pole", "sc00_scr_window_overlay"));
  EXPECT_THAT(scene.Events(), Contains("info QV_GEN_INFO_NICE_TRY1 (mode 0, 400 ticks)"));
  EXPECT_THAT(scene.Samples(), Not(Contains("QvSFX_gen_DoesNotWork")));
  scene.Play("expect not held and bar sc00_inv_pole and state sc00_scr_window 0 and state sc00_scr_window_overlay 0");
  EXPECT_FALSE(scene.Use("sc00_inv_rope", "sc00_scr_window_overlay"));
}

TEST(MonasteryWindow, OpenedDirectlyIsStillEnteredThroughTheOverlay) {
  Scene scene = Scene::Walkthrough(6, "use sc00_inv_pole on");
  // Opens the window through its own polygon and not through the overlay. The overlay refuses
  // clicks while the window is moving and leads to level 1 once cell 3 is reached.
  scene.Use("sc00_inv_pole", "sc00_scr_window", 0);
  EXPECT_FALSE(scene.Click("sc00_scr_window_overlay"));
  scene.Wait();
  EXPECT_EQ(scene.Cursor("sc00_scr_window", 1), "CURSOR_FORWARD");
  EXPECT_EQ(scene.Cursor("sc00_scr_window_overlay"), "CURSOR_POINTER");
  scene.Play("wait until cell sc00_scr_window 3\nclick sc00_scr_window_overlay\nexpect level 1");
}

TEST(MonasteryWindow, OverlayWithoutItsWindowTakesNoClick) {
  Scene scene = Scene::Walkthrough(6, "");
  // The overlay finds its window through OriginalObject, so with an unknown name there is nothing
  // to pass the click to.
  scene.Object("sc00_scr_window_overlay").data.Set("OriginalObject", "nothing");
  EXPECT_FALSE(scene.Click("sc00_scr_window_overlay"));

  // An overlay that names itself is a mistake in the level data, and it must be reported as a
  // failure.
  scene.Object("sc00_scr_window_overlay").data.Set("OriginalObject", "sc00_scr_window_overlay");
  scene.Click("sc00_scr_window_overlay");
  EXPECT_THAT(scene.TakeFailures(), ElementsAre(HasSubstr("names an overlay")));
}

TEST(WavingFlags, WaveOutOfStep) {
  Scene scene = Scene::Walkthrough(6, "");
  // The second flag runs three cells ahead. Both step within the same 6 ticks, from 0 and 3 to 1
  // and 4, so the distance stays.
  scene.Play("wait 50\nexpect cell sc00_scr_flag 0 and cell sc00_scr_flag_1 3\nwait 6");
  scene.Play("expect cell sc00_scr_flag 1 and cell sc00_scr_flag_1 4");
}

TEST(Pole, TakesTheRopeInEitherOrderAndThenKeepsWhatIsTakenMeanwhile) {
  // Either item may be the one on the pointer. The pick axe is picked up while the rope is being
  // tied on, and the end of the tying must not take it off the pointer.
  for (const char* tie : {"use sc00_inv_rope on sc00_inv_pole", "use sc00_inv_pole on sc00_inv_rope"}) {
    Scene scene = Scene::Walkthrough(6, "With the rope tied on");
    scene.Play(tie);
    scene.Play(R"(
      expect not held
      hold sc00_inv_pick_axe
      wait 40
      expect held sc00_inv_pick_axe and not object sc00_inv_rope
      expect flag RopeTied and state sc00_inv_pole 2 and cell sc00_inv_pole 1)");
  }
  // Taken itself while the rope is tied on, the pole goes back to the bar at the end.
  Scene scene = Scene::Walkthrough(6, "With the rope tied on");
  scene.Play(R"(
    use sc00_inv_rope on sc00_inv_pole
    hold sc00_inv_pole
    wait 40
    expect not held and state sc00_inv_pole 2)");
}

TEST(Pole, VanishesInSilenceAtItsFlag) {
  Scene scene = Scene::Walkthrough(6, "With the rope tied on");
  // The walkthrough has already set this flag by now, so the pole goes during the next wait,
  // without a sample.
  scene.Object("sc00_inv_pole").data.Set("DeactivateFlag", "PoleTaken");
  scene.Wait();
  EXPECT_FALSE(scene.Has("sc00_inv_pole"));
  EXPECT_THAT(scene.Samples(), IsEmpty());
}

TEST(PickAxe, IsUsedUpByATargetThatAsksForIt) {
  Scene scene = Scene::Walkthrough(6, "It fells the flag pole");
  // Makes the pick axe the key of a target that normally does not ask for it. Such a target uses
  // it up, whereas the broken obstacles send it back.
  scene.Object("sc00_scr_wood_lift").data.Set("KeyObject1", "sc00_inv_pick_axe");
  scene.Play("use sc00_inv_pick_axe on sc00_scr_wood_lift\nwait\nexpect not object sc00_inv_pick_axe");
}

TEST(Obstacles, SendThePickAxeBackOnceTheyAreBroken) {
  // Both targets are already broken here. Each answers a further blow with its own remark, and the
  // pole must not count as taken because of it.
  Scene scene = Scene::Walkthrough(6, "Taking the pole");
  scene.Play(R"(
    use sc00_inv_pick_axe on sc00_scr_flag_pole
    expect info QV_S06_SC0_FLAG_POLE2 and sample QvSFX_gen_DoesNotWork and not held and not flag PoleTaken
    wait
    use sc00_inv_pick_axe on sc00_scr_hut 1
    expect info QV_S06_SC0_HUT2 and not held and state sc00_scr_hut 4)");
}

TEST(Obstacles, BoxTakesTheHammerOnlyWhenHalfOpen) {
  Scene scene = Scene::Walkthrough(6, "The box opens halfway");
  EXPECT_FALSE(scene.Use("sc02_inv_hammer", "sc00_scr_box"));
  // The refused hammer is still on the pointer and has to be let go before the box can be clicked.
  // The second click brings only the remark.
  scene.Play(
      "let go\nclick sc00_scr_box\nwait\nclick sc00_scr_box\nexpect info QV_S06_SC0_BOX and state sc00_scr_box 4");
}

TEST(Obstacles, StoneKeepsItsFlintWhileTheBarIsFull) {
  Scene scene = Scene::Walkthrough(6, "wait until bar sc00_inv_flint");
  // The slots vanish before the flint can move to the bar, so the stone holds it back. A second
  // blow with the hammer must not destroy it: the hammer returns and the state stays 6.
  scene.SetSlots(0);
  scene.Wait();
  EXPECT_EQ(scene.LastInfo(), "QV_GEN_INFO_NO_SPAWN_SLOTS");
  EXPECT_TRUE(scene.Use("sc02_inv_hammer", "sc00_scr_stone"));
  scene.Play("expect info QV_GEN_INFO_WONT_WORK1 and not held and state sc00_scr_stone 6");

  scene.SetSlots(12);
  // The held-back flint now comes with a plain click, and the stone has nothing left to click.
  scene.Play("click sc00_scr_stone\nexpect bar sc00_inv_flint and sample QvSFX_gen_ObjectUsed");
  EXPECT_THAT(scene.PolygonsOn("sc00_scr_stone"), IsEmpty());
}

TEST(Obstacles, LiftKeepsItsWoodWhileTheBarIsFull) {
  Scene scene = Scene::Walkthrough(6, "wait until bar sc00_inv_wood");
  scene.SetSlots(0);
  scene.Wait();
  scene.Give("sc02_inv_sword");
  // Unlike the stone with the hammer, the lift does not take the item at all, so the sword stays
  // on the pointer until it is let go.
  EXPECT_FALSE(scene.Use("sc02_inv_sword", "sc00_scr_wood_lift"));

  scene.SetSlots(12);
  scene.Play("let go\nclick sc00_scr_wood_lift\nexpect bar sc00_inv_wood and not polygon sc00_scr_wood_lift 0");
}

TEST(MonasteryGivers, ChangeNothingWhileTheBarIsFull) {
  for (const char* take :
       {"click sc00_scr_flag_pole", "click sc00_scr_hut 1", "click sc01_scr_part_spawner",
        "click sc01_scr_crumbled_paper_spawner", "click sc01_scr_vault 2", "click sc01_scr_drawer 1",
        "click sc02_scr_rack 1", "use sc02_inv_hammer on sc05_scr_stone_slab", "click sc06_scr_cupboard_sand 1"}) {
    SCOPED_TRACE(take);
    // The step to be tested also names the place where the walkthrough stops, so each giver is met
    // just when its gift is due.
    Scene scene = Scene::Walkthrough(6, take);
    scene.Wait();
    scene.SetSlots(0);
    // Kept as a copy, so that the hints after the refused attempt are compared with those before
    // it.
    const Scene::Strings hints = scene.Hints();
    scene.Play(take);
    EXPECT_EQ(scene.LastInfo(), "QV_GEN_INFO_NO_SPAWN_SLOTS");
    EXPECT_EQ(scene.Hints(), hints);
    EXPECT_THAT(scene.Awards(), IsEmpty());

    scene.SetSlots(12);
    // The same step again, now with room. Exactly one spawn shows that the refused attempt neither
    // used up the gift nor left a second one behind.
    scene.Play(take);
    EXPECT_EQ(scene.Spawns().size(), 1U);
  }
}

TEST(Fuel, EarnsRemarksAndIsKept) {
  Scene scene = Scene::Walkthrough(6, "The box opens halfway");
  scene.Play(R"(
    wait
    use sc00_inv_flint on sc00_inv_wood
    expect info QV_S06_WOOD and not held
    use sc00_inv_wood on sc01_inv_cotton
    expect info QV_S06_COTTON2 and not held
    wait
    use sc00_inv_flint on sc01_inv_cotton
    expect info QV_S06_COTTON3
    wait)");
  // The remark for flint on cotton depends on this flag: it was QV_S06_COTTON3 before and must be
  // QV_S06_COTTON1 with the flag cleared.
  scene.Flags().Set("ClueRead", false);
  scene.Play(
      "use sc00_inv_flint on sc01_inv_cotton\nexpect info QV_S06_COTTON1 and bar sc00_inv_wood and bar sc00_inv_flint");
  EXPECT_FALSE(scene.Use("sc02_inv_rod", "sc01_inv_cotton"));
}

TEST(Cotton, LetsCopiesJoinItsSlot) {
  Scene scene(R"(
    object = [{name = "cotton", behaviour = "s06_sc01_inv_cotton", type = "Key"}]
    spawn = [{name = "wisp", behaviour = "gen_key_stackable_2", type = "Key", data = {OriginalObject = "cotton"}}])");
  scene.Give("wisp");
  // While the copy is on its way the cotton cannot be picked up. Once the copy has joined, pick-up
  // is allowed again and the count is 1.
  scene.Play(
      "let go\nexpect not data cotton AllowPickup\nwait\nexpect data cotton AllowPickup and data cotton StackCount 1");
  // The count is lowered by calling the operation by its name on the object, without using the
  // cotton on a target.
  scene.Call("cotton", Operation<void(LevelObject&)>{"DecrementStackCount"});
  scene.Play("expect data cotton StackCount 0");
}

// Burning out, it lets the pointer go only if it is on it.
TEST(BurningCotton, BurnsEverywhereUntilItBurnsOut) {
  for (const std::string held : {"sc01_inv_cotton_burn", "sc01_inv_cotton"}) {
    Scene scene = Scene::Walkthrough(6, "The dojo has a hammer");
    scene.Play(R"(
      click sc01_bg_bedroom 0
      hold sc01_inv_cotton_burn
      expect effect sc01_inv_cotton_burn cotton_fire
      let go
      wait)");
    scene.Hold(held);
    // The cotton has been burning since before this point, so only the rest is waited for: a
    // counter at 60 would leave 1940 ticks. At 2000 it is still in the bar, and the next tick
    // removes it.
    scene.Wait(2000 - scene.Object("sc01_inv_cotton_burn").tickCounter);
    scene.Play("expect bar sc01_inv_cotton_burn and held " + held + "\nwait 1\nexpect not bar sc01_inv_cotton_burn");
    EXPECT_EQ(scene.Held(), held == "sc01_inv_cotton" ? held : "");
    // The cotton leaves the bar first, and the object itself is gone after a further wait.
    scene.Play("wait\nexpect not object sc01_inv_cotton_burn");
  }
}

// One tick more on the way puts its end into the tick between the pick-up of the second stone and its click.
TEST(BurningCotton, BurnsOutWithoutTakingTheSecondStoneOffThePointer) {
  Scene scene = Scene::Walkthrough(6, "The hammer breaks a second stone");
  scene.Wait(1);
  scene.PlayTo("use sc05_inv_stone on sc06_scr_plate");
  // Guards the timing on which the test rests. If the walkthrough became longer or shorter, the
  // cotton would burn out at another moment and the checks below would prove nothing, so the test
  // stops here.
  ASSERT_EQ(scene.Object("sc01_inv_cotton_burn").tickCounter, 2000);
  scene.PlayTo("wait until polygon sc06_scr_cupboard_sand 0");
  scene.Play("expect not held and state sc06_scr_plate 1");
  scene.PlayTo("wait until stage 6 complete");
  scene.Play("wait until stage 6 complete");
}

TEST(BedroomWindow, SwingsToAndFroAndCreaksAtBothEnds) {
  Scene scene(R"(object = [{name = "window", behaviour = "s06_sc01_scr_window"}])");
  scene.Wait(301);
  std::vector<int> cells{0};
  // A cell is recorded only when it differs from the last. The limit of 6000 ticks makes a window
  // that is stuck fail the check below instead of looping for ever.
  for (int tick = 0; tick < 6000 && cells.size() < 5; ++tick) {
    scene.Wait(1);
    if (scene.Object("window").cell != cells.back()) cells.push_back(scene.Object("window").cell);
  }
  EXPECT_THAT(cells, ElementsAre(0, 1, 2, 1, 0));
  EXPECT_THAT(scene.Samples(), ElementsAre("QvSFX_s6_sc2_window_creak2", "QvSFX_s6_sc2_window_creak1"));
  // The last cell appears before its cross-fade is over, and 80 ticks see it through. Then the
  // window rests again with a new TimeToChange.
  scene.Play("wait 80\nexpect state window 0 and data window TimeToChange > 500");
}

TEST(Vault, HintsAtWrappingWhenThePaperIsTakenFirst) {
  Scene scene = Scene::Walkthrough(6, "The vault lacks a part");
  // With the paper gone first neither hint is given. The part then brings the second hint
  // directly, without the first in between.
  scene.Play(R"(
    click sc01_scr_crumbled_paper_spawner
    expect not hint QV_S06_SC1_HINT1 and not hint QV_S06_SC1_HINT2
    click sc01_scr_part_spawner
    expect hint QV_S06_SC1_HINT2)");
}

TEST(Vault, FollowsCasualModeAndEasesItsDialInBothModes) {
  Scene scene = Scene::Walkthrough(6, "The dial opens the vault");
  // Each call is one more attempt at the dial: it opens the panel, closes it unsolved and returns
  // how far the dial was turned for that attempt.
  const auto start = [&] {
    scene.Play("click sc01_scr_vault 1\nclose");
    return scene.Object("sc01_scr_vault").data.Int("InitialRevolve");
  };
  EXPECT_EQ(start(), 12);
  EXPECT_EQ(scene.Object("sc01_scr_vault").smallImage, "sc01_scr_vault_hard");

  scene.Profile().Set("ShowHints", true);
  // The mode is taken up when the bedroom is entered, so the player goes out and comes back in.
  scene.Play("click sc01_bg_bedroom 0\nclick sc00_scr_window 1");
  EXPECT_EQ(scene.Object("sc01_scr_vault").bigImage, "sc01_scr_vault_easy");
  // A braced list is evaluated from left to right, so the three attempts happen in the order of
  // the expected values, and the last two show that it does not drop below 3. The outer
  // parentheses keep the macro from splitting the list at its commas.
  EXPECT_THAT((std::vector{start(), start(), start()}), ElementsAre(5, 3, 3));
}

// Each rest, the first from the start too, lasts until the tick counter has passed "TimeToChange"; each swing is one
// cross-fade.
TEST(BedroomWindow, RestsUntilItsTimeToChangeHasPassed) {
  Scene scene(R"(object = [{name = "window", behaviour = "s06_sc01_scr_window"}])");
  // A reference, so that state and data can be read anew after each tick.
  const LevelObject& window = scene.Object("window");
  int state = window.state;
  // Copied before the change, because the window has a different TimeToChange by the time a change
  // is noticed.
  int wait = window.data.Int("TimeToChange");
  int ticks = 0;
  // A whole swing has four changes, so eight of them are two swings and end in state 0.
  for (int changes = 0, tick = 0; changes < 8 && tick < 12000; ++tick) {
    scene.Wait(1);
    ++ticks;
    if (window.state == state) continue;
    SCOPED_TRACE(fmt::format("from state {} to {}", state, window.state));
    // Even states are rests and odd ones cross-fades. The counter has to exceed TimeToChange, so a
    // rest of 50 ends on tick 51, while a fade takes 80 ticks.
    EXPECT_EQ(ticks, state % 2 == 0 ? wait + 1 : 80);
    state = window.state;
    wait = window.data.Int("TimeToChange");
    ticks = 0;
    ++changes;
    // Open, the window rests briefly, 50 to 300 ticks. Shut, in state 0, it rests for 501 to 1700.
    if (state == 2) {
      EXPECT_GE(wait, 50);
      EXPECT_LE(wait, 300);
    } else if (state % 2 == 0) {
      EXPECT_GT(wait, 500);
      EXPECT_LE(wait, 1700);
    }
  }
  EXPECT_EQ(state, 0) << "a whole swing open and shut";
}

}  // namespace
}  // namespace qv
