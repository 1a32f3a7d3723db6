/*
 * Takes the lift of stage 0 off its usual course and checks where the lever, the car, the exits
 * and the sound end up. Each test lets Scene::Walkthrough play the stage up to a quoted line, then
 * goes its own way with clicks and waits. The steps within a test build on one another, since they
 * all act on the same scene.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

constexpr std::string_view kLever = "Sc3_Scr_Lever";
// A pull without power and a pull while the car arrives must both leave the lever at this cell.
constexpr int kClampedCell = 2;

// A chamber whose lever is clamped before the motor runs.
void ClampWithoutPower(Scene& pScene) {
  // The last wait lets this first pull run out, so that a click by the caller counts as a new one.
  pScene.Play("use Sc3_inv_Handle on Sc3_Scr_Lever 0\nwait\nclick Sc3_Scr_Lever 1\nwait");
}

TEST(Lift, LeverSpringsBackWithoutPower) {
  // The mode may change only the text, LEVER2 for casual and LEVER3 otherwise; the remaining
  // checks are the same for both.
  for (const bool casual : {false, true}) {
    Scene scene = Scene::Walkthrough(0, "The machine's switch", {.casual = casual});
    ClampWithoutPower(scene);
    scene.Click(kLever, 1);
    scene.Wait();
    EXPECT_EQ(scene.LastInfo(), casual ? "QV_S00_SC3_LEVER2" : "QV_S00_SC3_LEVER3");
    EXPECT_EQ(scene.Object(kLever).cell, kClampedCell);
    scene.Play("expect polygon Sc3_Scr_Lever 1 and not flag DisableExits and not hint QV_S00_SC3_HINT_HANDLE");
  }
}

TEST(Lift, ClosesTheExitsAlsoWhenThePowerComesOnDuringThePull) {
  Scene scene = Scene::Walkthrough(0, "click Sc3_Scr_Machine_Switch 2");
  ClampWithoutPower(scene);
  // No wait stands between the pull and the switch, so the power arrives while the lever is still
  // moving. Once LiftGoDown is set, the way out must no longer leave level 3.
  scene.Play(R"(
    click Sc3_Scr_Lever 1
    click Sc3_Scr_Machine_Switch 2
    wait until flag LiftGoDown
    click Sc3_Bg_HiddenChamber 0
    expect level 3)");
}

TEST(Lift, LetsOutAPlayerWhoWalksBackToTheChamber) {
  Scene scene = Scene::Walkthrough(0, "The hall's lever");
  scene.Play(R"(
    click Sc6_Bg_The_Hall 0
    click Sc4_Bg_Study 10
    click Sc1_scr_immov_crate 5
    click Sc3_Bg_HiddenChamber 0
    expect level 0)");
}

TEST(Lift, StartsNoRideFromAHallWithoutTheCar) {
  Scene scene = Scene::Walkthrough(0, "But there is also a lift");
  // The loop is checked besides the flag, so that a ride which is only heard fails too.
  scene.Play(R"(
    click Sc4_Scr_Door 2
    wait until panel IntroOverlay
    close
    click Sc6_scr_lever
    wait
    expect level 6 and not flag LiftComeUp and not loop QvSFX_s0_sc3_LiftMove)");
}

TEST(Lift, CallsTheRideUpOffWhenThePlayerWalksOut) {
  Scene scene = Scene::Walkthrough(0, "The hall's lever");
  // Cell 3 catches the car on its way. Leaving must end both flag and loop at once, and on the
  // return the lift is back at cell 0.
  scene.Play(R"(
    click Sc6_scr_lever
    wait until cell Sc6_scr_lift 3
    click Sc6_Bg_The_Hall 0
    expect not flag LiftComeUp and not loop QvSFX_s0_sc3_LiftMove
    click Sc4_Scr_Door 2
    wait
    expect level 6 and cell Sc6_scr_lift 0)");
  // Playing on along the normal route shows that the broken-off ride blocks nothing up to that
  // point.
  scene.PlayTo("The study and the hall");
}

TEST(Lift, StepsTheLeverBackOnceAndHoldsItWhileTheCarArrives) {
  Scene scene = Scene::Walkthrough(0, "wait until not flag LiftComeUp");
  // The walkthrough stops while LiftComeUp is still set, so the reload falls into the middle of
  // the ride.
  scene.Reload();
  scene.Play("wait until state Sc3_Scr_Lever 4\nexpect flag LiftComeUp and flag DisableExits");
  // The click is accepted but must not move the lever.
  EXPECT_TRUE(scene.Click(kLever, 1));
  EXPECT_EQ(scene.Object(kLever).cell, kClampedCell);
}

}  // namespace
}  // namespace qv
