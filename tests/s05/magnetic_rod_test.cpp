/*
 * Runs the rod, its spawner and the stone in a small scene described by text, and checks them
 * through scripted clicks, waits and expectations. The rod and the wrench are declared as spawns,
 * so they enter a scene only when a test gives them or a behaviour creates them. Progress passes
 * through flags and the rod's own state: magnetise at the stone, fish in the hole, then click the
 * rod for the wrench.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

constexpr std::string_view kRod = R"(
  [[object]]
  name = "place"
  behaviour = "s05_sc00_scr_rod_spawner"
  aliases = ["Activator_Flag", "ExistanceFlag"]
  data = { SpawnObject = "rod", "InfoStr1..2" = "PLACE%d", "InfoTime1..2" = 50 }
  [[object]]
  name = "stone"
  behaviour = "s05_sc01_scr_stone"
  aliases = ["PlanarStorageSpell"]
  data = { KeyObject = "rod", "InfoStr1..3" = "STONE%d", "InfoTime1..3" = 50 }
  [[object]]
  name = "hole"

  [[spawn]]
  name = "rod"
  behaviour = "s05_sc00_inv_rod"
  type = "Key"
  aliases = ["RodMagnetised", "DeactivateFlag"]
  data = { InkPot = "stone", MouseHole = "hole", SpawnObject = "wrench", ObjectName = "ROD", ObjectName2 = "MAGNET" }
  [[spawn]]
  name = "wrench"
  behaviour = "gen_key"
  type = "Key"
)";

// Calls the rod's OnUse directly with the hole as target, so no use step of the script comes
// between, then waits for the result.
void FishWithRod(Scene& pScene) {
  pScene.Call("rod", [&](LevelObject& pObj) { pObj.Table().OnUse(pObj, &pScene.Object("hole")); });
  pScene.Wait();
}

TEST(RodSpawner, GivesTheRodAtItsFlagAsSoonAsThereIsRoom) {
  Scene scene(kRod, {.slots = 0});
  scene.Flags().Set("Activator_Flag", true);
  scene.Play("wait 5\nexpect info QV_GEN_INFO_NO_SPAWN_SLOTS and flag ExistanceFlag and not hint QV_S05_SC1_HINT1");
  scene.SetSlots(5);
  scene.Play("wait\nexpect not flag ExistanceFlag and hint QV_S05_SC1_HINT1 and not object place");
  EXPECT_THAT(scene.Bar(), ElementsAre("rod"));
}

TEST(RodSpawner, HelpsACasualPlayerWhoHasLookedElsewhereForTenMinutes) {
  struct Case {
    bool casual;
    bool hasLeft;
    int seconds;
    std::string_view text;
  };
  // Only the first row meets all three conditions. 601 seconds pass and 600 do not, so the limit
  // is strictly more than ten minutes.
  for (const auto& [casual, hasLeft, seconds, text] : {
           Case{true, true, 601, "PLACE2"},
           Case{true, true, 600, "PLACE1"},
           Case{true, false, 601, "PLACE1"},
           Case{false, true, 601, "PLACE1"},
       }) {
    Scene scene(kRod, {.casual = casual});
    if (hasLeft) scene.GoTo(1);
    scene.Wait(seconds * 50);
    if (hasLeft) scene.GoTo(0);
    scene.Click("place");
    EXPECT_EQ(scene.LastInfo(), text);
  }
}

TEST(MagneticRod, FishesOnlyOnceMagnetisedAndKeepsTheWrenchWhileTheBarIsFull) {
  Scene scene(kRod, {.slots = 1});
  scene.Give("rod");
  FishWithRod(scene);
  scene.Play("expect state rod 0\nuse rod on stone\nexpect flag RodMagnetised and not held");
  EXPECT_THAT(scene.Events(), Contains("info STONE3 (mode 1, 50 ticks)"));
  // The second use must change nothing: STONE2 is shown, while state 2, cell 1 and the name MAGNET
  // remain from the first.
  scene.Play(R"(
    wait
    use rod on stone
    expect info STONE2 and sample QvSFX_gen_DoesNotWork and not held
    wait
    expect state rod 2 and cell rod 1 and data rod ObjectName MAGNET)");

  FishWithRod(scene);
  // The rod itself fills the single slot, so the wrench is refused and the catch stays on the rod
  // until a second slot exists.
  scene.Play("click rod\nexpect info QV_GEN_INFO_NO_SPAWN_SLOTS and not held and cell rod 2");
  scene.SetSlots(2);
  scene.Play("click rod\nexpect hint QV_S05_SC4_HINT2 and sample QvSFX_gen_ObjectUsed\nwait\nexpect not object rod");
  EXPECT_THAT(scene.Bar(), ElementsAre("wrench"));
}

TEST(MagneticRod, FadesOnceAtItsFlag) {
  Scene scene(kRod);
  scene.Give("rod");
  scene.Flags().Set("DeactivateFlag", true);
  scene.Play("wait 1\nexpect bar empty and object rod\nwait 20\nexpect not object rod");
}

TEST(MagneticStone, GoesDeadWithThePlanarSpell) {
  Scene scene(kRod);
  // Added beforehand, so that its absence below proves the stone removed it.
  scene.Stage().Hints().Add({"QV_S05_SC4_HINT3"});
  scene.Flags().Set("PlanarStorageSpell", true);
  scene.Play("wait 1\nexpect not polygon stone 0 and not hint QV_S05_SC4_HINT3");
}

}  // namespace
}  // namespace qv
