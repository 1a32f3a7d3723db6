/*
 * Covers the power supply of stage 4 and what depends on it. The glove box yields wire and fuse,
 * the fuse goes into one of the slots in the cellar, and PowerOn then drives the fan and the
 * hydraulic panel that moves lift and bed. The tests mix correct and wrong orders, because hints,
 * comments and the bed's position depend on what has been done before. Where the way to a
 * condition does not matter, its flag is set directly.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

TEST(GloveBox, HintsAtTheWireAfterThreeMinutesInTheCar) {
  Scene scene = Scene::Walkthrough(4, "click sc02_scr_handle 1", {.casual = true});
  // The time starts with the first click on the box, so the 9500 ticks before it do not count. The
  // 8900 ticks after it survive the load, and the 500 spent outside the car are left out. At 8900
  // the general text still comes; 100 ticks later, at 9000, the hint does.
  scene.Play("wait 9500 \n click sc02_scr_glove_box 1 \n wait 8900");
  scene.Reload();
  scene.Play(R"(
    click sc02_scr_bg_car 0
    wait 500
    click sc00_scr_bg_lawn 2
    click sc02_scr_glove_box 1
    expect info QV_S04_SC2_GLOVE_BOX1
    wait 100
    click sc02_scr_glove_box 1
    expect info QV_S04_SC2_GLOVE_BOX2)");
}

TEST(GloveBox, GivesTheWireFirstAndLeavesTheHintToTheFuse) {
  Scene scene = Scene::Walkthrough(4, "click sc02_scr_handle 1");
  scene.Give("sc04_inv_cutter");
  // Polygon 2 belongs to the fuse, and the cutter has no use there.
  EXPECT_FALSE(scene.Use("sc04_inv_cutter", "sc02_scr_glove_box", 2));
  // One slot leaves no room for the wire, so the cutter must stay on the pointer and the wire in
  // its place.
  scene.SetSlots(1);
  scene.Play("use sc04_inv_cutter on sc02_scr_glove_box 1 \n expect held sc04_inv_cutter and not flag WireTaken");
  scene.SetSlots(20);
  scene.Play(R"(
    use sc04_inv_cutter on sc02_scr_glove_box 1
    expect cell sc02_scr_glove_box 2 and not hint QV_S04_SC4_HINT1
    click sc02_scr_glove_box 2
    expect cell sc02_scr_glove_box 4)");

  // The fuse at cell 0 gives no power in a slot. It still ends the hint while it is in, and taking
  // it out brings the hint back.
  scene.GoTo(4);
  scene.Play(R"(
    click sc04_scr_box 0
    wait
    click sc04_scr_fuse_spawner1
    expect hint QV_S04_SC4_HINT1
    wait
    use sc04_inv_fuse on sc04_scr_fuse_spawner2
    expect not hint QV_S04_SC4_HINT1 and not flag PowerOn
    wait
    click sc04_scr_fuse_spawner2
    expect hint QV_S04_SC4_HINT1 and cell sc04_inv_fuse 0)");
}

TEST(FuseSlots, AllGivePowerButOnlyTheThirdEndsTheHint) {
  Scene scene = Scene::Walkthrough(4, "use sc04_inv_fuse on sc04_scr_fuse_spawner3");
  // The order matters: the third slot ends the hint for good, so the second slot has to be tried
  // first. Power and light go off in both cases when the fuse is taken out.
  for (const auto& [slot, hintReturns] :
       {std::pair{"sc04_scr_fuse_spawner2", true}, {"sc04_scr_fuse_spawner3", false}}) {
    scene.Use("sc04_inv_fuse", slot);
    scene.Play("wait \n expect flag PowerOn and cell sc04_scr_light 1 and not hint QV_S04_SC4_HINT3");
    scene.Click(slot);
    scene.Play("wait \n expect not flag PowerOn and cell sc04_scr_light 0 and cell sc04_inv_fuse 1");
    EXPECT_THAT(scene.Hints(), Contains("QV_S04_SC4_HINT3").Times(hintReturns ? 1 : 0));
  }
}

TEST(FuseSlots, CommentOnABurntFuseOnlyInCasualModeAndAfterTheOil) {
  for (const bool casual : {false, true}) {
    Scene scene = Scene::Walkthrough(4, "use sc02_inv_handle on sc04_scr_lever", {.casual = casual});
    for (int attempt = 0; attempt < 5; ++attempt) {
      scene.Play("use sc04_inv_fuse on sc04_scr_fuse_spawner1 \n wait \n click sc04_scr_fuse_spawner1 \n wait");
      // Set at the end of the first round, which therefore runs without oil and gets no comment.
      // The other four rounds bring the four texts, while the counter stops at 3.
      scene.Flags().Set("OilInserted", true);
    }
    const Scene::Strings comments = {"QV_GEN_INFO_NICE_TRY1", "QV_GEN_INFO_NICE_TRY2", "QV_GEN_INFO_NICE_TRY3",
                                     "QV_S04_SC4_FUSE_SLOT2"};
    EXPECT_EQ(scene.Infos(), casual ? comments : Scene::Strings{});
    EXPECT_THAT(scene.Samples(), Not(Contains("QvSFX_gen_DoesNotWork")));
    // Counted in both modes, although the texts appear in casual mode alone.
    EXPECT_EQ(scene.Flags().Int("FuseAttemts"), 3);
  }
}

TEST(Bedroom, NeedsPowerForTheFanAndOilAsWellForTheLift) {
  Scene scene = Scene::Walkthrough(4, "");
  scene.GoTo(6);
  scene.Play("click sc06_scr_hydraulic 0 \n expect panel Hydraulic and not loop QvSFX_s4_sc6_fan_loop \n close");
  EXPECT_THAT(scene.Events(), Contains(HasSubstr("power 0")));

  // Set while the player is in the bedroom, so the script leaves and comes back before it expects
  // the fan to turn. Leaving again must end its loop.
  scene.Flags().Set("PowerOn", true);
  scene.Play(R"(
    click sc06_scr_bg_bedroom 0
    click sc05_scr_bg_drawing_room 1
    click sc06_scr_hydraulic 0
    close
    expect loop QvSFX_s4_sc6_fan_loop and data sc06_scr_fan CycleImages
    click sc06_scr_bg_bedroom 0)");
  EXPECT_THAT(scene.Events(), Contains(HasSubstr("power 1")));
  EXPECT_THAT(scene.Loops(), IsEmpty());
}

TEST(Bed, FollowsTheSwitchesBackAndForth) {
  Scene scene = Scene::Walkthrough(4, "switch bed on");
  // With the lift already up, the bed stops at cell 8; lowering the lift lets it engage. In the
  // last part the bed is switched off at cell 19 and stands at 24 one tick later, so the new move
  // cuts the old one short. The switches end as in a solved position, yet the trapdoor must stay
  // shut.
  scene.Play(R"(
    # The bed cannot be engaged while the lift is up without it.
    switch lift up
    switch bed on
    wait
    expect state sc06_scr_bed 8 and cell sc06_scr_bed 8 and not polygon sc06_scr_bed 1
    switch lift down
    wait 2
    expect state sc06_scr_bed 14 and cell sc06_scr_bed 9

    switch bed off
    wait
    expect state sc06_scr_bed 0 and cell sc06_scr_bed 0

    # A move does not wait for the one before.
    switch bed on
    switch lift up
    wait until cell sc06_scr_bed 19
    switch bed off
    wait 1
    expect state sc06_scr_bed 29 and cell sc06_scr_bed 24
    switch bed on
    switch lift down
    wait
    expect cell sc06_scr_bed 14 and not flag TrapDoorOpen)");
}

TEST(Bed, PlaysTheWholeSolutionAfterASkip) {
  Scene scene = Scene::Walkthrough(4, "switch bed on");
  scene.Play("switch lift up \n wait");
  // Drops the sounds of the moves made by hand, so the list below shows that the skip plays both
  // bed moves and both lift moves from the beginning.
  scene.ClearEvents();
  scene.Play("skip \n wait \n expect cell sc06_scr_bed 39 and exit S04_SC6_GOTO_STAIRCASE");
  EXPECT_THAT(scene.Samples(), ElementsAre("QvSFX_s4_sc6_bed_moves", "QvSFX_s4_sc6_lift_moves",
                                           "QvSFX_s4_sc6_bed_moves", "QvSFX_s4_sc6_lift_moves", "QvSFX_gen_GoodJob"));
  EXPECT_THAT(scene.PolygonsOn("sc06_scr_hydraulic"), IsEmpty());
  EXPECT_THAT(scene.PolygonsOn("sc06_scr_bg_bedroom"), ElementsAre(0, 2, 3, 4, 6, 7, 8, 9));
  EXPECT_EQ(scene.Cursor("sc06_scr_bed", 0), "CURSOR_DOWN");
}

TEST(Bed, IgnoresASkipThatComesAfterTheTrapdoorHasOpened) {
  Scene scene = Scene::Walkthrough(4, "switch lift down");
  scene.Play("switch lift down \n wait until flag TrapDoorOpen");
  // From here on a sound could come only from the late skip, and there must be none.
  scene.ClearEvents();
  scene.Play("skip \n wait");
  EXPECT_THAT(scene.Samples(), IsEmpty());
}

}  // namespace
}  // namespace qv
