/*
 * Tests the rooms of stage 1 around the almirah, the scroll tray, the mirror and the sanctum,
 * mostly with steps that are wrong, repeated or out of turn. Each scene starts from a line of the
 * walkthrough or from an empty start followed by GoTo, and then mixes scripted steps with direct
 * changes to flags, object data and the bar. Such changes bring about situations the normal route
 * does not pass through, for example a flag that was set while the player stood in another room.
 * Several tests change rooms on purpose, because what an object shows is often settled on entry.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

TEST(Almirah, RepelsEverythingAtItsLock) {
  Scene scene = Scene::Walkthrough(1, "use sc6_inv_screwdriver on sc8_scr_almirah_zoomed");
  // Polygon 0 is the lock and polygon 1 is not. A bare click on the lock gives text and effect,
  // while an object used on it also sets off the sample and is knocked out of the hand. The
  // refused screwdriver stays held and must not lose a use, hence NumKeyUses 0.
  scene.Play(R"(
    click sc8_scr_almirah_zoomed 1
    expect info QV_S01_SC8_ALMIRAH3
    click sc8_scr_almirah_zoomed 0
    expect info QV_S01_SC8_ALMIRAH1 and not sample QvSFX_s1_sc8_magic_protection
    expect effect sc8_scr_almirah_zoomed s01_sc8_magical_lock_effect
    use sc10_inv_portal_meter on sc8_scr_almirah_zoomed 1
    expect info QV_GEN_INFO_WONT_WORK1 and held
    use sc10_inv_portal_meter on sc8_scr_almirah_zoomed 0
    expect info QV_S01_SC8_ALMIRAH1 and sample QvSFX_s1_sc8_magic_protection and not held
    use sc6_inv_screwdriver on sc8_scr_almirah_zoomed 1
    expect info QV_S01_SC8_ALMIRAH4 and held and data sc6_inv_screwdriver NumKeyUses 0)");
}

TEST(Almirah, StaysShutOnThreeHingesWhoseViewsGoOnTheNextVisit) {
  Scene scene = Scene::Walkthrough(1, "on sc8_scr_hinge4");
  // Three hinges are off and the fourth is left alone. The first hinge's view in room 6 still has
  // state 1 here, because the views follow only when that room is entered.
  scene.Play(R"(
    let go
    wait
    expect flag HingesRemoved 3 and state sc8_scr_almirah_zoomed 0 and state sc6_scr_hinge1 1
    click sc8_bg_almirah 0)");
  // Looked at before the wait: the view of a removed hinge must be out of sight from the moment of
  // arrival.
  EXPECT_EQ(scene.Object("sc6_scr_hinge3").opacity.Value(), 0);
  scene.Play(R"(
    wait
    expect cell sc6_scr_almirah 0 and state sc6_scr_hinge3 3 and state sc6_scr_hinge4 1
    click sc6_scr_hinge4
    use sc6_inv_screwdriver on sc8_scr_hinge4
    wait
    expect hint QV_S01_SC8_HINT00 and hint QV_S01_SC8_HINT04)");
  // Polygons 0 and 1, the ones that repelled everything while the almirah was shut, are gone after
  // the fourth hinge.
  EXPECT_THAT(scene.PolygonsOn("sc8_scr_almirah_zoomed"), ElementsAre(2, 3, 4, 5, 6));

  // Leaves, returns and leaves again: the distant almirah now has cell 1, where it had cell 0 with
  // three hinges off.
  scene.Play("click sc8_bg_almirah 0\nclick sc6_scr_almirah\nclick sc8_bg_almirah 0\nexpect cell sc6_scr_almirah 1");
}

TEST(Hinge, CountsOnceThoughASecondPolygonIsClicked) {
  Scene scene = Scene::Walkthrough(1, "on sc8_scr_hinge1");
  // A second polygon gives the second use a target of its own, so the hinge has to remember that
  // it is already done and cannot rely on one polygon being switched off.
  scene.Object("sc8_scr_hinge1").polygons = Polygons(2);
  EXPECT_TRUE(scene.Use("sc6_inv_screwdriver", "sc8_scr_hinge1", 0));
  EXPECT_FALSE(scene.Use("sc6_inv_screwdriver", "sc8_scr_hinge1", 1));
  scene.Play("wait\nexpect flag HingesRemoved 1 and data sc6_inv_screwdriver NumKeyUses 1");
}

TEST(ScrollTray, HandsBackOrBurnsWhatComesOutOfTurn) {
  constexpr std::string_view kPaper = "sc7_inv_paper_raw";
  constexpr std::string_view kEther = "sc6_inv_ether";
  constexpr std::string_view kZindar = "sc6_inv_zindar_powder";
  constexpr std::string_view kSilver = "sc6_inv_silver_powder";
  // One tray filling, the ingredient offered next and what must follow: the number of the tray's
  // text and its state at rest.
  struct Case {
    std::vector<std::string_view> inTray;
    std::string_view offered;
    int text;
    int state;  // afterwards; 0 when the mix has burnt
    bool casual = false;
  };
  for (const auto& [inTray, offered, text, state, casual] : {
           // An ingredient offered twice can come back, as the second paper does with the state
           // still 2. Casual mode is kinder only in places: a second silver powder burns the mix
           // in normal play and is returned at state 8 in casual play, yet zindar straight after
           // the paper burns even there.
           Case{{kPaper}, kPaper, 2, 2},
           Case{{kEther}, kEther, 3, 4},
           Case{{kPaper}, kZindar, 4, 0, true},
           Case{{kEther}, kSilver, 5, 0},
           Case{{kPaper, kEther, kSilver}, kSilver, 6, 0},
           Case{{kPaper, kEther, kSilver}, kSilver, 7, 8, true},
           Case{{kPaper, kEther, kSilver, kZindar}, kZindar, 6, 0},
           Case{{}, "sc6_inv_devils_root", 6, 0},
       }) {
    SCOPED_TRACE(testing::Message() << offered << " after " << inTray.size());
    Scene scene = Scene::Walkthrough(1, "# The tray prepares", {.casual = casual});
    for (const std::string_view ingredient : inTray) {
      scene.Use(ingredient, "sc7_scr_scroll_tray");
      scene.Wait();
    }
    // Counted after the tray has been filled, so that the difference below is due to the offered
    // piece alone.
    const int stock = scene.Object(offered).data.Int("StackCount");
    EXPECT_TRUE(scene.Use(offered, "sc7_scr_scroll_tray"));
    EXPECT_EQ(scene.LastInfo(), Numbered("QV_S01_SC7_TRAY", text));
    // Checked before the wait, because the burning is over once the tray has come to rest at state
    // 0.
    EXPECT_EQ(scene.Effect("sc7_scr_scroll_tray") == "burning", state == 0);
    scene.Wait();
    EXPECT_EQ(scene.Object("sc7_scr_scroll_tray").state, state);
    // A burnt piece is lost and a returned one is not: a stock of 3 becomes 2 or stays 3. When the
    // last piece burns, the object leaves the bar, and that counts as 0.
    EXPECT_EQ(scene.Has(offered) ? scene.Object(offered).data.Int("StackCount") : 0, state == 0 ? stock - 1 : stock);
    // A burnt mix must not leave this mark behind, or the next attempt would start with a used
    // ingredient.
    EXPECT_EQ(scene.Object("sc7_scr_scroll_tray").data.Bool("KeyObject7Used"), state == 8);
  }
}

TEST(ScrollTray, RenewsItsHintsAsFarAsTheGoodsInTheBarReach) {
  // Goods taken from and added to the bar before the cupboard is opened, and the hints that must
  // then be open again.
  struct Case {
    std::vector<std::string_view> removed;
    std::vector<std::string_view> added;
    int renewedUpTo;  // of "KeyObject%dHintShown"
    bool pileRenewed;
  };
  for (const auto& [removed, added, renewedUpTo, pileRenewed] : {
           Case{{}, {}, 0, false},
           Case{{"sc7_inv_paper_prepared", "sc6_inv_ether"}, {"sc6_inv_zindar_powder"}, 2, true},
           Case{{"sc7_inv_paper_prepared"}, {"sc7_inv_paper_raw"}, 4, false},
           Case{{"sc7_inv_paper_prepared"}, {"sc6_inv_zindar_powder"}, 8, true},
       }) {
    SCOPED_TRACE(renewedUpTo);
    Scene scene = Scene::Walkthrough(1, "# The key opens");
    // Marking an object as done takes it out of play without the steps that would normally use it
    // up.
    for (const std::string_view name : removed) scene.Call(name, [](LevelObject& pObj) { pObj.done = true; });
    for (const std::string_view name : added) scene.Give(name);
    scene.Use("sc1_inv_cupboard_key", "sc7_scr_cupboard");

    const CustomData& tray = scene.Object("sc7_scr_scroll_tray").data;
    // A renewed hint has its flag back at false. With renewedUpTo at 2, keys 1 and 2 must read
    // false and keys 3 to 8 true; with 0 all eight stay true.
    for (int key = 1; key <= 8; ++key)
      EXPECT_EQ(tray.Bool(Numbered("KeyObject", key) + "HintShown"), key > renewedUpTo);
    // The stack's hint returns only in the two cases where the prepared paper is gone and no raw
    // paper was given instead.
    EXPECT_EQ(scene.Object("sc7_scr_paper_stack").data.Bool("HintAlreadyShown"), !pileRenewed);
  }
}

TEST(Cupboard, SendsASecondKeyBack) {
  Scene scene = Scene::Walkthrough(1, "click sc7_scr_cupboard 0");
  // The first key has already done its work, so a second one must return to the bar and leave the
  // cupboard's cell at 1.
  scene.Give("sc1_inv_cupboard_key");
  EXPECT_TRUE(scene.Use("sc1_inv_cupboard_key", "sc7_scr_cupboard"));
  scene.Play(
      "expect info QV_GEN_INFO_WONT_WORK1 and not held and bar sc1_inv_cupboard_key and cell sc7_scr_cupboard 1");
}

TEST(Mirror, HumsOnceThoughItsSpellWasCastElsewhere) {
  Scene scene = Scene::Walkthrough(1, "");
  scene.GoTo(7);
  scene.Play("click sc7_scr_mirror\nexpect info QV_S01_SC7_MIRROR and level 7");
  // The flag is set while the player is in room 5, so the mirror can learn of it only on the next
  // entry to room 7.
  scene.GoTo(5);
  scene.Flags().Set("MirrorEnchanted", true);
  for (int visit = 0; visit < 2; ++visit) {
    scene.GoTo(7);
    scene.Wait(1);
    // The matcher allows each loop exactly once, so a second visit that started another hum on top
    // of the first would fail.
    EXPECT_THAT(scene.Loops(), UnorderedElementsAre("QvSFX_s3_sc1_leaves_burning", "QvSFX_s1_sc7_TeleporterHum"));
    scene.Play("expect effect sc7_scr_mirror mirror_swirl and state sc7_scr_mirror 1\nclick sc7_scr_mirror");
    EXPECT_EQ(scene.Level(), 9);
    EXPECT_THAT(scene.Loops(), ElementsAre("QvSFX_s1_sc1_TeleporterHum_03"));
  }
}

TEST(SanctumChest, HelpsInCasualModeTwoMinutesAfterTheFirstClick) {
  Scene scene = Scene::Walkthrough(1, "click sc9_scr_empty_bottle");
  scene.Profile().Set("ShowHints", true);
  // The loop stops at the first step on which the clock has advanced 120 seconds. A click at that
  // moment still gets CHEST1, and one after a further wait of 50 gets CHEST2.
  const int start = scene.Stage().ClockSeconds();
  while (scene.Stage().ClockSeconds() < start + 120) scene.Wait(1);
  scene.Play(R"(
    click Sc9_scr_magic_chest
    expect info QV_S01_SC9_CHEST1
    wait 50
    click Sc9_scr_magic_chest
    expect info QV_S01_SC9_CHEST2)");
  // The time has long passed, yet turning the hints off must take the help away at the next click.
  scene.Profile().Set("ShowHints", false);
  scene.Play("click Sc9_scr_magic_chest\nexpect info QV_S01_SC9_CHEST1");
}

TEST(SanctumBooks, FollowTheirFlagAndOnlyTheScrollGoesOnTheWayToTheStudy) {
  Scene scene = Scene::Walkthrough(1, "# Reading the book brings", {.casual = true});
  scene.Object("sc9_inv_scroll").data.Set("EasyBookName2", "EasyScroll");
  scene.Play(R"(
    click sc9_inv_scroll
    expect panel Book EasyScroll
    close
    expect flag SanctumScrollRead)");
  // Reading the scroll stores no last page, unlike the book below, which ends with MaxPage 2.
  EXPECT_FALSE(scene.Object("sc9_inv_scroll").data.HasInt("MaxPage"));

  // Level 0 is where the two part: the scroll disappears from room and bar, while the book can
  // still be opened.
  scene.GoTo(0);
  scene.Flags().Set("PotionDrunk", false);
  scene.Play(R"(
    expect not object sc9_inv_scroll and not bar sc9_inv_scroll
    click sc9_inv_book
    expect panel Book SanctumBook
    turn all
    close
    expect data sc9_inv_book MaxPage 2)");
}

}  // namespace
}  // namespace qv
