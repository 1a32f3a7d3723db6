/*
 * Checks the objects of the stock room and the workshop: keys put into the fire, racks, the cut
 * rod, the workbench, the jigsaw table and the vault lock. Many of the tests first take away the
 * room in the bar with SetSlots and then give it back, to show that nothing is lost or handed out
 * twice in between. Values such as a rod's weight or a key's notches travel between objects in
 * flags, so a flag is set before the object is given.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

TEST(RawKeys, GoIntoTheFireOneByOneOnceTheCandleBurns) {
  Scene scene = Scene::Walkthrough(4, "");
  scene.GoTo(7);
  scene.Give("sc09_inv_candle");
  scene.Play("click sc07_scr_keys \n click sc07_scr_keys \n wait");
  EXPECT_FALSE(scene.Use("sc09_inv_candle", "sc07_inv_raw_key"));

  scene.Flags().Set("PutInFire", true);
  // The candle and the stack of raw keys already fill two slots. There is no room for a fired key,
  // so the stack has to stay at 2.
  scene.SetSlots(2);
  scene.Play("use sc09_inv_candle on sc07_inv_raw_key \n expect data sc07_inv_raw_key StackCount 2");
  scene.SetSlots(20);
  // The candle stays in the hand while raw keys are left. Only the last one brings the sound and
  // empties the hand.
  scene.Play(R"(
    use sc09_inv_candle on sc07_inv_raw_key
    expect data sc07_inv_raw_key StackCount 1 and not sample QvSFX_gen_ObjectUsed and held sc09_inv_candle
    use sc09_inv_candle on sc07_inv_raw_key
    expect sample QvSFX_gen_ObjectUsed and not held
    wait)");
  // Fired keys do not stack as the raw ones do, and the candle is not used up.
  EXPECT_THAT(scene.Bar(), ElementsAre("sc09_inv_candle", "sc07_inv_fired_key", "sc07_inv_fired_key"));
}

TEST(Racks, RetireTheirOwnHintsAndCanBeSwitchedOff) {
  Scene scene = Scene::Walkthrough(4, "");
  scene.GoTo(7);
  scene.Play("click sc07_scr_rods \n expect hint QV_S04_SC7_HINT3 and not hint QV_S04_SC7_HINT4");
  scene.Flags().Set("RacksEmpty", true);
  scene.Play("wait 1 \n expect not polygon sc07_scr_rods 0");
}

TEST(CutRod, TellsItsOwnLengthAlsoWhenTheFrameIsClickedOnIt) {
  Scene scene = Scene::Walkthrough(4, "use sc07_inv_rod on sc11_inv_mirror_frame");
  // Set before the rod is given, so that the new rod gets weight 2 and can be told from the one
  // the walkthrough already holds.
  scene.Flags().Set("RodWeightMade", 2);
  scene.Give("sc07_inv_rod");
  scene.Play("hold sc07_inv_rod@2 \n expect flag RodWeightTransferred 2 \n let go \n wait");
  // The frame takes the rod it is used on, @1, so the rod found afterwards has to be the one of
  // weight 2.
  EXPECT_TRUE(scene.Use("sc11_inv_mirror_frame", "sc07_inv_rod@1"));
  scene.Play("wait \n expect state sc11_inv_mirror_frame 2 and data sc07_inv_rod RodWeight 2");
}

TEST(Workbench, GivesAnUnrepairedBoardBackAsSoonAsTheBarHasRoom) {
  Scene scene = Scene::Walkthrough(4, "use sc05_inv_mobo on sc08_scr_workbech", {.casual = true});
  EXPECT_FALSE(scene.Click("sc08_scr_workbech"));
  EXPECT_EQ(scene.LastInfo(), "QV_S04_SC8_WORKBENCH2");

  scene.SetSlots(0);
  // Closing the panel unsolved leaves the board without a place to go, and 30 ticks on a full bar
  // must not bring it back.
  scene.Play("use sc05_inv_mobo on sc08_scr_workbech \n close \n wait 30 \n expect not bar sc05_inv_mobo");
  scene.SetSlots(20);
  // Room and a wait are enough to return the board, with no click. The second use depends on that.
  scene.Play(R"(
    wait
    expect hint QV_S04_SC8_HINT2
    use sc05_inv_mobo on sc08_scr_workbech
    solve
    wait
    expect bar sc05_inv_mobo and not hint QV_S04_SC8_HINT2 and not polygon sc08_scr_workbech 0)");
}

TEST(JigsawTable, TakesTheGlueFirstAndRewardsOnlyAQuickSolution) {
  for (const bool quick : {true, false}) {
    Scene scene = Scene::Walkthrough(4, "use sc09_inv_glass_shards on sc08_scr_table");
    // Use returns false even though the glue is taken; the proof is cell 2.
    EXPECT_FALSE(scene.Use("sc07_inv_glue", "sc08_scr_table"));
    scene.Play(R"(
      expect cell sc08_scr_table 2
      use sc09_inv_glass_shards on sc08_scr_table
      expect cell sc08_scr_table 3 and hint QV_S04_SC8_HINT3
      click sc08_scr_table 0)");
    // One tick before solving still earns the award, 3000 ticks do not.
    scene.Wait(quick ? 1 : 3000);
    scene.SetSlots(0);
    scene.Play("solve \n wait 100 \n expect state sc08_scr_table 4 and not hint QV_S04_SC8_HINT3");
    EXPECT_THAT(scene.Awards(), Contains("QV_ACHIEVEMENT_09").Times(quick ? 1 : 0));
    // The solved table kept the glass while there was no slot. It must now hand it over without
    // another click and go back to cell 0.
    scene.SetSlots(20);
    scene.Play("wait \n expect bar sc08_inv_polarised_glass and hint QV_S04_SC9_HINT6 and cell sc08_scr_table 0");
  }
}

TEST(JigsawTable, TimesTheHintAboutTheGlueApartFromItsFirstOne) {
  Scene scene = Scene::Walkthrough(4, "", {.casual = true});
  scene.GoTo(8);
  scene.Give("sc09_inv_glass_shards");
  // Returns the text after five quick clicks and the one after a further 3001 ticks. Clicks alone
  // must not bring the help, so the two have to differ.
  const auto puzzleForAMinute = [&] {
    for (int click = 0; click < 5; ++click) scene.Click("sc08_scr_table");
    const std::string before = scene.LastInfo();
    scene.Wait(3001);
    scene.Click("sc08_scr_table");
    return Scene::Strings{before, scene.LastInfo()};
  };
  EXPECT_THAT(puzzleForAMinute(), ElementsAre("QV_S04_SC8_TABLE1", "QV_S04_SC8_TABLE3"));
  // With the shards on the table the timing starts afresh. If the time already spent still
  // counted, the help TABLE5 would come at once in place of TABLE4.
  scene.Use("sc09_inv_glass_shards", "sc08_scr_table");
  EXPECT_THAT(puzzleForAMinute(), ElementsAre("QV_S04_SC8_TABLE4", "QV_S04_SC8_TABLE5"));
}

// Hands a key with the given notches to the lock. The digits travel in KeyWeightTransferred, which
// therefore has to be set before the key is given and used.
void OfferKey(Scene& pScene, std::string_view pName, int pWeight) {
  pScene.Flags().Set("KeyWeightTransferred", pWeight);
  pScene.Give(pName);
  EXPECT_TRUE(pScene.Use(pName, "sc08_scr_vault_lock"));
  pScene.Wait();
}

// The first click tries the key and must leave the door shut; the second one, after a wait, takes
// the key out again.
void TurnAndTakeBack(Scene& pScene) {
  pScene.Play(
      "click sc08_scr_vault_lock \n wait \n expect not flag VaultDoorOpen \n click sc08_scr_vault_lock \n wait");
}

TEST(VaultLock, SendsBackKeysWithoutTheLastNotch) {
  for (const char* key : {"sc07_inv_processed_key", "sc07_inv_processed_wax_key", "sc07_inv_raw_key"}) {
    Scene scene = Scene::Walkthrough(4, "");
    scene.GoTo(8);
    // The last digit of 10110 is 0, so the lock sends the key back at once, without a click to
    // turn it. The keys in the tests below end in 1 and get as far as turning.
    OfferKey(scene, key, 10110);
    scene.Play("expect state sc08_scr_vault_lock 0 and info QV_S04_SC8_LOCK1 and not held");
    EXPECT_THAT(scene.Bar(), ElementsAre(key));
  }
}

TEST(VaultLock, GivesAWrongKeyBackWithItsNotches) {
  Scene scene = Scene::Walkthrough(4, "");
  scene.GoTo(8);
  OfferKey(scene, "sc07_inv_processed_key", 11011);
  TurnAndTakeBack(scene);
  scene.Play("expect data sc07_inv_processed_key KeyWeight 11011 and info QV_S04_SC8_LOCK2");
  EXPECT_THAT(scene.Samples(), testing::IsSupersetOf({"QvSFX_s4_sc8_key_insert", "QvSFX_s4_sc8_unlock_fails"}));
}

TEST(VaultLock, NeverOpensToWaxWhoseUsedKeysOnlyCasualModeClearsAway) {
  for (const bool casual : {false, true}) {
    Scene scene = Scene::Walkthrough(4, "", {.casual = casual});
    scene.GoTo(8);
    for (int key = 0; key < 2; ++key) {
      OfferKey(scene, "sc07_inv_processed_wax_key", 10111);
      TurnAndTakeBack(scene);
    }
    scene.Play("expect data sc07_inv_used_wax_key StackCount 2 and info QV_S04_SC8_LOCK3 and hint QV_S04_SC8_HINT5");
    // Leaving the workshop clears the used keys away in casual mode. Otherwise the stack of two
    // remains and counts as one entry in the bar.
    scene.GoTo(11);
    EXPECT_EQ(scene.Bar().size(), casual ? 0U : 1U);
  }
}

}  // namespace
}  // namespace qv
