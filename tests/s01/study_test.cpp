/*
 * Covers the golem, the hook, the rods and the chests of the study, starting each test from a
 * point in stage 1's walkthrough. The objects depend on each other through flags: the two chests
 * each set a flag of their own when they fall or are knocked, and the golem's way out waits for
 * them. Some tests set such a flag, a use count or a polygon by hand to reach a state that the
 * route does not pass through. The remaining checks concern timing, casual mode sparkles and
 * answers to wrong objects.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

// The rod comes too early here: Use reports it as taken, but it only leaves the hand and the golem
// stays in state 0 until it gets its part.
TEST(Golem, TakesItsObjectsOnlyInTurn) {
  Scene scene = Scene::Walkthrough(1, "# The part and the rod");
  EXPECT_TRUE(scene.Use("sc0_inv_iron_rod", "sc0_scr_golem", 0));
  scene.Play(R"(
    expect info QV_S01_SC0_GOLEM2 and not held and not sample QvSFX_gen_DoesNotWork and state sc0_scr_golem 0
    use sc0_inv_golem_part on sc0_scr_golem 0
    click sc0_scr_golem 7
    expect info QV_S01_SC0_GOLEM1)");

  // A second part is refused differently from the early rod: it stays in hand and the golem keeps
  // its cell.
  scene.Give("sc0_inv_golem_part");
  EXPECT_FALSE(scene.Use("sc0_inv_golem_part", "sc0_scr_golem", 7));
  scene.Play("expect info QV_GEN_INFO_WONT_WORK1 and held sc0_inv_golem_part and cell sc0_scr_golem 2");
}

// With both chest flags set beforehand, nothing is left to wait for after the turn. State 6 comes
// first and the exit one tick later, so a check in the same tick would fail.
TEST(Golem, OpensTheWayRightAfterItsTurnWhenTheChestIsDownAlready) {
  Scene scene = Scene::Walkthrough(1, "# Turned round");
  scene.Flags().Set("ChestKnockedDown", true);
  scene.Flags().Set("ChestFallsDown", true);
  scene.Play(R"(
    wait
    click sc0_scr_golem 1
    expect cell sc0_scr_golem 7 and effect sc0_scr_golem s01_sc0_golem_dust
    wait until state sc0_scr_golem 6
    expect not exit S01_SC0_ENTER_LAB
    wait 1
    expect exit S01_SC0_ENTER_LAB and data sc0_scr_golem DontHighlightMe
    click sc0_scr_golem 2
    expect cell sc0_scr_golem 9)");
  EXPECT_THAT(scene.Hints(), IsEmpty());
  // Polygon 5 alone is left, the way to the laboratory. A held object used on it is just let go,
  // without an info.
  EXPECT_THAT(scene.PolygonsOn("sc0_scr_golem"), ElementsAre(5));

  scene.Wait();
  EXPECT_FALSE(scene.Use("sc0_inv_iron_rod2", "sc0_scr_golem", 5));
  EXPECT_EQ(scene.Held(), "");
  EXPECT_THAT(scene.Infos(), IsEmpty());
}

// Polygon 3 is the one left after the turn, so polygon 2, which would hand out the rod, cannot be
// clicked.
TEST(Golem, KeepsTheRodWhileItsDisablerIsSet) {
  Scene scene = Scene::Walkthrough(1, "# Turned round");
  scene.Flags().Set("GolemKeepsRod", true);
  scene.Play("click sc0_scr_golem 1\nwait until state sc0_scr_golem 6");
  EXPECT_THAT(scene.PolygonsOn("sc0_scr_golem"), ElementsAre(3));
}

// ChestKnockedDown is set by the blow itself, ChestFallsDown is still off at cell 5 and must be on
// six ticks later. The chest on the ground is already in state 1 before the impact.
TEST(FallingChest, SetsOneFlagAtTheKnockAndTheOtherAtTheImpact) {
  Scene scene = Scene::Walkthrough(1, "# The chest on the roof");
  scene.Play(R"(
    use sc0_inv_iron_rod2 on sc0_scr_falling_chest
    expect flag ChestKnockedDown and not flag ChestFallsDown and bar empty and not hint QV_S01_SC0_HINT4
    wait until cell sc0_scr_falling_chest 5
    expect not flag ChestFallsDown and state sc0_scr_ground_chest 1
    wait 6
    expect flag ChestFallsDown and effect sc0_scr_falling_chest s01_sc0_chest_dust
    wait
    expect state sc0_scr_falling_chest 2)");
  EXPECT_THAT(scene.Samples(), Contains("QvSFX_s1_sc0_chest_hits_ground").Times(1));
  EXPECT_EQ(scene.Object("sc0_scr_falling_chest").drawMode, DrawMode::kFadeAppearDisappear);
}

// The roof chest sets ChestFallsDown and not the other flag, the reverse of what the falling chest
// sets at its knock.
TEST(StudyChests, SparkleInCasualModeUntilTheyAreKnocked) {
  Scene scene = Scene::Walkthrough(1, "# The chest on the roof", {.casual = true});
  scene.Play(R"(
    wait until effect sc0_scr_roof_chest s01_sc0_chest_roof_hint within 1200
    use sc0_inv_iron_rod2 on sc0_scr_roof_chest
    wait until state sc0_scr_roof_chest 3 within 41
    expect flag ChestFallsDown and not flag ChestKnockedDown)");
  scene.ClearEvents();
  // That is 22500 ticks without any effect, so the roof chest no longer sparkles and the falling
  // one has not begun. The wait that follows has no limit of its own.
  scene.Wait(450 * 50);
  EXPECT_THAT(scene.Subjects(host::EventKind::kEffect), IsEmpty());
  scene.Play("wait until effect sc0_scr_falling_chest s01_sc0_chest_roof_hint");
}

// The first info comes from opening the chest along the route, the second from the refused key,
// which stays in hand.
TEST(GroundChest, RefusesAKeyOnceItIsOpen) {
  Scene scene = Scene::Walkthrough(1, "click sc0_scr_ground_chest 1");
  scene.Give("sc2_inv_chest_key");
  EXPECT_FALSE(scene.Use("sc2_inv_chest_key", "sc0_scr_ground_chest", 1));
  EXPECT_THAT(scene.Infos(), ElementsAre("QV_S01_SC0_GROUND_CHEST2", "QV_GEN_INFO_WONT_WORK1"));
  EXPECT_EQ(scene.Held(), "sc2_inv_chest_key");
}

TEST(Hook, TakesTheRodOnce) {
  Scene scene = Scene::Walkthrough(1, "# The part and the rod");
  // The hook has been used by now, so its polygon is switched on by hand to reach it at all. The
  // rod's count must stay at 1.
  scene.Object("sc0_scr_hook").polygons.Enable(0);
  EXPECT_FALSE(scene.Use("sc0_inv_iron_rod", "sc0_scr_hook"));
  scene.Play("expect cell sc0_scr_hook 1 and data sc0_inv_iron_rod NumKeyUses 1");
}

TEST(IronRod, WearsOutWithoutItsVanishingObject) {
  Scene scene = Scene::Walkthrough(1, "# The chest on the roof");
  // The count is raised by hand so that this single use wears the rod out, here on the roof chest.
  scene.Object("sc0_inv_iron_rod2").data.Set("NumKeyUses", 2);
  scene.Play("use sc0_inv_iron_rod2 on sc0_scr_roof_chest\nexpect bar empty and sample QvSFX_gen_ObjectUsed");
}

// While the first rod lies untaken, 25000 ticks must pass without a sparkle. Taking it starts the
// wait, and the sparkle is due within 3100.
TEST(FallingChest, SparklesOnlyOnceTheFirstRodIsTaken) {
  constexpr std::string_view kSparkle = "effect s01_sc0_chest_roof_hint (sc0_scr_falling_chest)";
  Scene scene = Scene::Walkthrough(1, "click sc0_scr_iron_rod", {.casual = true});
  scene.Wait(500 * 50);
  EXPECT_THAT(scene.Events(), Not(Contains(kSparkle)));

  scene.Play("click sc0_scr_iron_rod\nwait until effect sc0_scr_falling_chest s01_sc0_chest_roof_hint within 3100");
  EXPECT_THAT(scene.Events(), Contains(kSparkle));
}

TEST(StudyChests, AnswerABareClickWithTheirLookAndRefuseAnotherObject) {
  Scene scene = Scene::Walkthrough(1, "# The part and the rod");
  scene.Wait();
  for (const auto& [chest, look] : {std::pair{"sc0_scr_roof_chest", "QV_S01_SC0_ROOF_CHEST1"},
                                    std::pair{"sc0_scr_falling_chest", "QV_S01_SC0_FALLING_CHEST1"}}) {
    SCOPED_TRACE(chest);
    scene.ClearEvents();
    EXPECT_TRUE(scene.Click(chest));
    EXPECT_THAT(scene.Events(), Contains(fmt::format("info {} (mode 0, 200 ticks)", look)));

    scene.ClearEvents();
    EXPECT_FALSE(scene.Use("sc0_inv_golem_part", chest));
    EXPECT_THAT(scene.Samples(), Contains("QvSFX_gen_DoesNotWork"));
    // The refused part is still in hand and has to go back before it can be tried on the other
    // chest.
    scene.LetGo();
    scene.Wait();
  }
  EXPECT_FALSE(scene.Flags().Bool("ChestFallsDown"));
  EXPECT_FALSE(scene.Flags().Bool("ChestKnockedDown"));
}

// InfoTime1 is changed to 150 to show that the duration comes from the object's data. After the
// hook has been pulled, a click is still taken but shows no text.
TEST(Hook, LooksOnlyWhileItWaits) {
  Scene scene = Scene::Walkthrough(1, "# The rod pulls the hook");
  scene.Object("sc0_scr_hook").data.Set("InfoTime1", 150);
  EXPECT_TRUE(scene.Click("sc0_scr_hook"));
  EXPECT_THAT(scene.Events(), Contains("info QV_S01_SC0_HOOK1 (mode 0, 150 ticks)"));

  scene.PlayTo("# The part and the rod");
  scene.Object("sc0_scr_hook").polygons.Enable(0);
  scene.ClearEvents();
  EXPECT_TRUE(scene.Click("sc0_scr_hook"));
  EXPECT_THAT(scene.Infos(), IsEmpty());
}

TEST(StudyChests, AreKnockedByTheirSecondObjectToo) {
  Scene scene = Scene::Walkthrough(1, "# The part and the rod");
  scene.Wait();
  for (const auto& [chest, knocked] : {std::pair{"sc0_scr_roof_chest", "QV_S01_SC0_ROOF_CHEST2"},
                                       std::pair{"sc0_scr_falling_chest", "QV_S01_SC0_FALLING_CHEST2"}}) {
    SCOPED_TRACE(chest);
    // KeyObject2 is put in by hand, so the part now counts as a second fitting object where it was
    // refused before.
    scene.Object(chest).data.Set("KeyObject2", "sc0_inv_golem_part");
    scene.ClearEvents();
    EXPECT_TRUE(scene.Use("sc0_inv_golem_part", chest));
    EXPECT_EQ(scene.LastInfo(), knocked);
    EXPECT_THAT(scene.Samples(), Contains("chest_knocked"));
    scene.Wait();
    // The knock uses the part up, so the next chest needs a new one.
    scene.Give("sc0_inv_golem_part");
  }
  EXPECT_TRUE(scene.Flags().Bool("ChestKnockedDown"));
}

}  // namespace
}  // namespace qv
