/*
 * Plays the library of stage 3 from the dark front desk to the rune that ends the stage. A single
 * torch is carried from holder to holder, and the sum of the burning ones in AllTorchLighted
 * decides how rooms, doors, facts and racks look. Once sand has put the fires out, the ghost
 * leaves, the pedestal rises and the scale can be balanced. Many tests put one of these changes at
 * an awkward moment, such as during a reload, on another level or with a full bar, and check that
 * the story still goes on.
 */
#include <string>

#include "tests/support/scene.h"

namespace qv {
namespace {

constexpr std::string_view kTorch = "Sc4_inv_torch";
constexpr std::string_view kPouch = "Sc7_inv_sand_pouch";
constexpr std::string_view kDoor = "Sc4_scr_small_room_door";
constexpr std::string_view kJournal = "Sc4_inv_facts_journal";
constexpr std::string_view kTimedButton = "Sc5_scr_butoon1";

// Leaves no free slot by setting their number to what the bar holds now. Tests make room again
// with SetSlots(12).
void FillBar(Scene& pScene) { pScene.SetSlots(static_cast<int>(pScene.Bar().size())); }

// Goes to the holder's level and puts its torch back burning.
void Light(Scene& pScene, int pLevel, std::string_view pHolder) {
  pScene.GoTo(pLevel);
  // Takes the torch out of its holder; the wait lets it reach the bar before it is used.
  pScene.Click(pHolder, 0);
  pScene.Wait();
  // Set by hand to the burning state, which spares the wrapping and the kindling.
  pScene.Object(kTorch).state = 2;
  pScene.Use(kTorch, pHolder, 0);
  pScene.Wait();
}

TEST(TorchHolder, HandsAnUnlitTorchBackAsItWas) {
  Scene scene = Scene::Walkthrough(3, "The nearest thing that will burn");
  // An unlit torch can stand in a holder without counting as light: the sum stays 0 and the
  // overlay of darkness keeps its polygon.
  scene.Play(R"(
    click Sc4_scr_torch1 0
    expect info QV_S03_HOLDER1
    use Sc7_inv_wrapping on Sc4_inv_torch
    expect info QV_S03_TORCH3 and state Sc4_inv_torch 1
    let go
    wait
    use Sc4_inv_torch on Sc4_scr_torch1 0
    expect state Sc4_scr_torch1 3
    wait
    expect flag AllTorchLighted 0 and not bar Sc4_inv_torch and polygon Sc4_scr_overlay 0)");

  FillBar(scene);
  scene.Play("click Sc4_scr_torch1 0\nwait\nexpect state Sc4_scr_torch1 4");
  scene.SetSlots(12);
  // The torch comes back in state 1, with its wrapping, and not as the bare torch first found
  // there.
  scene.Play("click Sc4_scr_torch1 0\nwait\nexpect state Sc4_inv_torch 1 and cell Sc4_inv_torch 1");
}

TEST(TorchHolder, AnswersWhatIsTriedOnItsFlame) {
  for (const bool casual : {false, true}) {
    Scene scene = Scene::Walkthrough(3, "The journal takes in", {.casual = casual});
    scene.Reload();
    // The flame has to be built again from the holder's state after a load.
    EXPECT_EQ(scene.Effect("Sc4_scr_torch1"), "s03_flame");
    scene.Click("Sc4_scr_torch1", 1);
    EXPECT_EQ(scene.LastInfo(), casual ? "QV_S03_HOLDER3" : "QV_S03_HOLDER2");

    // Two wrappings are left, so the player holds a piece of the stack.
    for (const std::string_view item : {"Sc7_inv_flint", "Sc7_inv_wrapping"}) {
      // Casual mode takes the use and explains it; otherwise the object is refused with the
      // general text.
      EXPECT_EQ(scene.Use(item, "Sc4_scr_torch1", 1), casual) << item;
      EXPECT_THAT(scene.LastInfo(), StartsWith(casual ? "QV_S03_HOLDER4" : "QV_GEN_INFO_WONT_WORK")) << item;
      scene.Play("let go\nwait");
    }
    // The piece that was held has gone back to the stack, which counts two as before.
    EXPECT_EQ(scene.Object("Sc7_inv_wrapping").data.Int("StackCount"), 2);
    scene.Play(R"(
      click Sc4_scr_torch_temp 0
      wait
      use Sc4_inv_torch on Sc4_scr_torch1 1
      expect info QV_S03_HOLDER5 and not held and flag AllTorchLighted 1)");
  }
}

// From a stack of wrappings the player takes a piece, which is another object, and at last the stack's own wrapping.
TEST(TorchHolder, LetsTheFlintAndEitherFormOfTheWrappingPassToWhatLiesBeneath) {
  struct Row {
    std::string_view item;
    int stackCount;
    std::string_view held;
  };
  const Row kRows[] = {
      {"Sc7_inv_flint", 3, "Sc7_inv_flint"},
      {"Sc7_inv_wrapping", 3, "Sc7_inv_wrapping_piece"},
      {"Sc7_inv_wrapping", 1, "Sc7_inv_wrapping"},
  };
  // One scene serves all three rows, so each ends by letting go and waiting, to leave the bar in
  // order for the next.
  Scene scene = Scene::Walkthrough(3, "A detour: the spare holder's torch");
  for (const Row& row : kRows) {
    scene.Object("Sc7_inv_wrapping").data.Set("StackCount", row.stackCount);
    scene.Hold(row.item);
    EXPECT_EQ(scene.Held(), row.held);
    // Cleared so that the empty lists below speak for this use alone: the holder neither speaks
    // nor sounds when it passes an object on.
    scene.ClearEvents();
    EXPECT_FALSE(scene.Use(row.item, "Sc4_scr_torch1", 0)) << row.held;
    EXPECT_THAT(scene.Infos(), IsEmpty()) << row.held;
    EXPECT_THAT(scene.Samples(), IsEmpty()) << row.held;
    scene.Play("let go\nwait");
  }
}

TEST(TorchHolder, OfTheFrontDeskAloneTakesTheTorchAnywhereAndAClickWhileItGoesIn) {
  for (const int level : {5, 6}) {
    const std::string_view holder = level == 5 ? "Sc4_scr_torch1" : "Sc5_scr_torch2";
    Scene scene = Scene::Walkthrough(3, "");
    scene.GoTo(level);
    scene.Click(holder, 0);
    scene.Wait();
    // Enabled by hand, so that both holders can be tried on the same second polygon.
    scene.Object(holder).polygons.Enable(1);
    EXPECT_TRUE(scene.Use(kTorch, holder, 1));
    // Both report the use as taken, but only the front desk's holder really receives the torch
    // there; the other leaves it in the hand.
    EXPECT_EQ(scene.Held().empty(), level == 5);
    if (level != 5) scene.Use(kTorch, holder, 0);
    // No wait before this click, because it has to fall while the torch is still going in.
    EXPECT_EQ(scene.Click(holder, 0), level == 5);
  }
}

TEST(Lighting, FollowsEachRoomsOwnTorchAndRemembersTheLast) {
  Scene scene = Scene::Walkthrough(3, "");
  Light(scene, 7, "Sc6_scr_torch3");
  // The end room's light reaches its own background and one fact, but not the racks.
  scene.Play(
      "expect cell Sc6_Scr_BG_End_Room 1 and cell Sc5_scr_facts_4 1 and cell Sc5_scr_rack1 0 and cell Sc5_scr_rack2 0");
  Light(scene, 5, "Sc4_scr_torch1");
  EXPECT_EQ(scene.Object(kDoor).bigImage, "Sc4_img_small_room_door1");

  scene.GoTo(6);
  // Light at the front desk and in the end room does not help on the shelves: the fact there
  // cannot be read yet.
  scene.Play("wait\nclick Sc5_scr_facts_1\nexpect info QV_S03_TOO_DARK and cell Sc5_Scr_BG_Shelves 0");
  Light(scene, 6, "Sc5_scr_torch2");
  // The shelves' torch counts as 10. The front desk's counts as 1 and the spare holder's as 1000.
  scene.Play("expect flag LastTorchLighted 10 and not polygon Sc5_scr_overlay 0\nclick Sc6_scr_screw_driver1\nwait");

  scene.GoTo(7);
  scene.Wait();
  // The way back through level 5 shows that the door follows the last torch lit: picture 1 after
  // the front desk's, picture 2 after the shelves'.
  scene.GoTo(5);
  scene.Play("wait\nexpect not object Sc6_scr_screw_driver1 and cell Sc5_scr_facts_10 2");
  EXPECT_EQ(scene.Object(kDoor).smallImage, "Sc4_img_small_room_door2");
}

TEST(Lighting, GoesOutWithTheSand) {
  Scene scene = Scene::Walkthrough(3, "With the small room shut");
  scene.Play("expect cell Sc4_Scr_BG_Front_Desk 3 and cell Sc5_Scr_BG_Shelves 0 and cell Sc6_Scr_BG_End_Room 0");
  scene.Play("expect cell Sc6_scr_scale 1 and not effect Sc4_scr_torch1 and not hint QV_S03_SC5_HINT3");
  EXPECT_EQ(scene.Object(kDoor).smallImage, "Sc4_img_small_room_door3");
  // A holder filled with sand offers nothing more to click.
  EXPECT_THAT(scene.PolygonsOn("Sc4_scr_torch1"), IsEmpty());
}

TEST(SpareHolder, CountsItsWeightUntilSandComes) {
  Scene scene = Scene::Walkthrough(3, "In the end room the racks");
  constexpr std::string_view kSpare = "Sc4_scr_torch_temp";
  // The spare holder's share of the sum. With it the sum reaches 1111, and sand takes it back to
  // 111.
  scene.Object(kSpare).data.Set("TorchWeight", 1000);
  scene.Play("click Sc4_scr_torch_temp 0\nwait\nexpect cell Sc4_scr_torch_temp 3");
  EXPECT_FALSE(scene.Click(kSpare, 0));

  scene.Object(kTorch).state = 2;
  scene.Play(
      "use Sc4_inv_torch on Sc4_scr_torch_temp 0\nwait\nexpect flag AllTorchLighted 1111 and effect "
      "Sc4_scr_torch_temp");
  // Sand is refused until SpareSand is set; the same use then puts the fire out.
  EXPECT_FALSE(scene.Use(kPouch, kSpare, 1));
  scene.Flags().Set("SpareSand", true);
  scene.Use(kPouch, kSpare, 1);
  scene.Play("expect flag AllTorchLighted 111 and cell Sc4_scr_torch_temp 1 and not effect Sc4_scr_torch_temp");

  scene.Object(kSpare).state = 21;
  // Reloads in a state that is not a resting one; the holder has to settle in state 1.
  scene.Reload();
  EXPECT_EQ(scene.Object(kSpare).state, 1);
}

TEST(Fact, WaitsForTheJournalAndForRoom) {
  Scene scene = Scene::Walkthrough(3, "The journal takes in");
  EXPECT_TRUE(scene.Click("Sc5_scr_facts_10"));
  EXPECT_THAT(scene.LastInfo(), StartsWith("QV_GEN_INFO_NICE_TRY"));
  // Without the journal the click is answered but takes nothing from the shelf.
  EXPECT_THAT(scene.Spawns(), IsEmpty());

  scene.Play("click Sc4_scr_facts_journal\nwait");
  FillBar(scene);
  // A full bar holds the fact back, although a fact ends up on a journal page and not in the bar.
  // The hint stays until there is room.
  scene.Play("click Sc5_scr_facts_10\nexpect hint QV_S03_SC5_HINT2 and data Sc4_inv_facts_journal NumOfFacts 0");
  scene.Play("click Sc4_inv_facts_journal\nexpect panel Book S03_EMPTY_JOURNAL\nclose");
  scene.SetSlots(12);
  scene.Play("click Sc5_scr_facts_10\nwait\nexpect not hint QV_S03_SC5_HINT2 and not object Sc5_scr_facts_10");
  // Page_1 holds the number of the fact found first.
  scene.Play("expect data Sc4_inv_facts_journal Page_1 10 and not bar Sc5_inv_fact");
}

TEST(Fact, WithoutAJournalToGoToFadesWhereItIs) {
  Scene scene(R"(
    [[object]]
    name = "giver"
    behaviour = "s03_sc05_facts_spawner"
    data = { SpawnObject = "token" }
    [[spawn]]
    name = "token"
    behaviour = "s03_sc05_facts"
    type = "Key"
    data = { OriginalObject = "journal" })");
  // No object called "journal" exists here, so the token has nowhere to fly. It fades on the spot,
  // and the giver is removed all the same.
  scene.Click("giver");
  EXPECT_FALSE(scene.Object("token").position.IsMoving());
  scene.Wait();
  EXPECT_EQ(scene.Object("token").opacity.Value(), 0);
  EXPECT_FALSE(scene.Has("giver"));
}

TEST(Journal, ShowsItsFactsInTheOrderOfTheirFinding) {
  for (const bool casual : {false, true}) {
    Scene scene = Scene::Walkthrough(3, "click Sc5_scr_facts_2", {.casual = casual});
    scene.Click(kJournal);
    Scene::Strings paragraphs;
    for (const BookParagraph& paragraph : scene.Stage().Panels().LastBookText()) {
      // Each paragraph becomes "page red text", where red is 0 or 30 and tells the two paragraphs
      // of a page apart.
      paragraphs.push_back(fmt::format("{} {} {}", paragraph.page, paragraph.colour.red, paragraph.text));
    }
    const std::string fact = casual ? "QV_S03_EASY_FACT" : "QV_S03_FACT";
    // A text's number is the fact's with 0 or 1 added at the end: fact 10 gives 100 and 101, fact
    // 1 gives 10 and 11. Fact 10 was found first and so fills page 0.
    EXPECT_THAT(paragraphs, ElementsAre("0 0 " + fact + "100", "0 30 " + fact + "101", "1 0 " + fact + "10",
                                        "1 30 " + fact + "11"));
  }
}

TEST(Journal, CannotBeTakenInTheDark) {
  Scene scene = Scene::Walkthrough(3, "The library is dark");
  scene.Play("click Sc4_scr_facts_journal\nwait\nexpect info QV_S03_TOO_DARK and not bar Sc4_inv_facts_journal");
}

TEST(Journal, CannotBeTakenOnceTheStoryIsSolved) {
  Scene scene = Scene::Walkthrough(3, "The journal takes in");
  scene.Flags().Set("SmallRoomPuzzleSolved", true);
  scene.Play("wait\nexpect not polygon Sc4_scr_facts_journal 0");
}

TEST(Ghost, HoldsEachTalkOnceAndThenRepeatsTheLast) {
  Scene scene = Scene::Walkthrough(3, "The screwdriver opens");
  scene.Reload();
  // After the reload the ghost has a text and its effect, but no second dialog. Talk 2 waits until
  // the small room has been shut.
  scene.Play(
      "click Sc4_scr_ghost\nexpect info QV_S03_GHOST1 and effect Sc4_scr_ghost s03_sc5_ghost_effect and not panel");
  scene.PlayTo("In the end room the racks");
  scene.Play("click Sc4_scr_ghost\nexpect not panel");
  scene.PlayTo("With the small room shut");
  scene.Play("click Sc4_scr_ghost\nexpect panel Dialog S03_GHOST_2\nend");

  scene.Play("click Sc4_scr_small_room_door 2\nwait until flag GhostVanished");
  // The player is at the front desk, so this time the ghost is seen and heard to go.
  scene.Play("expect sample QvSFX_s3_sc5_ghost_disappears and info QV_S03_GHOST2");
  scene.Wait();
  FillBar(scene);
  // With the bar full the heart stays where it is, glowing and ready for another click.
  scene.Play("click Sc4_scr_black_heart\nwait\nexpect effect Sc4_scr_black_heart and polygon Sc4_scr_black_heart 0");
}

// Either way the front desk's effects are lost, and its objects are told of the level anew.
void ComeBackToTheFrontDesk(Scene& pScene, bool pByLoad) {
  if (pByLoad) {
    pScene.Reload();
  } else {
    // Two clicks without a wait, to the shelves and back, so the arrival is interrupted as early
    // as possible.
    pScene.Play("click Sc4_Scr_BG_Front_Desk 1\nclick Sc5_Scr_BG_Shelves 0");
  }
}

TEST(Ghost, ShowsItselfAfterALeaveOrALoadInTheTickOfItsArrival) {
  for (const bool load : {false, true}) {
    Scene scene = Scene::Walkthrough(3, "The light has called the ghost");
    // State 1 is the tick of the arrival, before the ghost has shown itself. Its effect and
    // polygon must come from that state again when the level is entered anew.
    scene.Play("click Sc6_Scr_BG_End_Room 0\nclick Sc5_Scr_BG_Shelves 0\nwait 1\nexpect state Sc4_scr_ghost 1");
    ComeBackToTheFrontDesk(scene, load);
    scene.Play("wait 1\nexpect effect Sc4_scr_ghost s03_sc5_ghost_effect and polygon Sc4_scr_ghost 0");
  }
}

TEST(BlackHeart, GlowsAfterALeaveOrALoadDuringItsFadeIn) {
  for (const bool load : {false, true}) {
    Scene scene = Scene::Walkthrough(3, "With the small room shut");
    // State 1 is the fade-in. The glow that would follow it must not be lost with the interrupted
    // fade.
    scene.Play("click Sc4_scr_small_room_door 2\nwait until state Sc4_scr_black_heart 1");
    ComeBackToTheFrontDesk(scene, load);
    scene.Play("wait\nexpect polygon Sc4_scr_black_heart 0 and effect Sc4_scr_black_heart s03_heart_glow");
  }
}

TEST(Ghost, LeavesUnseenAndThePedestalRisesInViewWhenTheShelvesGoDarkLast) {
  Scene scene = Scene::Walkthrough(3, "In the end room the racks");
  // The door is closed without entering the room, and the first sand goes on the front desk's
  // torch. The shelves' torch is left for last, so that the player stands before the pedestal when
  // it rises.
  scene.Play(R"(
    click Sc4_scr_small_room_door 2
    wait
    expect flag SmallRoomDoorClosed and not exit S03_SC4_ENTER_ROOM and polygon Sc4_scr_small_room_door 0
    use Sc7_inv_sand_pouch on Sc4_scr_torch1 1)");
  scene.GoTo(7);
  scene.Use(kPouch, "Sc6_scr_torch3", 1);
  scene.GoTo(6);
  scene.Use(kPouch, "Sc5_scr_torch2", 1);
  // Here the pedestal is heard and cheered, while the ghost, gone from a room out of sight, makes
  // no sound. Back at the front desk the heart is already there to take.
  scene.Play(R"(
    wait
    expect sample QvSFX_s3_sc5_pedestral_open and sample QvSFX_gen_GoodJob and polygon Sc5_scr_butoon1 0
    expect hint QV_S03_SC6_HINT6 and hint QV_S03_SC6_HINT7 and hint QV_S03_SC6_HINT8 and not hint QV_S03_SC5_HINT4
    click Sc5_Scr_BG_Shelves 0
    wait
    expect flag GhostVanished and not sample QvSFX_s3_sc5_ghost_disappears and not effect Sc4_scr_ghost
    expect polygon Sc4_scr_black_heart 0 and polygon Sc4_scr_small_room_door 0)");
}

TEST(Pedestal, StandsReadyInViewWhenThePlayerComesLater) {
  Scene scene = Scene::Walkthrough(3, "A pedestal has risen");
  scene.PlayTo("Its four buttons");
  EXPECT_EQ(scene.LastInfo(), "QV_S03_PEDESTAL1");
  // The pedestal rose while the player was elsewhere, so it is described on arrival but not
  // cheered.
  EXPECT_THAT(scene.Samples(), Not(Contains("QvSFX_gen_GoodJob")));
  scene.Play("expect cell Sc5_scr_pedestral 5 and flag PedestalLockSum 10000");
  EXPECT_EQ(scene.Object("Sc5_scr_pedestral").opacity.Value(), 255) << "the engine draws it as it stands";
}

TEST(Pedestal, IsNotCheeredForAgainAfterTheLoadOfAnEarlierGame) {
  Scene scene = Scene::Walkthrough(3, "In the end room the racks");
  const std::string earlier = scene.Console().Save();
  // A first run, in which the pedestal rises in view and is cheered, before the earlier game is
  // loaded over it.
  scene.Play("click Sc4_scr_small_room_door 2\nwait\nuse Sc7_inv_sand_pouch on Sc4_scr_torch1 1");
  scene.GoTo(7);
  scene.Use(kPouch, "Sc6_scr_torch3", 1);
  scene.GoTo(6);
  scene.Use(kPouch, "Sc5_scr_torch2", 1);
  scene.Play("wait\nexpect sample QvSFX_gen_GoodJob and state Sc5_scr_pedestral 3");

  scene.Console().Load(earlier);
  scene.PlayTo("A pedestal has risen");
  // Drops the cheer of the first run, which would hide whether the second brings one.
  scene.ClearEvents();
  scene.PlayTo("Its four buttons");
  EXPECT_EQ(scene.LastInfo(), "QV_S03_PEDESTAL1");
  EXPECT_THAT(scene.Samples(), Not(Contains("QvSFX_gen_GoodJob")));
}

TEST(TimedButton, SticksOnItsSolutionForASlowCasualPlayer) {
  for (const bool casual : {false, true}) {
    Scene scene = Scene::Walkthrough(3, "Its four buttons", {.casual = casual});
    // Presses the timed button pTimes, waiting out each press, and returns the cell it shows then.
    const auto press = [&](int pTimes) {
      for (int time = 0; time < pTimes; ++time) scene.Play("click Sc5_scr_butoon1\nwait");
      return scene.Object(kTimedButton).cell;
    };
    // Far longer than the limit, but the button has not been pressed yet, so this time must not
    // count.
    scene.Wait(200 * 50);
    EXPECT_EQ(press(2), 2);
    scene.Wait(181 * 50);
    // The button goes through cells 0, 1, 2 and back to 0. Now that the time is up, casual mode
    // lets it run to 2 and stick there, so of the next three presses the last has no effect;
    // otherwise they lead through 1 and 2 to 0.
    EXPECT_EQ(press(1), 0) << "the time counts from the first press";
    EXPECT_EQ(press(3), casual ? 2 : 0) << "and the wrap does not restart it";
    // The stuck button adds its 1 to the 10000 the lock starts with.
    EXPECT_EQ(scene.Flags().Int("PedestalLockSum"), casual ? 10001 : 10000);
  }
}

TEST(Buttons, HelpAtEveryThirtiethPlainPress) {
  Scene scene = Scene::Walkthrough(3, "Its four buttons", {.casual = true});
  // The timed button's press stays outside the count: 29 presses of the others follow in silence,
  // and the next is the thirtieth.
  scene.Play("click Sc5_scr_butoon1\nwait");
  for (int press = 0; press < 29; ++press) {
    scene.Play(press % 2 == 0 ? "click Sc5_scr_butoon2\nwait" : "click Sc5_scr_butoon3\nwait");
  }
  EXPECT_THAT(scene.Infos(), IsEmpty());
  scene.Click("Sc5_scr_butoon5");
  EXPECT_THAT(scene.Infos(), ElementsAre("QV_S03_BUTTON1"));
}

TEST(Rack, IsStuckUntilFreedAndSlidesOnWhenTheLightGoes) {
  Scene scene = Scene::Walkthrough(3, "The journal tells the story");
  // The rack answers but does not move until it has been freed.
  scene.Play("click Sc5_scr_rack1\nwait\nexpect info QV_S03_RACK2 and cell Sc5_scr_rack1 0");
  scene.PlayTo("click Sc5_scr_rack1");
  // The light goes while rack 2 is on its way at cell 2. One tick later both racks stand at their
  // final cells, 7 and 5, because nobody can watch them slide in the dark.
  scene.Play(R"(
    wait until hint QV_S03_SC7_HINT8
    click Sc5_scr_rack2
    wait until cell Sc5_scr_rack2 2
    use Sc7_inv_sand_pouch on Sc6_scr_torch3 1
    wait 1
    expect cell Sc5_scr_rack2 7 and cell Sc5_scr_rack1 5 and not hint QV_S03_SC7_HINT8
    let go
    wait
    expect flag LibraryVaultOpen 1 and not polygon Sc6_scr_scale 0
    click Sc5_scr_rack1
    wait
    expect cell Sc6_scr_scale 1 and state Sc6_scr_scale 3)");
}

// The map goes from the bar when the scale appears, but what the player holds then stays on the pointer.
TEST(Scale, TakesTheMapWithoutTakingWhatIsHeld) {
  Scene scene = Scene::Walkthrough(3, "click Sc5_scr_rack2");
  scene.Play(R"(
    click Sc5_scr_rack2
    hold Sc7_inv_sand_pouch
    wait
    expect polygon Sc6_scr_scale 0 and not bar Sc7_inv_map and held Sc7_inv_sand_pouch)");
}

TEST(Scale, TakesEachHeartFirstOnlyOnItsOwnPan) {
  Scene scene = Scene::Walkthrough(3, "The two hearts balance");
  // The red heart is refused by pan 0 and returns to the bar with its glow restored; pan 1 accepts
  // it. The flint in between shows that a wrong object is sent back with a sound.
  scene.Play(R"(
    use Sc5_inv_red_heart on Sc6_scr_scale 0
    expect info QV_S03_SCALE3 and not held and flag LoadedPan 0
    wait
    expect effect Sc5_inv_red_heart s03_heart_glow
    use Sc7_inv_flint on Sc6_scr_scale 1
    expect sample QvSFX_gen_DoesNotWork and not held
    use Sc5_inv_red_heart on Sc6_scr_scale 1
    wait)");
  EXPECT_EQ(scene.Object("Sc6_scr_pans").smallImage, "sc6_scr_vault2");
  // Only the pan still empty can be used, which leaves one place for the black heart.
  EXPECT_THAT(scene.PolygonsOn("Sc6_scr_pans"), ElementsAre(0));
  EXPECT_FALSE(scene.Use("Sc7_inv_flint", "Sc6_scr_pans", 0));
  scene.Play(
      "let go\nuse Sc4_inv_black_heart on Sc6_scr_pans 0\nwait\nexpect cell Sc6_scr_pans 13 and polygon Sc6_scr_rune "
      "0");

  scene.GoTo(6);
  // The rune's hum belongs to the end room: it falls silent on the shelves and starts again on
  // return.
  EXPECT_THAT(scene.Loops(), IsEmpty());
  scene.GoTo(7);
  EXPECT_THAT(scene.Loops(), ElementsAre("QvSFX_s3_sc7_fire_rune_hum"));
}

TEST(StageEnd, AwardsSpeedOnlyInTime) {
  // The counter runs on through the closing scene. A start of 1000 is still in time at its end and
  // 10 is not, while achievement 14 comes either way.
  for (const int ticksLeft : {1000, 10}) {
    Scene scene = Scene::Walkthrough(3, "The rune over it");
    scene.Flags().Set("StageCounter", ticksLeft);
    scene.Play("click Sc6_scr_rune\nwait until stage 3 complete");
    EXPECT_THAT(scene.Awards(), Contains("QV_ACHIEVEMENT_00").Times(ticksLeft == 1000 ? 1 : 0));
    EXPECT_THAT(scene.Awards(), Contains("QV_ACHIEVEMENT_14"));
  }
}

TEST(StoryBox, WithholdsItsAchievementWhenSkipped) {
  Scene scene = Scene::Walkthrough(3, "click Sc7_scr_story_box 1");
  scene.Play(
      "click Sc7_scr_story_box 1\nskip\nwait\nexpect polygon Sc7_scr_drawer 0 and not polygon Sc7_Scr_BG_Small_Room 2");
  EXPECT_THAT(scene.Awards(), IsEmpty());
  // Skipping costs the achievement, but the rating event is still sent and the drawer opens as
  // usual.
  EXPECT_THAT(scene.Events(), Contains(HasSubstr("rating")));
  EXPECT_EQ(scene.Drawn("Sc7_scr_drawer").at(0).cell, 1);
}

TEST(Pouch, OpensOnlyWithRoomAndIsNamedByWhatItHolds) {
  Scene scene = Scene::Walkthrough(3, "click Sc7_inv_sand_pouch");
  const auto name = [&] { return scene.Object(kPouch).data.String("ObjectName"); };
  FillBar(scene);
  // Opening the pouch needs a free slot; without one it stays closed in state 0.
  scene.Play("click Sc7_inv_sand_pouch\nexpect not held and state Sc7_inv_sand_pouch 0");

  scene.SetSlots(12);
  scene.Click(kPouch);
  EXPECT_EQ(name(), "QV_S03_NAME_EMPTY_POUCH");
  scene.Profile().Set("ShowHints", true);
  // The name follows the mode after a change of level, so the test moves before it reads the name
  // again.
  scene.GoTo(5);
  EXPECT_EQ(name(), "QV_S03_NAME_POUCH_FOR_SAND");
  // An empty pouch cannot put out a torch.
  EXPECT_FALSE(scene.Use(kPouch, "Sc4_scr_torch1", 1));

  scene.GoTo(8);
  scene.Use(kPouch, "Sc7_scr_drawer", 1);
  scene.GoTo(5);
  EXPECT_EQ(name(), "QV_S03_NAME_FILLED_POUCH");
}

TEST(BlackHeart, FadesOutOnceTakenAndOnlyThenIsGone) {
  Scene scene = Scene::Walkthrough(3, "click Sc4_scr_black_heart");
  EXPECT_TRUE(scene.Click("Sc4_scr_black_heart"));
  // The fade lasts 20 ticks. At 19 the heart is still partly visible but can no longer be clicked;
  // one tick more removes it.
  scene.Play("wait 19\nexpect object Sc4_scr_black_heart and not polygon Sc4_scr_black_heart 0");
  EXPECT_GT(scene.Object("Sc4_scr_black_heart").opacity.Value(), 0);
  scene.Play("wait 1\nexpect not object Sc4_scr_black_heart");
}

// A picture that stays closed, or a hint that points at an emptied cupboard, changes no event of a walkthrough.
TEST(Cupboard, OpensWithACrossFadeAndNeedsNoHintOnceItHasGiven) {
  constexpr std::string_view kCupboard = "Sc7_scr_cupboard";
  Scene scene = Scene::Walkthrough(3, "click Sc7_scr_cupboard 0");
  const LevelObject& cupboard = scene.Object(kCupboard);
  EXPECT_EQ(cupboard.cell, 0);
  EXPECT_TRUE(cupboard.data.Bool("HintAlreadyShown"));

  scene.Click(kCupboard, 0);
  EXPECT_EQ(cupboard.cell, 1);
  EXPECT_TRUE(cupboard.data.Bool("FadingToNext"));
  // OldCell keeps the closed picture, from which the cross-fade to cell 1 starts.
  EXPECT_EQ(cupboard.data.Int("OldCell"), 0);
  // The open cupboard still has something to give, so its hint may show. Once that has been taken,
  // the mark goes back to true.
  EXPECT_FALSE(cupboard.data.Bool("HintAlreadyShown"));
  scene.Wait();

  scene.Click(kCupboard, 1);
  EXPECT_EQ(cupboard.cell, 2);
  EXPECT_TRUE(cupboard.data.Bool("HintAlreadyShown"));
  // Clears the mark by hand, to show that a click on the emptied cupboard sets it again without
  // changing the picture.
  scene.Call(kCupboard, [](LevelObject& pObj) { pObj.data.Set("HintAlreadyShown", false); });
  scene.Click(kCupboard, 2);
  EXPECT_EQ(cupboard.cell, 2);
  EXPECT_TRUE(cupboard.data.Bool("HintAlreadyShown"));
}

}  // namespace
}  // namespace qv
