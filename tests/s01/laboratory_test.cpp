/*
 * Tests the laboratory of stage 1 and what belongs to it: the portal and its powders, the drawer,
 * the magic fields, the rubble, the cauldron and the bottle. Most of these objects change for good
 * at one moment, such as the portal's reversal or the finished potion, and the tests look just
 * before, at and after it. Throw serves the portal tests by using a powder several times and
 * bringing the scene to rest. Some tests reload or change rooms to see that a state is rebuilt
 * without its one-time sounds or texts.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

void Throw(Scene& pScene, std::string_view pPowder, int pTimes) {
  for (int count = 0; count < pTimes; ++count) pScene.Use(pPowder, "sc1_scr_portal");
  // The portal itself may have emptied the hand if it reversed during the throws, so there is not
  // always something to let go.
  if (!pScene.Held().empty()) pScene.LetGo();
  pScene.Wait();
}

TEST(Portal, KeepsEachShareWithinItsBounds) {
  Scene scene = Scene::Walkthrough(1, "# One red, five blue");
  // Twelve red and then thirteen white are more than the shares can follow, so the meter must stop
  // at 35 and 0. The puffs are counted to show that all twelve throws really reached the portal.
  Throw(scene, "sc10_inv_red_powder", 12);
  EXPECT_THAT(scene.Spawns(), Contains("sc1_powder_puff").Times(12));
  Throw(scene, "sc0_inv_white_powder", 13);
  scene.Play("use sc10_inv_portal_meter on sc1_scr_portal\nexpect panel Meter 35 0 and held sc10_inv_portal_meter");
}

TEST(Portal, ReversesAtTheFirstExactMixAndThenTakesNothing) {
  Scene scene = Scene::Walkthrough(1, "# One red, five blue");
  Throw(scene, "sc0_inv_white_powder", 2);
  // Two white and three blue are one short of the mix; the fourth blue must reverse the portal in
  // that very throw.
  Throw(scene, "sc10_inv_blue_powder", 3);
  EXPECT_FALSE(scene.Flags().Bool("PortalReversed"));
  Throw(scene, "sc10_inv_blue_powder", 1);
  EXPECT_THAT(scene.Loops(), ElementsAre("QvSFX_s1_sc1_TeleporterHum_02"));
  // All the powders are gone from the bar after the reversal; only the meter and the journal
  // remain.
  EXPECT_THAT(scene.Bar(), UnorderedElementsAre("sc10_inv_portal_meter", "sc0_inv_data_keeper"));

  // The portal still accepts the meter, but only to put it out of the hand: no panel opens any
  // more.
  EXPECT_TRUE(scene.Use("sc10_inv_portal_meter", "sc1_scr_portal"));
  scene.Play("expect not panel and not held");

  // Effect and hum must come back from the saved state, and the hum only once.
  scene.Reload();
  EXPECT_EQ(scene.Effect("sc1_scr_portal"), "portal_swirl_reversed");
  EXPECT_THAT(scene.Loops(), ElementsAre("QvSFX_s1_sc1_TeleporterHum_02"));
}

TEST(MagickPowder, DoesNotFlyBackWhenAnotherLetsItGoAtTheReversal) {
  Scene scene = Scene::Walkthrough(1, "# One red, five blue");
  // The same mix as above but with the white last, so the portal reverses while the white powder
  // is still held.
  Throw(scene, "sc10_inv_blue_powder", 4);
  scene.Use("sc0_inv_white_powder", "sc1_scr_portal");
  scene.Use("sc0_inv_white_powder", "sc1_scr_portal");
  // A single step is enough to see the hand emptied, while the powder still exists and its
  // position can be checked. Letting go normally sends it back to the bar, which must not happen
  // here.
  scene.Wait(1);
  EXPECT_EQ(scene.Held(), "");
  EXPECT_FALSE(scene.Object("sc0_inv_white_powder").position.IsMoving());
  scene.Play("wait 20\nexpect not object sc0_inv_white_powder");
}

TEST(MagickPowder, KeepsItsOwnEffectAfterTheFirstFlight) {
  Scene scene = Scene::Walkthrough(1, "# One red, five blue");
  EXPECT_EQ(scene.Effect("sc0_inv_white_powder"), "");
  // Started from outside, so the powder has to leave alone an effect that is not its own when its
  // flight ends.
  scene.Call("sc0_inv_white_powder", [](LevelObject& pObj) { pObj.Effect().Start("glitter"); });
  Throw(scene, "sc0_inv_white_powder", 1);
  EXPECT_EQ(scene.Effect("sc0_inv_white_powder"), "glitter");
}

TEST(Drawer, GivesNothingOnceThePortalIsReversed) {
  // The reversal comes once before the cupboard is opened and once just before the powder is
  // taken. PlayTo then brings both runs to the same line.
  for (const std::string_view moment : {"click sc10_scr_cupboard", "click sc10_scr_red_powder"}) {
    Scene scene = Scene::Walkthrough(1, moment);
    scene.Flags().Set("PortalReversed", true);
    scene.PlayTo("click sc10_scr_red_powder");
    scene.Play("wait\nexpect state sc10_scr_red_powder 10 and not polygon sc10_scr_red_powder 0");
  }
}

TEST(Drawer, HintsOnlyAtThePowdersThatAreCarried) {
  Scene scene = Scene::Walkthrough(1, "click sc10_scr_red_powder");
  scene.Click("sc10_scr_portal_meter");
  // The red powder has not been taken yet, so the hint may name the blue one but not the red.
  EXPECT_THAT(scene.Events(), Contains("hint QV_S01_SC1_HINT01 (level 1, '' 1, 'sc10_inv_blue_powder' 1)"));
}

TEST(Drawer, ShowsItsContentFromAfarUntilItIsTaken) {
  Scene scene = Scene::Walkthrough(1, "click sc10_scr_red_powder");
  const LevelObject& view = scene.Object("sc1_scr_drawer");
  // The distant view is hidden as long as the close-up is open, or the content would be seen
  // twice.
  EXPECT_EQ(view.opacity.Value(), 0);
  scene.Click("sc10_bg_close_up");
  EXPECT_EQ(view.opacity.Value(), 255);

  // With the meter taken the view has nothing more to show, so leaving the close-up must not bring
  // it back as it did above.
  scene.Play("click sc1_bg_laboratory 1\nclick sc10_scr_portal_meter\nclick sc10_bg_close_up");
  EXPECT_EQ(view.opacity.Value(), 0);
  scene.Play("wait until state sc1_scr_drawer 3 within 16");
}

TEST(MagicField, StandsAcrossVisitsUntilItsOwnDispel) {
  Scene scene = Scene::Walkthrough(1, "# One red, five blue");
  // The tower top's field is already dispelled, but each table follows its own flag: this one
  // keeps its field and guards the key, while the one on level 2 has none.
  scene.Play(R"(
    expect effect sc1_scr_table magic_field and flag TowerTopFieldDispelled
    click sc1_scr_table 1
    expect info QV_S01_MAGIC_FIELD and not bar sc1_inv_cupboard_key
    click sc1_scr_portal
    expect not effect sc2_scr_table)");

  // Set while the player is away, so the table has to notice it on entry. Its hint becomes
  // available again and polygon 1 offers the grab cursor.
  scene.Flags().Set("LaboratoryFieldDispelled", true);
  scene.GoTo(1);
  scene.Play("wait 1\nexpect not effect sc1_scr_table and data sc1_scr_table HintAlreadyShown false");
  EXPECT_EQ(scene.Cursor("sc1_scr_table", 1), "CURSOR_GRAB");
}

TEST(Rubble, RefusesAHeldObjectUntilItIsAWayDown) {
  Scene scene = Scene::Walkthrough(1, "click Sc2_scr_hole_in_the_roof 3");
  // Polygon 3 is the rubble and leaves a refused object in the hand. Polygon 4 is the way down: it
  // takes the object out of the hand, but the player must not travel by that same click. The exit
  // may appear only after the rubble has come to rest.
  scene.Play(R"(
    use sc2_inv_chest_key on Sc2_scr_hole_in_the_roof 3
    expect held and info QV_GEN_INFO_WONT_WORK1
    let go
    click Sc2_scr_hole_in_the_roof 3
    expect not exit S01_SC2_EXIT_TOP
    wait
    use sc2_inv_chest_key on Sc2_scr_hole_in_the_roof 4
    expect not held and level 2 and info QV_GEN_INFO_WONT_WORK1)");
  EXPECT_EQ(scene.Cursor("Sc2_scr_hole_in_the_roof", 4), "CURSOR_DOWN");
}

constexpr std::string_view kBrewing = "# In the laboratory's cauldron";

TEST(Cauldron, BurnsAnIngredientThatComesTwiceUnderEitherName) {
  Scene scene = Scene::Walkthrough(1, kBrewing);
  scene.Give("sc6_inv_ether");
  // The first ether brings the cauldron to cell 4. The second is not added but burns with the
  // whole mix, which puts cell and state back to 0.
  scene.Play(R"(
    use sc6_inv_ether on sc1_scr_cauldron
    expect cell sc1_scr_cauldron 4 and not polygon sc1_scr_cauldron 1
    wait
    use sc6_inv_ether on sc1_scr_cauldron
    expect info QV_S01_SC1_CAULDRON4 and effect sc1_scr_cauldron burning and not bar sc6_inv_ether
    wait
    expect cell sc1_scr_cauldron 0 and state sc1_scr_cauldron 0)");

  // Replaces the burnt ether, and the rest of the brewing then shows that an emptied cauldron can
  // be filled afresh.
  scene.Give("sc6_inv_ether");
  scene.PlayTo("# Read again");
}

TEST(Cauldron, OnlyAdvisesInCasualMode) {
  Scene scene = Scene::Walkthrough(1, kBrewing, {.casual = true});
  scene.Give("sc6_inv_ether");
  // In casual mode a mistake costs nothing: the bottle and the second ether stay in the hand.
  // TotalWeight stays 4, where counting the ether twice would give 8. A bottle offered to the
  // half-finished mix is still not filled.
  scene.Play(R"(
    use sc9_inv_bottle on sc1_scr_cauldron
    expect info QV_S01_SC1_CAULDRON5 and held sc9_inv_bottle
    let go
    use sc6_inv_ether on sc1_scr_cauldron
    wait
    use sc6_inv_ether on sc1_scr_cauldron
    expect info QV_S01_SC1_CAULDRON3 and held sc6_inv_ether and data sc1_scr_cauldron TotalWeight 4
    let go
    use sc9_inv_bottle on sc1_scr_cauldron
    expect info QV_S01_SC1_CAULDRON6 and not data sc9_inv_bottle BottleFilled)");
}

TEST(Cauldron, KeepsItsPotionUntilAWrongObjectSpoilsIt) {
  Scene scene = Scene::Walkthrough(1, "# The bottle takes");
  scene.Give("sc6_inv_ether");
  scene.Give("sc6_inv_silver_powder");
  scene.Reload();
  // The finished potion survives the reload, but its completion sample belongs to the moment of
  // brewing and must not be heard again.
  EXPECT_THAT(scene.Samples(), Not(Contains("QvSFX_s1_sc1_potion_complete")));
  // Ether only earns advice and leaves the potion's effect running. Silver powder burns together
  // with the potion, so the bottle afterwards finds nothing to take and stays unfilled.
  scene.Play(R"(
    use sc6_inv_ether on sc1_scr_cauldron
    expect info QV_S01_SC1_CAULDRON3 and effect sc1_scr_cauldron s01_sc1_cauldron_potion_complete
    let go
    use sc6_inv_silver_powder on sc1_scr_cauldron 1
    expect info QV_S01_SC1_CAULDRON6 and sample QvSFX_s1_sc7_ScrollBurns and not bar sc6_inv_silver_powder
    wait
    use sc9_inv_bottle on sc1_scr_cauldron
    expect info QV_GEN_INFO_WONT_WORK1 and not held and not data sc9_inv_bottle BottleFilled)");
}

TEST(Bottle, IsFilledOnceAndDrunkOnlyAtRest) {
  Scene scene = Scene::Walkthrough(1, "# The bottle takes");
  // The click comes straight after the filling, while the bottle is not yet at rest, and must
  // neither drink it nor pick it up.
  scene.Play(R"(
    use sc9_inv_bottle on sc1_scr_cauldron
    expect data sc9_inv_bottle ObjectName QV_S01_NAME_POTION and hint QV_S01_SC9_HINT2
    expect not effect sc1_scr_cauldron and not sample QvSFX_s1_sc7_ScrollBurns
    click sc9_inv_bottle
    expect not flag PotionDrunk and not held
    wait)");

  // Puts the bottle into the hand directly, since a click on the full bottle at rest would drink
  // it.
  scene.Call("sc9_inv_bottle", [](LevelObject& pObj) { pObj.Stage().Hold(pObj); });
  // The full bottle is sent back unchanged with cell 1. The wait lets it settle in the bar again,
  // and only then does the click drink it and remove it.
  scene.Play(R"(
    use sc9_inv_bottle on sc1_scr_cauldron
    expect info QV_S01_SC1_CAULDRON7 and not held and cell sc9_inv_bottle 1
    wait
    click sc9_inv_bottle
    expect flag PotionDrunk and hint QV_S01_SC7_HINT01 and not bar sc9_inv_bottle)");
}

}  // namespace
}  // namespace qv
