/*
 * Plays the stone circle inside the real stage, mostly by starting from a named mark of its
 * walkthrough and departing from it. Crystals put into six holders decide whether the planar
 * storage may appear; after the spell come the blocked portal, the password and the rune that ends
 * the stage. Level 0 shows an outside view of what level 1 holds, so many tests cross between the
 * two and compare both sides. Flags and object data carry the state over level changes and
 * reloads.
 */
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/scene.h"

namespace qv {
namespace {

std::string Holder(int pNumber) { return Numbered("sc01_scr_crystal_holder", pNumber); }

// Puts in a crystal by element name, so "earth" becomes sc06_inv_earth_quartz. The wait at the end
// lets the insertion finish before the next step.
void Insert(Scene& pScene, std::string_view pElement, int pHolder) {
  const std::string crystal = "sc06_inv_" + std::string(pElement) + "_quartz";
  pScene.Give(crystal);
  pScene.Use(crystal, Holder(pHolder));
  pScene.Wait();
}

TEST(PlanarStorage, AcceptsTheSixRingsThatAreHalfEarthAndHalfWater) {
  std::vector<unsigned> accepted;
  for (unsigned earth = 0; earth < 64; ++earth) {
    // Bit holder - 1 is set for earth, and the others get water. Of 64 patterns, the 20 with
    // exactly three earths are played, each in a fresh scene.
    if (std::bitset<6>(earth).count() != 3) continue;
    Scene scene = Scene::Walkthrough(5, "");
    scene.GoTo(1);
    for (int holder = 1; holder <= 6; ++holder)
      Insert(scene, (earth >> (holder - 1)) % 2 == 1 ? "earth" : "water", holder);
    if (scene.Flags().Bool("PlanarStorageAppear")) accepted.push_back(earth);
  }
  // Accepted are three neighbouring earths, and the ring closes: 0b000111 is holders 1 to 3, while
  // 0b110001 is holders 5, 6 and 1.
  EXPECT_THAT(accepted, UnorderedElementsAre(0b000111, 0b001110, 0b011100, 0b111000, 0b110001, 0b100011));
}

TEST(PlanarStorage, FollowsCrystalsThatAreTakenOutAndExchanged) {
  Scene scene = Scene::Walkthrough(5, "The planar spell raises");
  // Taking a crystal out leaves the flag up. It falls only when a wrong crystal takes the place.
  scene.Play(R"(
    click sc01_scr_crystal_holder3
    wait
    expect bar sc06_inv_earth_quartz and flag PlanarStorageAppear)");
  Insert(scene, "water", 3);
  scene.Play(R"(
    click sc04_inv_scroll_planar
    expect info QV_S05_SCROLL_NOT_YET
    click sc01_scr_crystal_holder3
    wait)");
  Insert(scene, "fire", 3);
  scene.Play(R"(
    expect not flag PlanarStorageAppear
    click sc01_scr_crystal_holder3
    wait
    expect bar sc06_inv_fire_quartz
    use sc06_inv_earth_quartz on sc01_scr_crystal_holder3
    wait until flag PlanarStorageAppear)");
}

TEST(PlanarStorage, ShowsItsPortalOnEveryReturnAndAfterEveryLoad) {
  struct Case {
    std::string_view mark;
    std::string_view portal;
    std::string_view view;
  };
  for (const auto& [mark, portal, view] : {
           Case{"The planar spell raises", "", ""},
           Case{"A password opens it", "s05_sc01_portal_blocked", "s05_sc01_portal_blocked_outside"},
           Case{"The rune inside", "s05_sc01_portal", "s05_sc01_air_rune_outside"},
       }) {
    SCOPED_TRACE(mark);
    Scene scene = Scene::Walkthrough(5, mark);
    // Going out, coming back and reloading must each restore the effect, and the repetition shows
    // that no visit uses it up.
    for (int visit = 0; visit < 3; ++visit) {
      scene.GoTo(0);
      EXPECT_EQ(scene.Effect("sc00_scr_portal"), view);
      scene.GoTo(1);
      EXPECT_EQ(scene.Effect("sc01_scr_planar_storage"), portal);
      scene.Reload();
      EXPECT_EQ(scene.Effect("sc01_scr_planar_storage"), portal);
    }
  }
}

TEST(PlanarStorage, StaysBlockedUntilThePasswordIsFound) {
  Scene scene = Scene::Walkthrough(5, "A password opens it");
  // The refused mug remains in hand, so the script has to let go before it can click.
  EXPECT_FALSE(scene.Use("sc06_inv_mug", "sc01_scr_planar_storage"));
  scene.Play(R"(
    let go
    click sc01_scr_planar_storage 0
    close
    wait
    expect not polygon sc01_scr_planar_storage 1 and not effect sc01_scr_rune)");
  scene.PlayTo("The rune inside");
  EXPECT_EQ(scene.Cursor("sc01_scr_planar_storage", 1), "CURSOR_GRAB");
  EXPECT_TRUE(scene.Click("sc01_scr_planar_storage", 1));
  // The rune takes one click only, so the ending cannot be started twice.
  EXPECT_FALSE(scene.Click("sc01_scr_planar_storage", 1));
}

TEST(CrystalHolder, ShowsEachElementInItsCellAndGemAndGivesItBack) {
  struct Case {
    std::string_view key;
    std::string_view backKey;
    int cell;
  };
  for (const auto& [key, backKey, cell] : {
           Case{"KeyObject5", "SpawnObject1", 2},
           Case{"KeyObject2", "SpawnObject2", 4},
           Case{"KeyObject7", "SpawnObject3", 1},
           Case{"KeyObject4", "SpawnObject4", 3},
       }) {
    SCOPED_TRACE(key);
    Scene scene = Scene::Walkthrough(5, "");
    scene.GoTo(1);
    // Key and return object are replaced by two unrelated items. The result therefore depends on
    // the numbered data entries and not on crystal names: KeyObject5 must lead to cell 2 and give
    // back SpawnObject1.
    scene.Object(Holder(2)).data.Set(key, "sc04_inv_wench");
    scene.Object(Holder(2)).data.Set(backKey, "sc02_inv_gallery_key");
    scene.Give("sc04_inv_wench");
    scene.Use("sc04_inv_wench", Holder(2));
    // Leaves without waiting, so holder and gem must already have the right cell when the player
    // goes away during the insertion.
    scene.GoTo(0);
    EXPECT_EQ(scene.Object(Holder(2)).cell, cell);
    EXPECT_EQ(scene.Object("sc00_scr_gem2").cell, cell);

    scene.GoTo(1);
    scene.Wait();
    scene.Click(Holder(2));
    scene.GoTo(0);
    EXPECT_THAT(scene.Bar(), ElementsAre("sc02_inv_gallery_key"));
    EXPECT_EQ(scene.Object("sc00_scr_gem2").cell, 0);
  }
}

TEST(CrystalHolder, RefusesWhatDoesNotFitAndLocksAtThePlanarSpell) {
  Scene scene = Scene::Walkthrough(5, "Earth fills one half");
  EXPECT_FALSE(scene.Use("sc06_inv_mug", Holder(1)));
  scene.Play(R"(
    expect info QV_GEN_INFO_WONT_WORK1
    let go
    click sc01_scr_crystal_holder1
    expect info QV_S05_SC1_HOLDER2)");

  scene.PlayTo("The planar spell raises");
  scene.Play(R"(
    wait
    use sc06_inv_mug on sc01_scr_crystal_holder1
    expect info QV_S05_SC1_HOLDER1 and held
    let go)");
  // With a single slot there is no room for the crystal, so it must stay in the holder:
  // HolderCell1 keeps its 1 and the cursor still offers to take it.
  scene.SetSlots(1);
  scene.Play(R"(
    click sc01_scr_crystal_holder1
    wait
    expect info QV_GEN_INFO_NO_SPAWN_SLOTS and flag HolderCell1 1)");
  EXPECT_EQ(scene.Cursor(Holder(1)), "CURSOR_GRAB");

  scene.PlayTo("A password opens it");
  // Once the spell has raised the storage, no holder may react, or the finished ring could be
  // changed.
  for (int holder = 1; holder <= 6; ++holder) EXPECT_THAT(scene.PolygonsOn(Holder(holder)), IsEmpty());
}

TEST(CrystalHolder, EndsTheEarthHintForGoodOnlyIfItIsTheFirst) {
  Scene scene = Scene::Walkthrough(5, "Earth fills one half");
  EXPECT_FALSE(scene.Object(Holder(1)).data.Bool("KeyObject3HintShown"));
  EXPECT_TRUE(scene.Object(Holder(2)).data.Bool("KeyObject8HintShown"));
  // Earth in holder 2 stops the hint only for this visit, and it shows again after leaving and
  // returning. Earth in holder 1 ends it for good, even though another earth quartz is still in
  // the bar.
  scene.Play(R"(
    click sc01_scr_bg_stone_circle 0
    expect not hint QV_S05_SC1_HINT2
    click sc00_scr_bg_entrance 1
    use sc06_inv_earth_quartz on sc01_scr_crystal_holder2
    expect not hint QV_S05_SC1_HINT2
    click sc01_scr_bg_stone_circle 0
    click sc00_scr_bg_entrance 1
    expect hint QV_S05_SC1_HINT2
    use sc06_inv_earth_quartz on sc01_scr_crystal_holder1
    click sc01_scr_bg_stone_circle 0
    click sc00_scr_bg_entrance 1
    expect bar sc06_inv_earth_quartz and not hint QV_S05_SC1_HINT2)");
}

TEST(PortalRune, HumsOnlyInItsLevelAndEndsTheStageAlsoWhenTimeIsUp) {
  Scene scene = Scene::Walkthrough(5, "The rune inside");
  scene.GoTo(0);
  EXPECT_THAT(scene.Loops(), IsEmpty());
  scene.GoTo(1);
  EXPECT_THAT(scene.Loops(), ElementsAre("QvSFX_s3_sc7_fire_rune_hum"));

  // The counter is lowered just before the final click, so it is nearly used up while the ending
  // plays.
  scene.Flags().Set("StageCounter", 50);
  scene.Click("sc01_scr_planar_storage", 1);
  scene.Wait(90);
  EXPECT_THAT(scene.Loops(), IsEmpty());
  // The hum has to stop before the stage is complete. The award is then checked exactly once and
  // not given.
  scene.Play("expect not stage 5 complete\nwait until stage 5 complete");
  EXPECT_THAT(scene.Awards(), IsEmpty());
  EXPECT_THAT(scene.Events(), Contains("check NoBrainer").Times(1));
}

}  // namespace
}  // namespace qv
