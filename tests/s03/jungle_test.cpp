/*
 * Plays the outdoor half of stage 3 and the guard room: the man on the path, the fountain vault,
 * the clearance, and the pulleys and lever that open the library. The puzzles are linked by flags
 * such as DialogProgressionLevel and VaultState, which tests either reach through the walkthrough
 * or set directly. Much of the checking concerns a full bar: a gift that finds no room must leave
 * its puzzle open, so that a later try can finish it. Helpers set the number of free slots and sit
 * through the man's talks.
 */
#include <string>

#include "console/survey.h"
#include "tests/support/scene.h"

namespace qv {
namespace {

constexpr std::string_view kPath = "Sc0_Scr_BG_Twisting_Path";
constexpr std::string_view kMan = "Sc0_scr_man";
constexpr std::string_view kPiece = "Sc001_inv_key_piece";
constexpr std::string_view kPulley = "Sc3_scr_Big_Pulley";
constexpr std::string_view kNoRoom = "QV_GEN_INFO_NO_SPAWN_SLOTS";

// Counts the bar as it is at the call: with four objects and pFree 1 there will be five slots.
// Call it again after the bar has changed, because the number of slots does not follow by itself.
void LeaveFreeSlots(Scene& pScene, int pFree) { pScene.SetSlots(static_cast<int>(pScene.Bar().size()) + pFree); }

// Sits through the conversation that is coming, and names it.
std::string Listen(Scene& pScene) {
  pScene.Play("wait until panel Dialog");
  // Read before the dialog is ended. "Dialog S03_MAN_VAULT" is cut to "VAULT".
  std::string dialog = pScene.Panel().substr(std::string_view("Dialog S03_MAN_").size());
  pScene.Play("end\nwait");
  return dialog;
}

// Addresses the man through the path's polygon 1 and returns the name of the talk that follows.
std::string Talk(Scene& pScene) {
  pScene.Click(kPath, 1);
  return Listen(pScene);
}

TEST(Man, TalksAboutWhatThePlayerHasReached) {
  struct Case {
    int progress;
    int vault;
    const char* flag;
    Scene::Strings talks;
  };
  // Two names in a row mean two talks one after the other, where the first may change the second.
  // At progress 5 the vault decides: state 2 brings the default talk, state 3 brings 4 and then 8.
  const Case cases[] = {
      {0, 0, "None", {"1", "DEFAULT"}},
      {1, 0, "None", {"2", "2"}},
      {1, 0, "HandleBroken", {"6"}},
      {2, 3, "None", {"DEFAULT"}},
      {3, 3, "None", {"BANTER", "DEFAULT"}},
      {5, 2, "None", {"DEFAULT", "DEFAULT"}},
      {5, 3, "None", {"4", "8"}},
      {7, 3, "None", {"DEFAULT"}},
      {7, 3, "LibraryDoorOpen", {"9"}},
  };
  for (const auto& [progress, vault, flag, talks] : cases) {
    // A fresh scene for each row, because a talk leaves traces that change the next one.
    Scene scene = Scene::Walkthrough(3, "");
    scene.Flags().Set("DialogProgressionLevel", progress);
    scene.Flags().Set("VaultState", vault);
    // Rows that need no flag set one called "None", which spares a branch here.
    scene.Flags().Set(flag, true);
    for (const std::string& talk : talks) EXPECT_EQ(Talk(scene), talk) << "at " << progress;
  }
}

TEST(Man, RemembersHisBanterAndOnlyLooksAtTheSecondPetal) {
  Scene scene = Scene::Walkthrough(3, "");
  scene.Give("Sc2_inv_petal");
  scene.Flags().Set("DialogProgressionLevel", 4);
  scene.Flags().Set("VaultState", 3);
  EXPECT_EQ(Talk(scene), "BANTER");

  // Before the second petal has been picked up, the offer is declined without a dialog and leaves
  // the pointer empty.
  scene.Play("use Sc2_inv_petal on Sc0_Scr_BG_Twisting_Path 1\nwait\nexpect not panel and not held");
  scene.Flags().Set("SecondPetalPickedUp", true);
  scene.Use("Sc2_inv_petal", kPath, 1);
  EXPECT_EQ(Listen(scene), "10");
  // He looks at the petal in talk 10 but does not keep it.
  EXPECT_THAT(scene.Bar(), ElementsAre("Sc2_inv_petal"));

  scene.Flags().Set("DialogProgressionLevel", 5);
  // At the same progress and vault state a man who has not bantered opens with talk 4, as the
  // table above shows.
  EXPECT_EQ(Talk(scene), "4_AFTER_BANTER");
}

TEST(Man, LeavesThePetalOnThePointerWhileTheShovelIsSound) {
  Scene scene = Scene::Walkthrough(3, "The shovel breaks");
  scene.GoTo(0);
  scene.Use("Sc2_inv_petal", kPath, 1);
  EXPECT_EQ(Listen(scene), "7");
  // The trade has not taken place: the petal is still on the pointer and no knife has come.
  scene.Play("expect held Sc2_inv_petal and not bar Sc0_inv_knife");
}

TEST(Man, DeclinesOtherObjectsWithoutLookingUp) {
  Scene scene = Scene::Walkthrough(3, "Three cuts");
  // Uses the item on the man and returns the text of the answer. That polygon 1 is on again
  // afterwards shows he can be addressed at once.
  const auto answerTo = [&](std::string_view pItem) {
    scene.Use(pItem, kPath, 1);
    scene.Play("wait\nexpect not held and not panel and polygon Sc0_Scr_BG_Twisting_Path 1");
    return scene.LastInfo();
  };
  EXPECT_EQ(answerTo("Sc2_inv_shovel"), "QV_S03_MAN3");
  EXPECT_EQ(answerTo("Sc0_inv_knife"), "QV_S03_MAN1");
  scene.Flags().Set("DialogProgressionLevel", 5);
  // The same knife gets another answer at progress 5 than it got before.
  EXPECT_EQ(answerTo("Sc0_inv_knife"), "QV_S03_MAN2");
}

TEST(Man, AnswersAClickThatCameWhileHeLookedDown) {
  Scene scene = Scene::Walkthrough(3, "");
  // The click on the vault spot comes five ticks after the dialog's end. It must be kept until he
  // is ready, for the next dialog to be the one about the vault.
  scene.Play("click Sc0_Scr_BG_Twisting_Path 1\nwait until panel Dialog\nend\nwait 5\nclick Sc0_scr_vault_spot");
  EXPECT_EQ(Listen(scene), "VAULT");
}

TEST(Man, AnswersAPetalOfferedWhileHeStillLookedDown) {
  Scene scene = Scene::Walkthrough(3, "");
  scene.Give("Sc2_inv_petal");
  scene.Flags().Set("DialogProgressionLevel", 1);
  scene.Flags().Set("HandleBroken", true);
  // Leaves the path one tick after the talk has ended and comes straight back, so the petal is
  // offered before he has had time to finish looking down.
  scene.Play(R"(
    click Sc0_scr_vault_spot
    wait until panel Dialog S03_MAN_VAULT
    end
    wait 1
    click Sc0_Scr_BG_Twisting_Path 0
    click Sc1_Scr_BG_Clearance 0)");
  scene.Use("Sc2_inv_petal", kPath, 1);
  EXPECT_EQ(Listen(scene), "3");
  // The trade is complete: the petal gone, the knife in the bar and the progress raised from 1 to
  // 2.
  scene.Play("expect bar Sc0_inv_knife and not bar Sc2_inv_petal and flag DialogProgressionLevel 2");
}

TEST(Man, KeepsHisKnifeUntilThereIsRoomForIt) {
  Scene scene = Scene::Walkthrough(3, "use Sc2_inv_petal on");
  scene.Use("Sc2_inv_petal", kPath, 1);
  // Measured after the petal has been offered, so that the bar is full at the moment he would hand
  // the knife over.
  LeaveFreeSlots(scene, 0);
  Listen(scene);
  scene.Play("expect not bar Sc0_inv_knife and not flag KnifeGiven and flag DialogProgressionLevel 1");

  LeaveFreeSlots(scene, 1);
  // A plain talk is enough now; the petal need not be offered again.
  Talk(scene);
  scene.Play("expect bar Sc0_inv_knife and flag KnifeGiven and flag DialogProgressionLevel 2");
}

TEST(Man, OwesThePieceThatAFullBarRefused) {
  Scene scene = Scene::Walkthrough(3, "He gives them for his knife");
  LeaveFreeSlots(scene, 0);
  scene.Use("Sc0_inv_knife", kPath, 1);
  Listen(scene);
  // The bar holds two pieces and has no slot for another, yet the progress moves on to 6. The
  // missing piece is owed, not lost.
  EXPECT_THAT(scene.Bar(), Contains(kPiece).Times(2));
  scene.Play("expect flag DialogProgressionLevel 6");

  // The debt has to outlast a reload before there is room to pay it.
  scene.Reload();
  LeaveFreeSlots(scene, 5);
  Talk(scene);
  Talk(scene);
  EXPECT_THAT(scene.Bar(), Contains(kPiece).Times(3));
  scene.Play("expect flag DialogProgressionLevel 7");
  EXPECT_TRUE(scene.Object(kMan).data.Bool("KeyObject2HintShown"));
}

TEST(VaultSpot, BecomesAnExitAfterAWaitAndMirrorsTheVault) {
  Scene scene = Scene::Walkthrough(3, "");
  EXPECT_EQ(scene.Cursor("Sc0_scr_vault_spot"), "CURSOR_POINTER");
  // Pins the length of the wait: after 300 ticks the polygon is still off, and one tick later it
  // is on.
  scene.Play(R"(
    click Sc0_scr_vault_spot
    wait 300
    expect not polygon Sc0_scr_vault_spot 0
    wait 1
    expect polygon Sc0_scr_vault_spot 0
    end)");
  EXPECT_EQ(scene.Cursor("Sc0_scr_vault_spot"), "CURSOR_ZOOM");
  EXPECT_EQ(scene.Sparkle("Sc0_scr_vault_spot"), "");
  // What is done at the vault shows on the small picture of it on the path: after one click there
  // and the way back, the spot is on cell 1.
  scene.Play(R"(
    click Sc0_scr_vault_spot
    click Sc001_scr_vault 0
    wait
    click Sc001_Scr_BG_Fountain 1
    expect cell Sc0_scr_vault_spot 1)");
}

TEST(FountainVault, StaysShutUntilTheParchmentHasBeenRead) {
  Scene scene = Scene::Walkthrough(3, "Under the cover");
  scene.Flags().Set("HintPaperOpened", false);
  scene.PlayTo("expect flag VaultState 2");
  // The sum is right, but with the parchment unread the vault stays at state 1.
  scene.Play("expect flag FountainLockSum 1111 and flag VaultState 1");

  // A full turn, through the wrap, leaves the sum as it was.
  for (const int sum : {111, 111, 111, 1111}) {
    scene.Play("click Sc001_scr_knob4\nwait");
    EXPECT_EQ(scene.Flags().Int("FountainLockSum"), sum);
  }
  // Closing the parchment is enough to open the vault on the combination already set; no knob is
  // turned again.
  scene.Play("click Sc3_inv_parchment\nclose\nwait\nexpect flag VaultState 2 and not polygon Sc001_scr_knob4 0");
}

TEST(FountainVault, GivesItsFirstObjectOnlyOnce) {
  Scene scene = Scene::Walkthrough(3, "The vault holds the handle key");
  // The vault gives two objects, so one slot cannot finish the step and the picked flag must stay
  // off.
  LeaveFreeSlots(scene, 1);
  scene.Play("click Sc001_scr_vault 1\nwait\nexpect not flag VaultObjectsPicked");
  EXPECT_EQ(scene.LastInfo(), kNoRoom);

  LeaveFreeSlots(scene, 5);
  scene.Play("click Sc001_scr_vault 1\nwait\nexpect flag VaultState 3 and flag VaultObjectsPicked");
  // The list covers both attempts. Exactly two spawns prove that the second attempt did not bring
  // an object again.
  EXPECT_THAT(scene.Spawns(), ElementsAre("Sc001_inv_handle_key", kPiece));
}

TEST(Branch, TakesItsLastCutOnlyWhenThereIsRoom) {
  Scene scene = Scene::Walkthrough(3, "use Sc0_inv_knife on Sc1_scr_branch");
  LeaveFreeSlots(scene, 0);
  for (int cut = 0; cut < 3; ++cut) scene.Use("Sc0_inv_knife", "Sc1_scr_branch");
  // The first two cuts go through with a full bar. The third is refused before anything happens,
  // which is why the cutting sound is counted twice and not three times.
  EXPECT_THAT(scene.Infos(), ElementsAre("QV_S03_BRANCH1", "QV_S03_BRANCH2", kNoRoom));
  EXPECT_THAT(scene.Samples(), Contains("QvSFX_s3_sc1_knife_cuts_wood").Times(2));
  scene.Play("expect held Sc0_inv_knife and hint QV_S03_SC2_HINT1");

  LeaveFreeSlots(scene, 1);
  // The cut refused before succeeds now: the stick arrives, the knife leaves the pointer and the
  // hint is withdrawn.
  scene.Play(
      "use Sc0_inv_knife on Sc1_scr_branch\nexpect bar Sc1_inv_stick and not held and not hint QV_S03_SC2_HINT1");
}

TEST(Branch, SparklesAfterTenMinutesInCasualMode) {
  Scene scene = Scene::Walkthrough(3, "", {.casual = true});
  scene.GoTo(2);
  scene.Wait(631 * 50);
  // After 631 * 50 = 31550 ticks the effect is not there yet; it has to appear within the next 60.
  scene.Play("expect data Sc1_scr_branch aPrevTime 601 and not effect Sc1_scr_branch");
  scene.Play("wait until effect Sc1_scr_branch s03_sc2_branch_hint within 60");
}

// It is the latest of the timed hints, so a probe in casual mode waits for it from the start of the stage.
TEST(Branch, SparklesWithinTheIdleWaitOfACasualProbe) {
  Scene scene = Scene::Walkthrough(3, "", {.casual = true});
  scene.GoTo(2);
  // The probe reports its failures here, apart from the effects it returns, so both are checked.
  console::Probed probed;
  EXPECT_THAT(console::Idle(scene.Console(), host::Decode(scene.Console().Snapshot()), probed),
              Contains(HasSubstr("effect s03_sc2_branch_hint (Sc1_scr_branch)")));
  EXPECT_THAT(probed.failures, IsEmpty());
}

TEST(Shovel, IsRefusedWhileBrokenAndMendedOnlyThen) {
  Scene scene = Scene::Walkthrough(3, "The shovel breaks");
  // Tries to mend the shovel and returns whether it took the stick. The hand is emptied
  // afterwards, so this suits the tries that are expected to fail.
  const auto mend = [&] {
    const bool taken = scene.Use("Sc1_inv_stick", "Sc2_inv_shovel");
    scene.Play("let go\nwait");
    return taken;
  };
  scene.Give("Sc1_inv_stick");
  EXPECT_FALSE(mend());

  scene.Play(
      "use Sc2_inv_shovel on Sc2_scr_rubble\nwait\nexpect data Sc2_inv_shovel ObjectName QV_S03_NAME_BROKEN_SHOVEL");
  // A broken shovel does not strike: the rubble's count stays at 1.
  EXPECT_FALSE(scene.Use("Sc2_inv_shovel", "Sc2_scr_rubble"));
  scene.Play("let go\nwait\nexpect data Sc2_scr_rubble HitsNumber 1");

  EXPECT_TRUE(scene.Use("Sc1_inv_stick", "Sc2_inv_shovel"));
  // The first stick went into the repair, so another is needed to show that a sound shovel refuses
  // one.
  scene.Give("Sc1_inv_stick");
  EXPECT_FALSE(mend());
  scene.Play("expect state Sc2_inv_shovel 3 and data Sc2_inv_shovel ObjectName QV_S03_NAME_SHOVEL");
}

TEST(Petal, BringsTheHintWhenItIsTakenAfterTheShovelBroke) {
  Scene scene = Scene::Walkthrough(3, "A petal and a shovel");
  scene.Play("click Sc2_scr_shovel\nwait\nuse Sc2_inv_shovel on Sc2_scr_rubble\nwait");
  // The shovel is broken by now, but a petal that finds no room counts for nothing: no hint, and
  // the progress stays at 0. One free slot later both follow.
  LeaveFreeSlots(scene, 0);
  scene.Play("click Sc2_scr_petal\nexpect not hint QV_S03_SC0_HINT1 and flag DialogProgressionLevel 0");
  LeaveFreeSlots(scene, 1);
  scene.Play("click Sc2_scr_petal\nexpect hint QV_S03_SC0_HINT1 and flag DialogProgressionLevel 1");
}

TEST(Rubble, IgnoresAStrokeWhileItShifts) {
  Scene scene = Scene::Walkthrough(3, "Two strokes clear");
  scene.GoTo(3);
  // Gives the rubble a plain set of two polygons, so that a second stroke can be aimed at it while
  // the first still runs.
  scene.Object("Sc2_scr_rubble").polygons = Polygons(2);
  scene.Use("Sc2_inv_shovel", "Sc2_scr_rubble", 0);
  // The stroke is taken but has no effect: after the wait the room stands at 1 and the shovel at
  // state 4, as after a single stroke. The next one moves them to 2 and 5.
  EXPECT_TRUE(scene.Use("Sc2_inv_shovel", "Sc2_scr_rubble", 1));
  scene.Play(R"(
    wait
    expect flag GuardRoomOpen 1 and state Sc2_inv_shovel 4
    use Sc2_inv_shovel on Sc2_scr_rubble 1
    wait
    expect flag GuardRoomOpen 2 and state Sc2_inv_shovel 5)");
}

TEST(Rope, IsCutOnceAndWaitsForRoom) {
  Scene scene = Scene::Walkthrough(3, "click Sc2_scr_rope");
  scene.Play(
      "use Sc0_inv_knife on Sc2_scr_rope\nexpect info QV_S03_ROPE2 and not held and flag DialogProgressionLevel 3");
  LeaveFreeSlots(scene, 0);
  // With no slot free the cut rope stays where it hangs, in state 2, and is not marked as taken.
  scene.Play("click Sc2_scr_rope\nwait\nexpect state Sc2_scr_rope 2 and not flag RopeTaken");
}

TEST(Leaves, CrackleOnlyInTheClearanceAndLightOnlyAReadyTorch) {
  for (const bool casual : {false, true}) {
    Scene scene = Scene::Walkthrough(3, "use Sc7_inv_flint on Sc1_scr_dry_leaves", {.casual = casual});
    EXPECT_FALSE(scene.Use("Sc4_inv_torch", "Sc1_scr_dry_leaves"));
    scene.Play("let go\nuse Sc7_inv_flint on Sc1_scr_dry_leaves\nwait");
    // Neither the fire's effect nor its sound may depend on the moment of lighting; both have to
    // be there again after a reload.
    scene.Reload();
    scene.Play("expect effect Sc1_scr_dry_leaves s03_fire and loop QvSFX_s3_sc1_leaves_burning");

    // Holds the torch to the burning leaves in the given state and returns the answer. In these
    // states it must come back unchanged and unlit, without the sound of a used object.
    const auto kindle = [&](int pState) {
      scene.Object("Sc4_inv_torch").state = pState;
      scene.Hold("Sc4_inv_torch");
      // Cleared so that the text returned belongs to this try.
      scene.ClearEvents();
      scene.Use("Sc4_inv_torch", "Sc1_scr_dry_leaves");
      scene.Play("expect not held and not sample QvSFX_gen_ObjectUsed and not flag TorchIgnited\nwait");
      EXPECT_EQ(scene.Object("Sc4_inv_torch").state, pState);
      return scene.LastInfo();
    };
    EXPECT_THAT(kindle(0), StartsWith(casual ? "QV_S03_TORCH1" : "QV_GEN_INFO_WONT_WORK"));
    EXPECT_EQ(kindle(2), "QV_S03_TORCH4");

    scene.GoTo(9);
    // The crackling is tied to the clearance and stops on another level, though the leaves have
    // not been put out.
    EXPECT_THAT(scene.Loops(), IsEmpty());
  }
}

TEST(River, FlowsRoundItsCells) {
  Scene scene = Scene::Walkthrough(3, "");
  scene.GoTo(2);
  // The first step falls on the first tick. The later ones come 50 ticks apart, and cell 2 is
  // followed by 0, so the river has three cells.
  scene.Wait(1);
  for (const int cell : {1, 2, 0, 1}) {
    EXPECT_EQ(scene.Object("Sc1_scr_river").cell, cell);
    scene.Wait(50);
  }
}

TEST(BigPulley, CanBeRiggedFromTheOtherSidesAndThroughTheRoomsHook) {
  Scene scene = Scene::Walkthrough(3, "The rope goes on the big pulley");
  // Polygon 1 starts the rigging as well. While it runs, the room's hook is refused; after the
  // wait the same click on the room moves the pulley on to state 3 and the hook's polygon goes
  // off.
  scene.Use("Sc2_inv_rope", kPulley, 1);
  EXPECT_FALSE(scene.Click("Sc3_Scr_BG_Guard_Room", 1)) << "the pulley is busy";
  scene.Play(R"(
    wait
    expect state Sc3_scr_Big_Pulley 2 and hint QV_S03_SC4_HINT3
    click Sc3_Scr_BG_Guard_Room 1
    wait
    expect state Sc3_scr_Big_Pulley 3 and not hint QV_S03_SC4_HINT3 and not polygon Sc3_Scr_BG_Guard_Room 1
    click Sc3_scr_Big_Pulley 2
    wait
    click Sc3_scr_Big_Pulley 3
    wait)");
  // Taking the rope down needs a slot. With none the pulley stays at state 5, and with one the
  // same click leaves polygons 5 and 6 to choose from.
  LeaveFreeSlots(scene, 0);
  scene.Play("click Sc3_scr_Big_Pulley 4\nwait\nexpect state Sc3_scr_Big_Pulley 5");
  LeaveFreeSlots(scene, 1);
  scene.Play("click Sc3_scr_Big_Pulley 4\nwait");
  EXPECT_THAT(scene.PolygonsOn(kPulley), ElementsAre(5, 6));

  EXPECT_FALSE(scene.Use("Sc2_inv_shovel", kPulley, 5));
  // Rigs the pulley through polygon 6 this time and ends on cell 9, where polygon 7 merely
  // describes it.
  scene.Play(R"(
    let go
    use Sc2_inv_rope on Sc3_scr_Big_Pulley 6
    wait
    expect cell Sc3_scr_Big_Pulley 8
    click Sc3_scr_Big_Pulley 5
    wait
    click Sc3_scr_Big_Pulley 7
    expect info QV_S03_BIG_PULLEY7 and cell Sc3_scr_Big_Pulley 9 and hint QV_S03_SC4_HINT4)");
}

TEST(Lever, StaysLockedUntilTheHandleKeyIsComplete) {
  for (const bool casual : {false, true}) {
    Scene scene = Scene::Walkthrough(3, "A lever has come out", {.casual = casual});
    scene.Click("Sc3_scr_lever", 0);
    EXPECT_EQ(scene.LastInfo(), casual ? "QV_S03_LEVER1" : "QV_GEN_INFO_NICE_TRY1");
    EXPECT_THAT(scene.Samples(), ElementsAre("QvSFX_gen_DoesNotWork"));

    scene.Give("Sc001_inv_handle_key");
    // A key without all its pieces is no use: it is explained, stays in the hand and unlocks
    // nothing.
    scene.Play(R"(
      use Sc001_inv_handle_key on Sc3_scr_small_pulley
      wait
      expect info QV_S03_SMALL_PULLEY2 and held and not flag PulleyUnlocked)");
  }
}

TEST(SmallPulley, AndTheLeversLockEachAnswerAClickOnce) {
  Scene scene = Scene::Walkthrough(3, "A lever has come out");
  scene.Give("Sc1_inv_stick");
  scene.ClearEvents();
  EXPECT_TRUE(scene.Click("Sc3_scr_lever", 1));
  EXPECT_TRUE(scene.Click("Sc3_scr_small_pulley"));
  EXPECT_FALSE(scene.Use("Sc1_inv_stick", "Sc3_scr_small_pulley"));
  EXPECT_THAT(scene.Infos(), ElementsAre("QV_S03_LEVER2", "QV_S03_SMALL_PULLEY1", StartsWith("QV_GEN_INFO_WONT_WORK")));
  // Three tries in a row, but the sound of failure may be heard once.
  EXPECT_THAT(scene.Samples(), Contains("QvSFX_gen_DoesNotWork").Times(1));
}

TEST(LibraryDoor, AndItsLeverAreQuickerOnATablet) {
  // Counts the ticks until the object reaches the state: 0 if it is there already, and 1000 if it
  // never comes, so a stuck object fails the test and does not hang it.
  const auto ticksUntil = [](Scene& pScene, std::string_view pObject, int pState) {
    int ticks = 0;
    for (; ticks < 1000 && pScene.Object(pObject).state != pState; ++ticks) pScene.Wait(1);
    return ticks;
  };
  for (const bool tablet : {false, true}) {
    Scene scene = Scene::Walkthrough(3, "wait until flag LibraryUnlocked 2", {.tablet = tablet});
    // A tablet halves the lever's time from 120 to 60 ticks and cuts the door's from 222 to 100.
    EXPECT_EQ(ticksUntil(scene, "Sc3_scr_lever", 4), tablet ? 60 : 120);
    scene.GoTo(3);
    EXPECT_EQ(ticksUntil(scene, "Sc2_scr_big_door", 3), tablet ? 100 : 222);
  }
}

TEST(Approach, ShowsTheLibrarysDoorsAsTheyAre) {
  Scene scene = Scene::Walkthrough(3, "The shovel breaks");
  scene.Play("expect object Sc8_scr_big_door_view and cell Sc8_scr_small_door_view 0");
  scene.PlayTo("Light at the front desk");
  // Seen from the approach, the open big door is an object that no longer exists, while the small
  // door is a cell of one that stays.
  scene.Play("expect not object Sc8_scr_big_door_view and cell Sc8_scr_small_door_view 3");
}

}  // namespace
}  // namespace qv
