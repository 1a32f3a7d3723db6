/*
 * Runs the key drill from the raw key to the wax copy and ends with the trash. Prepare, Drill and
 * TakeKeyOut belong in that order: a key goes into the slot, the controls set a code of five
 * digits, the lever starts the cutting, and the finished key carries the code as its KeyWeight. A
 * lit candle then turns a drilled key into a wax one with the same weight. The flag
 * KeyBeingProcessed spans the run, and tests that interrupt it work the lever themselves instead
 * of calling Drill.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "tests/support/scene.h"

namespace qv {
namespace {

constexpr std::string_view kAtTheDrill = "The drill cuts a notch";
constexpr std::string_view kSlot = "sc10_key_slot";
constexpr std::string_view kLever = "sc10_lever";
constexpr std::string_view kRawKey = "sc07_inv_raw_key";
constexpr std::string_view kDrilledKey = "sc07_inv_processed_key";
constexpr std::string_view kCandle = "sc09_inv_candle";

// Puts a raw key in and presses the controls of a code such as "10111".
void Prepare(Scene& pScene, std::string_view pCode) {
  // The order is that of the digits, so "01010" presses knobs 2 and 4, and a code may have at most
  // five digits.
  constexpr std::string_view kControls[] = {"sc10_knob1", "sc10_knob2", "sc10_knob3", "sc10_knob4",
                                            "sc10_notch_button"};
  pScene.Use(kRawKey, kSlot, 0);
  for (std::size_t notch = 0; notch < pCode.size(); ++notch) {
    if (pCode[notch] == '1') pScene.Click(kControls[notch]);
  }
  pScene.Wait();
}

// The flag falls when the run is over, and the last wait lets the scene settle. A key must already
// be in the slot.
void Drill(Scene& pScene) { pScene.Play("click sc10_lever 0\nwait until not flag KeyBeingProcessed\nwait"); }

void TakeKeyOut(Scene& pScene) {
  pScene.Click(kSlot, 0);
  pScene.Wait();
}

TEST(KeyDrill, SoundsOutTheCode) {
  const std::string cut = "QvSFX_s4_sc10_drill_drilling";
  const auto travel = [](int pNotch) { return Numbered("QvSFX_s4_sc10_drill_movement0", pNotch); };
  struct Case {
    std::string_view code;
    Scene::Strings samples;
    int furthestCell;
  };
  // A cut sounds for each 1. A run of zeros makes one sound, numbered by the place of its first
  // zero: "10011" gives a cut, movement 2 and two cuts. A last zero after a cut is silent, as
  // "01010" shows. The slot gets as far as cell 46 if the fifth digit is 1, otherwise to 42.
  const Case cases[] = {
      {"00000", {travel(1)}, 42},
      {"10011", {cut, travel(2), cut, cut}, 46},
      {"01010", {travel(1), cut, travel(3), cut}, 42},
      {"11101", {cut, cut, cut, travel(4), cut}, 46},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.code);
    Scene scene = Scene::Walkthrough(4, kAtTheDrill);
    Prepare(scene, row.code);
    scene.Click(kLever, 0);
    // Cleared after the lever is pulled, so the sounds of the knobs and the lever do not count.
    scene.ClearEvents();
    int furthestCell = 0;
    // The scene advances one tick at a time so that the furthest cell is not missed. The limit
    // ends the loop even if the flag never falls.
    for (int tick = 0; tick < 1000 && scene.Flags().Bool("KeyBeingProcessed"); ++tick) {
      scene.Wait(1);
      furthestCell = std::max(furthestCell, scene.Object(kSlot).cell);
    }
    EXPECT_EQ(scene.Samples(), row.samples);
    EXPECT_EQ(furthestCell, row.furthestCell);
    EXPECT_EQ(scene.Object(kSlot).cell, 0);
  }
}

TEST(KeyDrill, GivesAnUndrilledKeyBackAsItWas) {
  Scene scene = Scene::Walkthrough(4, kAtTheDrill);
  Prepare(scene, "00000");
  Drill(scene);
  // Nothing was cut, so the lever is free again at once. After a real cut it stays blocked until
  // the key is out.
  EXPECT_THAT(scene.PolygonsOn(kLever), ElementsAre(0));
  TakeKeyOut(scene);
  // The key rejoins the stack of raw ones, which makes three. A fired key makes the same trip to
  // show that it does not come back as a raw one.
  scene.Play(R"(
    expect data sc07_inv_raw_key StackCount 3 and not polygon sc10_lever 0
    use sc09_inv_candle on sc07_inv_raw_key
    let go
    wait
    use sc07_inv_fired_key on sc10_key_slot 0
    wait
    click sc10_key_slot 0
    expect bar sc07_inv_fired_key)");
}

TEST(KeyDrill, LocksItsControlsWhileItRunsAndSaysWhyTheLeverIsBlocked) {
  Scene scene = Scene::Walkthrough(4, kAtTheDrill);
  scene.Click(kLever, 1);
  EXPECT_THAT(scene.LastInfo(), StartsWith("QV_GEN_INFO_NICE_TRY"));
  Prepare(scene, "00001");
  // The lever gives one reason while the drill runs and another while the finished key waits. The
  // knobs are already free in the second case.
  scene.Play(R"(
    click sc10_lever 0
    click sc10_lever 1
    expect info QV_S04_SC10_LEVER2 and not polygon sc10_knob1 0 and not polygon sc10_notch_button 0
    wait
    click sc10_lever 1
    expect info QV_S04_SC10_LEVER3 and polygon sc10_knob1 0)");
}

TEST(KeyDrill, LeverIsNotFreeForEvenATickWhileADrilledKeyWaits) {
  Scene scene = Scene::Walkthrough(4, kAtTheDrill);
  Prepare(scene, "00001");
  // Checked in the very tick in which the lever is back in state 0, because a longer wait would
  // hide a moment in which it could be pulled again.
  scene.Play(R"(
    click sc10_lever 0
    wait until state sc10_lever 0
    expect not polygon sc10_lever 0)");
}

TEST(KeyDrill, KeepsAKeyForWhichTheLeverHasBeenPulled) {
  Scene scene = Scene::Walkthrough(4, kAtTheDrill);
  // The click on the slot comes after the pull but before the cutting is done. A stack of two
  // shows that the key did not go back to the bar, and the drill still finishes in state 7.
  scene.Play(R"(
    click sc10_notch_button
    use sc07_inv_raw_key on sc10_key_slot 0
    click sc10_lever 0
    wait until state sc10_key_slot 2
    click sc10_key_slot 0
    wait
    expect state sc10_key_slot 7 and state sc10_lever 0 and data sc07_inv_raw_key StackCount 2)");
}

TEST(KeyDrill, WaitingKeyKeepsItsCodeWhateverHappensMeanwhile) {
  Scene scene = Scene::Walkthrough(4, "The candle makes a wax key");
  Prepare(scene, "10110");
  Drill(scene);
  // An older drilled key is turned to wax while the new one waits in the slot. Their weights, 1
  // and 10111, must not be mixed up.
  scene.Use(kCandle, kDrilledKey);
  scene.LetGo();
  // Pressed after the cutting, so the second digit of the waiting key must still be 0.
  scene.Click("sc10_knob2");
  scene.Wait();

  // The first attempt fails for want of a slot and must leave both key and code in place for the
  // second.
  scene.SetSlots(0);
  TakeKeyOut(scene);
  EXPECT_EQ(scene.LastInfo(), "QV_GEN_INFO_NO_SPAWN_SLOTS");
  scene.SetSlots(20);
  TakeKeyOut(scene);
  scene.Play(R"(
    expect data sc07_inv_processed_key KeyWeight 10111 and data sc07_inv_processed_wax_key KeyWeight 1
    expect flag KeyWeightTransferred 0)");
}

TEST(KeyDrill, SlotHandsBackWhatItCannotTake) {
  Scene scene = Scene::Walkthrough(4, "The candle makes a wax key");
  // A refused item goes back to the bar and does not stay in hand. The wait comes first so that
  // the previous refusal is over before the next item is used.
  const auto expectRefusal = [&](std::string_view pItem, int pPolygon, std::string_view pText) {
    scene.Wait();
    EXPECT_TRUE(scene.Use(pItem, kSlot, pPolygon));
    EXPECT_THAT(scene.LastInfo(), StartsWith(pText));
    EXPECT_EQ(scene.Held(), "");
  };
  expectRefusal(kDrilledKey, 0, "QV_S04_SC10_SLOT1");
  expectRefusal(kCandle, 0, "QV_GEN_INFO_WONT_WORK");
  expectRefusal(kRawKey, 1, "QV_GEN_INFO_WONT_WORK");
  scene.Wait();
  // With the slot taken, the drilled key gets a different text from before, and even a raw key is
  // turned away.
  scene.Use(kRawKey, kSlot, 0);
  expectRefusal(kDrilledKey, 0, "QV_S04_SC10_SLOT4");
  expectRefusal(kRawKey, 0, "QV_S04_SC10_SLOT4");
}

TEST(KeyDrill, HintsMoveFromTheSlotToTheButtonAndBack) {
  Scene scene = Scene::Walkthrough(4, kAtTheDrill);
  // The first change happens without the player, somewhere between 400 and 600 ticks. The second
  // needs the button.
  scene.Play(R"(
    wait 400
    expect hint QV_S04_SC10_HINT1 and not hint QV_S04_SC10_HINT2
    wait 200
    expect not hint QV_S04_SC10_HINT1 and hint QV_S04_SC10_HINT2 and not hint QV_S04_SC10_HINT3
    click sc10_notch_button
    wait
    expect not hint QV_S04_SC10_HINT2 and hint QV_S04_SC10_HINT3)");
}

TEST(WaxKey, OnlyOneThatFitsTheLockGetsAHint) {
  for (const bool odd : {false, true}) {
    Scene scene = Scene::Walkthrough(4, kAtTheDrill);
    // KeyWeight is a number, so leading zeros drop out: "00011" becomes 11 and "00010" becomes 10.
    // The hint depends on the last digit being 1.
    Prepare(scene, odd ? "00011" : "00010");
    Drill(scene);
    TakeKeyOut(scene);
    scene.Use(kCandle, kDrilledKey);
    scene.Wait();
    EXPECT_FALSE(scene.Has(kDrilledKey));
    EXPECT_TRUE(scene.Has(kCandle));
    EXPECT_EQ(scene.Object("sc07_inv_processed_wax_key").data.Int("KeyWeight"), odd ? 11 : 10);
    scene.Play(odd ? "expect hint QV_S04_SC8_HINT4" : "expect not hint QV_S04_SC8_HINT4");
  }
}

TEST(WaxKey, NeedsAFlameAndAFreeSlot) {
  Scene scene = Scene::Walkthrough(4, "The candle makes a wax key");
  scene.Flags().Set("PutInFire", false);
  EXPECT_FALSE(scene.Use(kCandle, kDrilledKey));

  scene.Flags().Set("PutInFire", true);
  scene.SetSlots(0);
  // The use counts as handled here, unlike the one without a flame, but with no free slot the
  // drilled key must survive and no wax key may appear.
  EXPECT_TRUE(scene.Use(kCandle, kDrilledKey));
  scene.Play(
      "expect bar sc07_inv_processed_key and not object sc07_inv_processed_wax_key and flag KeyWeightTransferred 0");
}

TEST(Trash, TakesWhatIsOnItsListAndHandsTheRestBack) {
  Scene scene = Scene::Walkthrough(4, kAtTheDrill);
  scene.Give("sc07_inv_rod");
  scene.Use("sc07_inv_rod", "sc10_trash");
  EXPECT_EQ(scene.LastInfo(), "QV_S04_CUT_ROD QV_S04_SC10_TRASH3");
  EXPECT_THAT(scene.Bar(), Not(Contains("sc07_inv_rod")));

  // A smaller count hides the end of the list without changing its entries, so an item from that
  // list becomes one to hand back.
  scene.Object("sc10_trash").data.Set("NumberOfObjects", 11);  // the mirror is the twelfth
  EXPECT_TRUE(scene.Use("sc07_inv_mirror", "sc10_trash"));
  scene.Play("expect info QV_S04_SC10_TRASH2 and sample QvSFX_gen_DoesNotWork and not held and bar sc07_inv_mirror");
}

TEST(Trash, DoesNotGoThroughAnAbsurdlyLongList) {
  Scene scene = Scene::Walkthrough(4, kAtTheDrill);
  // The count comes from level data. One this large must be reported as a failure and not worked
  // through entry by entry.
  scene.Object("sc10_trash").data.Set("NumberOfObjects", host::kLargestNumber);
  scene.Use("sc07_inv_mirror", "sc10_trash");
  EXPECT_THAT(scene.TakeFailures(), ElementsAre(HasSubstr("too long")));
}

}  // namespace
}  // namespace qv
