/*
 * Follows the light through the mirror room up to the opened vault, then the mirror frame and the
 * lathe that supply the missing third mirror. Turning a mirror changes flags at once and its cell
 * after a wait, and the beam's effect id shows where the light ends up. Whether there is light,
 * and which, depends on the kitchen roof and the glass holder, so tests go back and forth between
 * the levels. The frame needs a mirror and a rod of the right length, which the lathe cuts to the
 * size set on its knob.
 */
#include <string>
#include <string_view>

#include "tests/support/scene.h"

namespace qv {
namespace {

constexpr std::string_view kMirror1 = "sc11_scr_mirror1";
constexpr std::string_view kMirror2 = "sc11_scr_mirror2";
constexpr std::string_view kMirror3 = "sc11_scr_mirror3";
constexpr std::string_view kBeam = "sc11_scr_beam";
constexpr std::string_view kFrame = "sc11_inv_mirror_frame";
constexpr std::string_view kCutRod = "sc07_inv_rod";
constexpr std::string_view kMirror = "sc07_inv_mirror";
constexpr std::string_view kLatheHolder = "sc14_lathe_holder";

// Looks up the image that the object shows now, so the count changes when the object switches to
// another image. The image must be known to the game, as the result of the search is used
// directly.
int CellsOf(const Scene& pScene, std::string_view pObject) {
  return pScene.Game().FindImage(pScene.Object(pObject).smallImage)->cellCount;
}

// Waits for the turn to end, because cells and the beam are compared in their final position.
void Turn(Scene& pScene, std::string_view pMirror) {
  pScene.Click(pMirror);
  pScene.Wait();
}

TEST(Mirrors, TurnToAndFroAndTheReflectionFollowsTheFirst) {
  Scene scene = Scene::Walkthrough(4, "Two turns of the first mirror");
  // From position 1 the mirror goes up to 3 and back instead of starting over.
  for (const int position : {2, 3, 2, 1, 2}) {
    scene.Click(kMirror1);
    EXPECT_EQ(scene.Flags().Int("Mirror1Position"), position);
    EXPECT_EQ(scene.Flags().Bool("Mirror1Reflects"), position == 3);
    EXPECT_EQ(scene.Flags().Bool("Mirror1HalfTurned"), position == 2);
    // The flags above already hold the new position; cell and effects follow after the wait.
    // Positions 1, 2 and 3 rest at cells 0, 3 and 6.
    scene.Wait();
    EXPECT_EQ(scene.Object(kMirror1).cell, 3 * (position - 1));
    EXPECT_EQ(scene.Effect("sc11_scr_mirror1_overlay"), Numbered("s04_sc11_reflection", position) + "_1");
    EXPECT_EQ(scene.Effect(kBeam), Numbered("", position) + "1");
  }
}

TEST(Mirrors, BasesSoundByDirection) {
  const std::string first = "QvSFX_s4_sc11_mirror_base_rotate";
  const std::string second = first + "2";
  Scene scene = Scene::Walkthrough(4, "Two turns of the first mirror");
  // The turns lead from position 1 to 2, to 3 and back to 2, which is why the last part of the
  // list differs from the rest.
  for (int turn = 0; turn < 3; ++turn) Turn(scene, kMirror1);
  EXPECT_THAT(scene.Samples(), ElementsAre(second, first, second, first, first, first));
  scene.ClearEvents();
  // Here too the third turn goes back, and the sound changes with it, but the second mirror uses
  // the two sounds the other way round.
  for (int turn = 0; turn < 3; ++turn) Turn(scene, kMirror2);
  EXPECT_THAT(scene.Samples(), ElementsAre(first, first, second));
}

TEST(Beam, FollowsTheMirrorsAndMissesTheThirdUntilItIsFitted) {
  Scene scene = Scene::Walkthrough(4, "With the third mirror in place");
  // The panel may be clicked for id 72 and no other, so each step also checks that it is not open
  // to clicks too early or too late.
  const auto expectBeam = [&](std::string_view pId) {
    EXPECT_EQ(scene.Effect(kBeam), pId);
    EXPECT_EQ(scene.Effect("sc11_scr_numbers"), "");
    EXPECT_EQ(scene.Object("sc11_scr_panel").polygons.IsActive(0), pId == "72");
  };
  expectBeam("32");
  Turn(scene, kMirror2);
  expectBeam("42");
  Turn(scene, kMirror2);
  expectBeam("82");
  // Without the third mirror the beam ended as 82. The fitted frame catches it, and the id becomes
  // 52 although the second mirror has not moved.
  scene.Use(kFrame, kMirror3);
  scene.Wait();
  expectBeam("52");
  for (const std::string_view id : {"62", "72", "62"}) {
    Turn(scene, kMirror3);
    expectBeam(id);
  }
}

TEST(Beam, IsNotRestartedByATurnOutOfItsWay) {
  Scene scene = Scene::Walkthrough(4, "Two turns of the first mirror");
  // Stopped by hand, so that a restart would show up as a new effect. The first mirror is still at
  // position 1, where the second has no part in the beam.
  scene.Object(kBeam).Effect().Stop();
  Turn(scene, kMirror2);
  EXPECT_EQ(scene.Effect(kBeam), "");
}

TEST(MirrorRoom, StaysDarkUntilTheKitchenRoofIsOpen) {
  Scene scene = Scene::Walkthrough(4, "The car on the lawn");
  scene.GoTo(11);
  // Two turns bring the mirror to position 3, so the missing beam below is due to the dark and not
  // to the mirror.
  Turn(scene, kMirror1);
  Turn(scene, kMirror1);
  EXPECT_EQ(scene.Object(kMirror1).smallImage, "sc11_scr_mirror1");
  scene.Play(R"(
    expect not effect sc11_scr_beam and not effect sc11_scr_numbers and not flag ChangeParticle
    expect cell sc11_scr_roof 0 and polygon sc11_scr_bg_mirror_room 1 and hint QV_S04_SC5_HINT4)");

  scene.GoTo(9);
  // Replaces the work with the hammer. The room is entered again afterwards and must then show the
  // lit images.
  scene.Flags().Set("RoofCoverOpen", true);
  scene.GoTo(11);
  scene.Wait();
  EXPECT_EQ(scene.Object(kMirror1).smallImage, "sc11_scr_mirror1_light");
  // Position 3 rests at cell 6, so the lit image needs 7 cells as well.
  EXPECT_EQ(CellsOf(scene, kMirror1), 7);
  scene.Play("expect effect sc11_scr_numbers and cell sc11_scr_roof 1 and not polygon sc11_scr_bg_mirror_room 1");
}

TEST(MirrorRoom, HintsAskForTheLightThatIsNeededNext) {
  Scene scene = Scene::Walkthrough(4, "The numbers open the hole");
  // Moves the frame from whichever side it is on to the other, so two calls in a row restore the
  // light.
  const auto swingHolderAndReturn = [&] {
    scene.GoTo(9);
    scene.Click("sc09_scr_color_glass_holder");
    scene.Wait();
    scene.GoTo(11);
  };
  scene.Play("expect hint QV_S04_SC5_HINT5");
  scene.GoTo(9);
  // Polygon 0 belongs to the open frame. The first swing therefore shuts it with the glass in
  // place, and the second opens it again.
  scene.Play("use sc08_inv_polarised_glass on sc09_scr_color_glass_holder 0\nwait");
  swingHolderAndReturn();
  scene.Play("expect not hint QV_S04_SC5_HINT5 and hint QV_S04_SC11_HINT2");
  swingHolderAndReturn();
  scene.Play("expect hint QV_S04_SC5_HINT5 and not hint QV_S04_SC11_HINT2 and not hint QV_S04_SC11_HINT3");

  // Takes up the walkthrough in the level where its next steps are played, until the mirror room
  // asks for the next pair of hints.
  scene.GoTo(5);
  scene.PlayTo("click sc05_scr_kitchen_door 2");
  scene.GoTo(11);
  scene.Play("expect hint QV_S04_SC11_HINT3 and not hint QV_S04_SC11_HINT4");
  swingHolderAndReturn();
  scene.Play("expect not hint QV_S04_SC11_HINT3 and hint QV_S04_SC11_HINT4");
}

TEST(MirrorRoom, PanelRemindsACasualPlayerOfTheDesignFromTheFifthTry) {
  Scene scene = Scene::Walkthrough(4, "The panel opens the vault", {.casual = true});
  // Cleared so that the game takes the design as not yet found, whatever the steps before have
  // done.
  scene.Flags().Set("VaultPuzzleHintObtained", false);
  // Four tries pass without a text. The panel is closed after each of them so that it can be
  // clicked again.
  for (int click = 0; click < 4; ++click) scene.Play("click sc11_scr_panel\nclose");
  EXPECT_THAT(scene.Infos(), IsEmpty());
  scene.Click("sc11_scr_panel");
  EXPECT_THAT(scene.Events(), Contains("info QV_S04_SC11_PANEL (mode 2, 200 ticks)"));
}

TEST(Vault, LeavesOnlyItsRuneToClickAndHumsAgainAfterALoad) {
  Scene scene = Scene::Walkthrough(4, "Touching the rune");
  for (const std::string_view object :
       {kMirror1, kMirror2, kMirror3, {"sc11_scr_mirror1_overlay"}, {"sc11_scr_panel"}}) {
    EXPECT_THAT(scene.PolygonsOn(object), IsEmpty()) << object;
  }
  scene.Play(
      "expect not polygon sc11_scr_bg_mirror_room 0 and not effect sc11_scr_beam and not hint QV_S04_SC11_HINT4");
  EXPECT_EQ(scene.Object("sc11_scr_vault").smallImage, "sc11_scr_vault4");
  EXPECT_EQ(CellsOf(scene, "sc11_scr_vault"), 2);
  // The loop has to be started anew by the load, and it must be the only one.
  scene.Reload();
  EXPECT_THAT(scene.Loops(), ElementsAre("QvSFX_s3_sc7_fire_rune_hum"));
}

TEST(Vault, AwardsSpeedOnlyWhileTheStageCounterRuns) {
  Scene scene = Scene::Walkthrough(4, "Touching the rune");
  // The counter starts the stage at 15000, so this limit is enough for it to run out.
  scene.Play("wait until flag StageCounter -1 within 15000");
  // Stops before the step that it names, so the end of the stage is awaited separately in the next
  // line.
  scene.PlayTo("wait until stage 4 complete");
  scene.Play("wait until stage 4 complete");
  EXPECT_THAT(scene.Awards(), ElementsAre("QV_ACHIEVEMENT_15"));
}

// The frame's cell tells what it holds: 0 nothing, 1 the rod, 2 the mirror, 3 both. The second
// mirror must go back to the bar, and the frame may also be used on the rod instead of the rod on
// the frame.
TEST(MirrorFrame, TakesTheMirrorFirstButNoSecondOne) {
  Scene scene = Scene::Walkthrough(4, "Rod and mirror finish the frame");
  scene.Use(kMirror, kFrame);
  scene.Give(kMirror);
  EXPECT_FALSE(scene.Use(kMirror, kFrame));
  scene.Play(R"(
    let go
    wait
    expect bar sc07_inv_mirror and cell sc11_inv_mirror_frame 2 and hint QV_S04_SC14_HINT1 and not flag MirrorFixed
    use sc11_inv_mirror_frame on sc07_inv_rod
    wait
    expect cell sc11_inv_mirror_frame 3 and flag ShowThirdMirror and not hint QV_S04_SC14_HINT1)");
}

TEST(MirrorFrame, SaysWhatIsWrongWithARod) {
  Scene scene = Scene::Walkthrough(4, "Rod and mirror finish the frame");
  scene.Give("sc07_inv_uncut_rod");
  // Even a wrong rod counts as a taken click and leaves the pointer, so the text is what tells the
  // cases apart. The wait lets the rod return before it is offered again.
  const auto offer = [&](std::string_view pRod) {
    EXPECT_TRUE(scene.Use(pRod, kFrame));
    EXPECT_EQ(scene.Held(), "");
    scene.Wait();
    return scene.LastInfo();
  };
  // Changes the length of the rod in the bar instead of cutting a new one. A length of 4 fits; 5
  // and 3 get different texts.
  const auto offerLength = [&](int pLength) {
    scene.Object(kCutRod).data.Set("RodWeight", pLength);
    return offer(kCutRod);
  };
  EXPECT_EQ(offerLength(5), "QV_S04_SC11_FRAME1");
  EXPECT_EQ(offerLength(3), "QV_S04_SC11_FRAME2");
  EXPECT_EQ(offer("sc07_inv_uncut_rod"), "QV_S04_SC11_FRAME3");
  EXPECT_EQ(scene.Object(kFrame).cell, 0);

  // Now the frame has its rod, so another one is refused for a different reason, and a second
  // fitting rod must stay with the player.
  offerLength(4);
  EXPECT_EQ(offer("sc07_inv_uncut_rod"), "QV_S04_SC11_FRAME4");
  scene.Give(kCutRod);
  offerLength(4);
  EXPECT_TRUE(scene.Has(kCutRod));
}

TEST(MirrorFrame, ThirdMirrorKeepsItsHintUntilARodGoesIntoTheFrame) {
  constexpr std::string_view kHint = "QV_S04_SC11_HINT1";
  Scene scene = Scene::Walkthrough(4, "Rod and mirror finish the frame");
  scene.GoTo(10);
  // Losing the rod must not end the hint, as the player still has to make one.
  scene.Use(kCutRod, "sc10_trash");
  scene.Wait();
  EXPECT_FALSE(scene.Has(kCutRod));
  EXPECT_THAT(scene.Hints(), Contains(kHint));

  scene.Give(kCutRod);
  scene.Object(kCutRod).data.Set("RodWeight", 4);
  scene.Use(kCutRod, kFrame);
  scene.Wait();
  EXPECT_EQ(scene.Object(kFrame).cell, 1);
  EXPECT_THAT(scene.Hints(), Not(Contains(kHint)));
}

TEST(MirrorFrame, ThirdMirrorTellsACasualPlayerInTimeWhatItLacks) {
  struct Case {
    std::string_view part;
    std::string_view hint;
  };
  for (const Case& row :
       {Case{"", "QV_S04_SC11_MIRROR4"}, {kCutRod, "QV_S04_SC11_MIRROR2"}, {kMirror, "QV_S04_SC11_MIRROR3"}}) {
    Scene scene = Scene::Walkthrough(4, "Rod and mirror finish the frame", {.casual = true});
    // The row without a part leaves the frame bare; the others lack either the mirror or the rod.
    if (!row.part.empty()) scene.Use(row.part, kFrame);
    scene.GoTo(11);
    for (int attempt = 0; attempt < 3; ++attempt) {
      scene.Wait();
      scene.Use(kFrame, kMirror3);
      EXPECT_EQ(scene.LastInfo(), "QV_S04_SC11_MIRROR1");
    }
    // Three quick tries got the general text. After this long wait the next try must name the
    // missing part, but the frame is still not placed.
    scene.Wait(6001);
    scene.Use(kFrame, kMirror3);
    EXPECT_EQ(scene.LastInfo(), row.hint);
    scene.Play("expect not held and not flag MirrorPlaced");
  }
}

TEST(Lathe, TakesOneRodOnceBothClampsAreTurnedAndGivesItBackUncut) {
  Scene scene = Scene::Walkthrough(4, "click sc14_clamp2");
  scene.Wait();
  // The second clamp has not been turned yet, so the holder turns the rod away.
  scene.Use("sc07_inv_uncut_rod", kLatheHolder, 0);
  EXPECT_THAT(scene.LastInfo(), StartsWith("QV_GEN_INFO_NICE_TRY"));
  scene.PlayTo("click sc14_size_button");

  // Offers one more rod while the holder is occupied. Afterwards the click takes the first one out
  // uncut, so the stack must count 2, and the start button can no longer be clicked.
  scene.Give("sc07_inv_uncut_rod");
  scene.Play(R"(
    use sc07_inv_uncut_rod on sc14_lathe_holder 1
    expect info QV_S04_SC14_HOLDER2 and not held
    wait
    click sc14_lathe_holder 1
    wait
    expect data sc07_inv_uncut_rod StackCount 2 and not polygon sc14_start_button 0 and state sc14_lathe_holder 1)");
}

TEST(Lathe, SizeKnobStepsToAndFroAndLocksDuringTheCut) {
  Scene scene = Scene::Walkthrough(4, "click sc14_size_button");
  // The knob runs from 1 to 5 and turns round at both ends. It is left at 2, which must be the
  // RodWeight of the finished rod. The knob stays locked after the lamp has gone out, until the
  // rod is taken from the holder.
  for (const int size : {2, 3, 4, 5, 4, 3, 2, 1, 2}) {
    scene.Click("sc14_size_button");
    EXPECT_EQ(scene.Flags().Int("RodWeightButton"), size);
  }
  scene.Play(R"(
    wait
    click sc14_start_button 0
    wait until effect sc14_lathe_holder s04_sc14_lathe_machine_spark_1
    wait until effect sc14_lathe_holder s04_sc14_lathe_machine_spark_2
    wait until state sc14_lamp 2
    expect not polygon sc14_size_button 0
    wait
    expect state sc14_lamp 0 and not polygon sc14_size_button 0
    click sc14_start_button 1
    expect info QV_S04_SC14_START_BUTTON
    click sc14_lathe_holder 1
    wait
    expect data sc07_inv_rod RodWeight 2 and polygon sc14_size_button 0)");
}

// The button is updated before the holder, so it does not see that the rod was ever cut.
TEST(Lathe, StartButtonComesUpAlsoWhenTheRodIsTakenAtOnce) {
  Scene scene = Scene::Walkthrough(4, "wait until state sc14_lathe_holder 5");
  scene.Play("wait until state sc14_lathe_holder 5");
  // Clicked without a wait after the holder has reached state 5. The button is then still in state
  // 2 and must come up during the following wait.
  scene.Click(kLatheHolder, 1);
  scene.Play(R"(
    expect state sc14_start_button 2 and flag ActivateLatheStart 0
    wait
    expect state sc14_start_button 0 and not flag LatheMachineOn)");
}

TEST(Cutting, ShowsTheImageOfTheModeAtEveryEntry) {
  Scene scene = Scene::Walkthrough(4, "click sc14_scr_bg_cutting_zoom 3");
  EXPECT_EQ(scene.Object("sc14_scr_bg_cutting_zoom").smallImage, "cutting_hard");
  // Changed while the zoom is open; the image is compared after leaving and entering again.
  scene.Profile().Set("ShowHints", true);
  scene.Play("click sc14_scr_bg_cutting_zoom 0\nclick sc08_scr_cutting 1");
  EXPECT_EQ(scene.Object("sc14_scr_bg_cutting_zoom").bigImage, "cutting_easy");
}

}  // namespace
}  // namespace qv
