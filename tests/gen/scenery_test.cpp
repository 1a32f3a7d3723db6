/*
 * Puts one piece of scenery into a level and checks what it does when clicked, when something is
 * used on it or as time passes: chests, doors, spawners, sources, animations, effects and puzzle
 * launchers. Placed builds the level around the settings that a test gives; all the tests share
 * its key, its gem and its two texts. A Scene then plays it, and the tests read back cells,
 * polygons, flags and the order of events. Several load the game or leave the level midway, to see
 * what survives that.
 */
#include "behaviours/families/fillable.h"
#include "tests/support/scene.h"

namespace qv {
namespace {

// One object, "it", with the given settings, and two things to carry.
std::string Placed(std::string_view pSettings) {
  // The settings come last because TOML gives keys to the table header before them, here the
  // object "it". They may therefore go on with [object.data] or another [[object]]. Data not given
  // falls back to that of "texts": a gem inside, opened by the key, with TEXT1 and TEXT2 for 100
  // ticks each.
  return R"(
    [[spawn]]
    name = "key"
    behaviour = "gen_key"
    type = "Key"
    [[spawn]]
    name = "gem"
    like = "key"

    [[template]]
    name = "texts"
    data = { SpawnObject = "gem", KeyObject = "key", "InfoStr1..2" = "TEXT%d", "InfoTime1..2" = 100 }
    [[object]]
    name = "it"
    like = "texts"
  )" + std::string(pSettings);
}

TEST(Chest, OpensToItsKeyAndKeepsItsContentWhileTheBarIsFull) {
  Scene scene(Placed("behaviour = 'gen_chest'\npolygons = 2\non = [0]"));
  scene.Give("key");
  // One key opens the chest; the other stays and later fills the single slot.
  scene.Give("key");
  scene.Play("use key on it 0\nclick it 1\nexpect info TEXT1\nwait");

  EXPECT_TRUE(scene.Use("key", "it", 1));
  scene.Play("expect info QV_GEN_INFO_WONT_WORK1 and not held and bar key");
  EXPECT_EQ(scene.Cursor("it"), "CURSOR_GRAB");

  scene.SetSlots(1);
  scene.Play("click it 1\nexpect info QV_GEN_INFO_NO_SPAWN_SLOTS");
  scene.SetSlots(2);
  scene.Play("click it 1\nexpect bar gem and cell it 2 and not polygon it 1");
}

TEST(SpawnerChest, OffersItsContentWhenItsRunHasEnded) {
  Scene scene(Placed(R"(
    behaviour = "gen_spawner_chest"
    polygons = 3
    on = [1]
    data = { LastCell = 4, OpenSoundId = "creak" })"));
  // The content can be taken after 58 + 2 = 60 ticks, so the load in between has not started the
  // run again.
  scene.Play("click it 1\nexpect sample creak\nwait 58");
  scene.Reload();
  EXPECT_THAT(scene.PolygonsOn("it"), IsEmpty());
  scene.Play("wait 2\nclick it 2\nwait\nexpect bar gem and state it 4 and cell it 5");
}

TEST(Door, OpensCellByCellOrOnATabletAtOnce) {
  for (const bool tablet : {false, true}) {
    Scene scene(Placed(R"(
      behaviour = "gen_door_openable"
      polygons = 2
      on = [0]
      data = { LastCell = 6, NextLevel1 = 3, ExitToBeAdded = "WAY", ToLevel = 3, CursorId = "CURSOR_UP" })"),
                {.tablet = tablet});
    EXPECT_EQ(scene.Cursor("it"), "CURSOR_POINTER");
    scene.Play("click it 0\nexpect exit WAY and sample QvSFX_s1_sc3_Door_Opens");
    EXPECT_EQ(scene.Cursor("it"), "CURSOR_UP");
    EXPECT_EQ(scene.Sparkle("it", 1), "");

    // The way is still shut after 59 ticks, or 9 on a tablet. One click is refused as too early,
    // and the next goes through.
    scene.Wait(tablet ? 9 : 59);
    EXPECT_FALSE(scene.Click("it", 1));
    scene.ClearEvents();
    scene.Click("it", 1);
    EXPECT_THAT(scene.Events(),
                ElementsAre(StartsWith("complete level"), "sample QvSFX_s0_sc1_FootstepsFloor", "level 3"));
  }
}

TEST(Door, AnOpenOneLetsNoHeldObjectThrough) {
  Scene scene(Placed(R"(
    behaviour = "gen_door_already_open"
    data = { NextLevel1 = 3, CursorId = "CURSOR_UP", ShowSparkles = true, MovementSound = "steps" })"));
  scene.Give("key");
  // With the key in hand the door neither lets it through nor shows its sparkle or its own cursor.
  EXPECT_FALSE(scene.Use("key", "it"));
  EXPECT_EQ(scene.Cursor("it"), "CURSOR_POINTER");
  EXPECT_EQ(scene.Sparkle("it"), "");

  scene.LetGo();
  EXPECT_EQ(scene.Cursor("it"), "CURSOR_UP");
  EXPECT_NE(scene.Sparkle("it"), "");
  scene.Play("click it\nexpect level 3 and sample steps");
}

TEST(Spawner, DoesAllThatItsDataAsksForInOrderOrNothing) {
  Scene scene(Placed(R"(
    behaviour = "gen_spawner"
    aliases = ["SetFlagOnClick", "Other"]
    [object.data]
    TwoStateSpawner = false
    TextOnSpawn = "GOT_IT"
    TextOnSpawnTime = 50
    HintToBeAdded = "NEW"
    HintToBeDisabled = "NEW"
    Condition = "Other")"),
              {.slots = 0});
  // With no slot for the gem, nothing of the rest may happen either: no flag is set and the hint
  // is not marked as shown.
  scene.Play("click it\nexpect not flag SetFlagOnClick and not data it HintAlreadyShown");

  scene.SetSlots(1);
  scene.ClearEvents();
  scene.Click("it");
  std::vector<std::string> events = scene.Events();
  // Cuts off what follows the five. Had fewer come, resize would add empty strings and the match
  // would fail.
  events.resize(5);
  // Adding and retiring name the same hint, so in the other order NEW would remain.
  EXPECT_THAT(events, ElementsAre("spawn gem", StartsWith("info GOT_IT"), StartsWith("hint NEW"), "retire hint NEW",
                                  "sample QvSFX_gen_ObjectPickup"));
  scene.Play("wait\nexpect flag SetFlagOnClick and flag Other and cell it 1 and not polygon it 0");
}

TEST(GatedSpawner, WaitsForItsFlagAndGivesItsObjectOnce) {
  Scene scene(Placed("behaviour = 'gen_spawner_tg'\npolygons = 2\naliases = ['ActivatorFlag1']"));
  scene.Play("click it\nexpect info TEXT1 and sample QvSFX_gen_DoesNotWork and bar empty");

  scene.Flags().Set("ActivatorFlag1", true);
  scene.Click("it", 0);
  // This click falls on the fading spawner: it is accepted, but the bar ends up with one gem.
  EXPECT_TRUE(scene.Click("it", 1));
  scene.Wait(3);
  EXPECT_EQ(scene.Drawn("it").at(0).Alpha(), 204);
  scene.Wait();
  EXPECT_THAT(scene.Bar(), ElementsAre("gem"));
  EXPECT_FALSE(scene.Has("it"));
}

TEST(Source, FillsAnEmptyContainerAndSendsAFullOneBack) {
  Scene scene(Placed("behaviour = 'gen_source_unlimited'\ndata = { KeyUsedSfxId = 'splash' }"));
  scene.Give("key");
  scene.Use("key", "it");
  EXPECT_THAT(scene.TakeFailures(), ElementsAre(HasSubstr("IsFilled")));

  // A plain key offers no IsFilled and fails the invariant. With that and OnUse put in its table
  // it becomes a container, filled once Content names the source.
  BehaviourTable& container = scene.Object("key").Table();
  container.Offer(op::IsFilled, [](LevelObject& pObj) { return pObj.data.String("Content") == "it"; });
  container.OnUse = [](LevelObject& pObj, LevelObject* pSource) { pObj.data.Set("Content", pSource->name); };
  scene.Play("use key on it\nexpect sample splash and held key");
  scene.Play("use key on it\nexpect info TEXT2 and sample QvSFX_gen_DoesNotWork and not held");
}

TEST(RepeatAnime, RunsToAndFroAndNeedsTwoCells) {
  Scene scene(Placed("behaviour = 'gen_repeat_anime'\npolygons = 2\ndata = { NumberOfImages = 3 }"));
  std::vector<int> cells;
  for (int step = 0; step < 6; ++step) {
    scene.Wait(40);
    cells.push_back(scene.Object("it").cell);
  }
  // Three images are cells 0 to 2. One step takes 40 ticks, and at 2 and at 0 the direction turns.
  EXPECT_THAT(cells, ElementsAre(1, 2, 1, 0, 1, 2));

  scene.Object("it").data.Set("NumberOfImages", 1);
  scene.Wait(1);
  EXPECT_THAT(scene.TakeFailures(), ElementsAre(HasSubstr("NumberOfImages")));

  scene.Object("it").data.Set("NumberOfImages", 3);
  EXPECT_TRUE(scene.Click("it", 0));
  EXPECT_FALSE(scene.Click("it", 1));
}

TEST(Glow, PulsesAndStartsItsEffectAgainAfterALoad) {
  Scene scene(
      Placed("behaviour = 'gen_glow'\ndata = { ParticleSystem = 'shine', MinimumAlpha = 100, TimeToChange = 50 }"));
  // Half a pulse takes TimeToChange = 50 ticks: full at 50, down to MinimumAlpha at 100 and full
  // again at 150.
  for (const int opacity : {255, 100, 255}) {
    scene.Wait(50);
    EXPECT_EQ(scene.Object("it").opacity.Value(), opacity);
  }
  scene.Reload();
  scene.Play("expect effect it shine and cell it 2");
}

TEST(Effects, ComeBackWithTheirLevelButForTheTriggeredOne) {
  for (const auto& [behaviour, comesBack] : {std::pair{"gen_psys_undying", true},
                                             {"gen_psys_oneshot_spawned", true},
                                             {"gen_psys_oneshot_triggered", false}}) {
    Scene scene(
        Placed("aliases = ['ParticleSystem', 'StartParticleSystem']\nbehaviour = '" + std::string(behaviour) + "'"));
    scene.Wait(1);
    EXPECT_EQ(scene.Effect("it").empty(), !comesBack);
    scene.Flags().Set("StartParticleSystem", true);
    scene.Play("wait 1\nexpect effect it ParticleSystem");

    scene.GoTo(1);
    scene.GoTo(0);
    scene.Wait(1);
    scene.Play(comesBack ? "expect effect it" : "expect not object it");
  }
}

TEST(Picture, DrawsItselfAndTakesNoClick) {
  Scene scene(Placed("behaviour = 'gen_test'\ncell = 2"));
  EXPECT_FALSE(scene.Click("it"));
  EXPECT_EQ(scene.Drawn("it").at(0).cell, 2);
}

TEST(PuzzleLauncher, OpensAfterItsGateAndShowsItsHelpOnce) {
  // The flags go in front of the level's first table, as TOML has no way back to top-level keys
  // after a header.
  Scene scene("flags = { PuzzleFlag = true }" + Placed(R"(
    behaviour = "gen_puzzle_launcher"
    cells = 2
    aliases = ["PuzzleFlag", "ActivatorFlag1"]
    [object.data]
    PuzzleType = "Memory"
    ShowPuzzleHelp = true
    PuzzleHelp = "HELP"
    ObjSfxId = "chime"
    PuzzleCompletionInfo = "WELL_DONE"
    PuzzleCompletionInfoTime = 70)"));
  scene.Give("key");
  scene.Play("use key on it\nexpect info TEXT2 and held\nlet go\nclick it\nexpect info TEXT1");

  scene.Flags().Set("ActivatorFlag1", true);
  // One tick with the flag set is enough: the gate stays open when the flag is cleared again.
  scene.Wait(1);
  scene.Flags().Set("ActivatorFlag1", false);
  // The first close takes away the help and the second the puzzle. The next click can be followed
  // by solve at once, as no help comes up again.
  scene.Play("click it\nexpect panel MessageBox HELP\nclose\nclose\nclick it\nsolve\nwait");
  scene.Play("expect sample chime and cell it 1 and not polygon it 0");
  EXPECT_THAT(scene.Events(), Contains("info WELL_DONE (mode 3, 70 ticks)"));
}

// The effect that each carries stops when it opens or when the player goes through it.
TEST(SpawnerChestAndDoors, StopTheirEffectWhenTheyOpenOrAreGoneThrough) {
  for (const auto& [behaviour, clicks] : {std::pair{"gen_spawner_chest", "click it 0"},
                                          {"gen_door_already_open", "click it 0"},
                                          {"gen_door_openable", "click it 0\nwait\nclick it 1"}}) {
    Scene scene(Placed("polygons = 2\ndata = { NextLevel1 = 3 }\nbehaviour = '" + std::string(behaviour) + "'"));
    // The data starts no effect here, so the scene starts one for the object, to see it stopped.
    scene.Call("it", [](LevelObject& pObj) { pObj.Effect().Start("shine"); });
    scene.Play(clicks);
    EXPECT_THAT(scene.Events(), Contains("stop effect (shine, it)")) << behaviour;
  }
}

// The hint names its level and first target, and a second one that the data leaves out as "" and polygon 0; the
// marker lies on the door's polygon 0 whichever polygon was clicked.
TEST(SpawnerAndDoor, AddTheHintAndTheMarkerThatTheirDataDescribes) {
  Scene scene(Placed(R"(
    behaviour = "gen_spawner"
    data = { HintToBeAdded = "NEW", HintScene = 4, HintPoly1 = "door", HintPoly1Num = 2 }
    [[object]]
    name = "door"
    behaviour = "gen_door_openable"
    polygons = 3
    on = [1]
    data = { ExitToBeAdded = "WAY", ToLevel = 3, ExitDirection = "up" })"));
  scene.Play("click it\nclick door 1");
  // IsSupersetOf lets other events pass, such as the spawned gem and the sounds.
  EXPECT_THAT(scene.Events(),
              testing::IsSupersetOf({"hint NEW (level 4, 'door' 2, '' 0)", "exit WAY (to level 3, up, door 0)"}));
}

}  // namespace
}  // namespace qv
