/*
 * Brews elements in the cauldron and collects the resulting crystals from the stand. Water and a
 * powder go into the cauldron in either order, a plain quartz goes onto the stand, and once
 * ApparatusReady is set a click on the scroll turns the brew into a crystal that the stand hands
 * out. The tests follow this path through the cells and flags of both objects, then disturb it
 * with wrong or repeated ingredients, a brew begun before the last crystal is taken, and a full
 * bar.
 */
#include <string>
#include <string_view>

#include "tests/support/scene.h"

namespace qv {
namespace {

// The mug, six quartzes, the powders and six element scrolls are in the bar.
constexpr std::string_view kSupplied = "A quartz on the stand, water and powder";

// The mug has to be filled first, because the cauldron refuses an empty one.
void AddWater(Scene& pScene) {
  pScene.Play("use sc06_inv_mug on sc06_scr_water_supply\nuse sc06_inv_mug on sc06_scr_cauldron");
}

TEST(Cauldron, BrewsEachElementInEitherOrder) {
  for (int element = 1; element <= 4; ++element) {
    for (const bool waterFirst : {false, true}) {
      SCOPED_TRACE(testing::Message() << "element " << element << (waterFirst ? " into water" : " before water"));
      Scene scene = Scene::Walkthrough(5, kSupplied);
      LevelObject& cauldron = scene.Object("sc06_scr_cauldron");
      // KeyObject1 to 4 stand for a powder put into water, 5 to 8 for one put in dry. Element 3 is
      // therefore KeyObject3 or KeyObject7, and its crystal is SpawnObject3 of the stand in both
      // cases.
      cauldron.data.Set(Numbered("KeyObject", waterFirst ? element : element + 4), "sc04_inv_wench");
      scene.Object("sc06_scr_stand").data.Set(Numbered("SpawnObject", element), "sc02_inv_gallery_key");
      scene.Give("sc04_inv_wench");

      // Runs through both ingredients, beginning with the water if waterFirst is set and with the
      // powder if not.
      for (const bool water : {waterFirst, !waterFirst}) {
        if (water) {
          AddWater(scene);
        } else {
          scene.Use("sc04_inv_wench", "sc06_scr_cauldron");
        }
        scene.Wait();
        if (water == waterFirst) {
          // Water alone shows cell 1, a dry powder cells 6 to 9. For element 3 that is 8, and once
          // both are in it becomes 4 in either order.
          EXPECT_EQ(cauldron.cell, water ? 1 : 5 + element);
        }
      }
      EXPECT_EQ(cauldron.cell, 1 + element);

      // A finished brew alone is not enough; the apparatus becomes ready only when the quartz is
      // on the stand as well.
      scene.Play(R"(
        expect not flag ApparatusReady
        use sc06_inv_plain_quartz on sc06_scr_stand
        wait until flag ApparatusReady
        click sc04_inv_scroll_element
        wait until polygon sc06_scr_stand 0)");
      EXPECT_EQ(scene.Object("sc06_scr_stand").cell, 1 + element);
      scene.Play("click sc06_scr_stand\nexpect bar sc02_inv_gallery_key and cell sc06_scr_cauldron 0");
    }
  }
}

TEST(Cauldron, RefusesAnEmptyMugAndASecondOfEitherIngredient) {
  Scene scene = Scene::Walkthrough(5, kSupplied);
  scene.Play(R"(
    click sc06_scr_cauldron
    expect info QV_S05_SC6_CAULDRON1
    use sc06_inv_mug on sc06_scr_cauldron
    expect info QV_S05_SC6_CAULDRON3 and sample QvSFX_gen_DoesNotWork and held sc06_inv_mug)");
  AddWater(scene);
  scene.Wait();
  // The second filling is refused. It must stay in the mug, which leaves the hand all the same.
  AddWater(scene);
  scene.Play(R"(
    expect info QV_S05_SC6_CAULDRON4 and not held and data sc06_inv_mug MugFilled
    use sc06_inv_earth_powder on sc06_scr_cauldron
    wait
    use sc06_inv_water_powder on sc06_scr_cauldron
    expect info QV_S05_SC6_CAULDRON2 and not held
    wait
    expect data sc06_inv_water_powder StackCount 3 and cell sc06_scr_cauldron 4)");

  scene.ClearEvents();
  // The stand turns a wrong object down without a word, the cauldron with a text.
  EXPECT_FALSE(scene.Use("sc04_inv_quill", "sc06_scr_stand"));
  EXPECT_THAT(scene.Infos(), IsEmpty());
  EXPECT_FALSE(scene.Use("sc04_inv_quill", "sc06_scr_cauldron"));
  EXPECT_THAT(scene.Infos(), ElementsAre("QV_GEN_INFO_WONT_WORK1"));
}

TEST(Cauldron, HandsAQuartzOnToTheStand) {
  Scene scene = Scene::Walkthrough(5, kSupplied);
  // A quartz used on the cauldron ends up on the stand. The second is sent back, so five of the
  // six remain.
  scene.Play(R"(
    click sc06_scr_stand
    expect info QV_S05_SC6_STAND1
    use sc06_inv_plain_quartz on sc06_scr_cauldron
    wait
    expect flag QuartzPlaced and not hint QV_S05_SC6_HINT1
    use sc06_inv_plain_quartz on sc06_scr_cauldron
    expect info QV_GEN_INFO_WONT_WORK1 and not held
    wait
    expect data sc06_inv_plain_quartz StackCount 5)");
}

TEST(Cauldron, IsNotReadyWhileTheLastElementIsStillOnItsWay) {
  Scene scene = Scene::Walkthrough(5, "wait until polygon sc06_scr_stand 0");
  scene.Play("wait until state sc06_scr_cauldron 7\nwait until polygon sc06_scr_cauldron 0");
  scene.Play("use sc06_inv_water_powder on sc06_scr_cauldron\nwait until polygon sc06_scr_cauldron 0");
  // The water completes the next brew while the earth crystal of the last one is still on the
  // stand. QuartzPlaced is still set then, so that flag alone must not let the scroll work.
  AddWater(scene);
  scene.Play(R"(
    wait until state sc06_scr_cauldron 4
    wait 1
    expect flag QuartzPlaced
    click sc04_inv_scroll_element
    expect info QV_S05_SCROLL_NOT_YET
    wait
    click sc06_scr_stand
    wait
    expect bar sc06_inv_earth_quartz
    use sc06_inv_plain_quartz on sc06_scr_stand
    wait until flag ApparatusReady
    click sc04_inv_scroll_element
    wait
    click sc06_scr_stand
    expect bar sc06_inv_water_quartz)");
}

TEST(Cauldron, GetsItsHintOnceFromWhicheverOfPowderAndQuartzComesSecond) {
  struct Case {
    std::string_view powder;
    bool powderFirst;
    // The end of the logged hint: a second object and its polygon, or '' and -1 for none. Only
    // earth powder that comes after the quartz names the cauldron here.
    std::string_view secondTarget;
  };
  for (const auto& [powder, powderFirst, secondTarget] : {
           Case{"sc06_inv_earth_powder", true, "'' -1"},
           Case{"sc06_inv_earth_powder", false, "'sc06_scr_cauldron' 0"},
           Case{"sc06_inv_fire_powder", false, "'' -1"},
       }) {
    Scene scene = Scene::Walkthrough(5, kSupplied);
    scene.Give(powder);
    for (const bool isPowder : {powderFirst, !powderFirst}) {
      // Checked ahead of each ingredient, so neither the powder nor the quartz may bring the hint
      // on its own.
      EXPECT_THAT(scene.Hints(), Not(Contains("QV_S05_SC6_HINT2")));
      scene.Use(isPowder ? powder : "sc06_inv_plain_quartz", "sc06_scr_cauldron");
      scene.Wait();
    }
    AddWater(scene);
    scene.Play("wait\nclick sc04_inv_scroll_element\nwait\nclick sc06_scr_stand\nwait");
    scene.PlayTo("The second earth crystal");

    // Events keeps the whole history while Hints lists what is open now. The hint must have come
    // exactly once and be gone after the second crystal.
    EXPECT_THAT(scene.Events(), Contains(StartsWith("hint QV_S05_SC6_HINT2")).Times(1));
    EXPECT_THAT(scene.Events(),
                Contains("hint QV_S05_SC6_HINT2 (level 6, 'sc06_scr_cauldron' 0, " + std::string(secondTarget) + ")"));
    EXPECT_THAT(scene.Hints(), Not(Contains("QV_S05_SC6_HINT2")));
  }
}

TEST(QuartzStand, KeepsItsCrystalWhileTheBarIsFull) {
  Scene scene = Scene::Walkthrough(5, "click sc06_scr_stand");
  scene.SetSlots(1);
  scene.Play("click sc06_scr_stand\nwait\nexpect info QV_GEN_INFO_NO_SPAWN_SLOTS and hint QV_S05_SC4_HINT3");
  EXPECT_EQ(scene.Cursor("sc06_scr_stand"), "CURSOR_GRAB");

  scene.SetSlots(20);
  // The first click hands the crystal over and the second finds the stand empty, so there is one
  // spawn and a different text.
  scene.Play("click sc06_scr_stand\nclick sc06_scr_stand\nexpect info QV_S05_SC6_STAND2");
  EXPECT_THAT(scene.Spawns(), ElementsAre("sc06_inv_earth_quartz"));
}

}  // namespace
}  // namespace qv
