/*
 * Follows a mug that is filled at a water container and emptied into a vat, in a small store
 * written out as text below. Filling and pouring show in the cells of mug, water and vat, while
 * the mug's use count and the vat's capacity decide when the exchange ends.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

constexpr std::string_view kStore = R"(
  [[object]]
  name = "water"
  behaviour = "s01_sc06_water_container"
  data = { KeyObject = "mug", KeyUsedSfxId = "splash", "InfoStr1..2" = "WATER%d", "InfoTime1..2" = 50 }
  [[object]]
  name = "vat"
  behaviour = "s01_sc06_acid_vat"
  data = { WaterContainer = "mug", MaxCell = 2, SpawnObject = "tool", "InfoStr1..4" = "VAT%d", "InfoTime1..4" = 50 }

  [[spawn]]
  name = "mug"
  behaviour = "s01_sc06_mug"
  type = "Key"
  data = { WaterContainer = "water", MaxKeyUses = 2 }
  [[spawn]]
  name = "tool"
  behaviour = "gen_key"
  type = "Key"
)";

// One full round; the closing wait lets the pour finish before the next begins.
constexpr std::string_view kFillAndPour = "use mug on water\nuse mug on vat\nwait";

// MaxKeyUses is 2, so the first pour leaves the mug in hand at cell 0 and the second takes it
// away. VAT4 appears only after that second pour has finished.
TEST(AcidVat, GivesItsObjectAfterThePourThatWearsTheMugOut) {
  Scene scene(kStore);
  scene.Give("mug");
  scene.Play(R"(
    click vat
    expect info VAT1
    use mug on water
    expect sample splash and cell mug 1 and cell water 1 and hint QV_S01_SC6_HINT00 and data water KeyObjectHintShown
    use mug on vat
    expect held mug and cell mug 0 and not polygon vat 0 and not hint QV_S01_SC6_HINT00
    wait
    expect not info VAT4 and not data vat HintAlreadyShown
    use mug on water
    use mug on vat
    expect not held and bar empty and cell mug 1 and sample QvSFX_s1_sc6_Pour_Liquid
    wait
    expect info VAT4 and not object mug)");

  // With no slot free the vat stays at state 4, so the same click succeeds once there is one.
  scene.SetSlots(0);
  scene.Play("click vat\nexpect info QV_GEN_INFO_NO_SPAWN_SLOTS and state vat 4");
  scene.SetSlots(1);
  scene.Play("click vat\nwait\nexpect bar tool and state vat 14 and cell vat 3 and not polygon vat 0");
}

TEST(AcidVat, SendsAnEmptyMugBackWhileTheWaterLeavesAFullOneHeld) {
  Scene scene(kStore);
  scene.Give("mug");
  scene.Play(R"(
    use mug on vat
    expect info VAT3 and not held and state vat 0
    wait
    use mug on water
    use mug on water
    expect info WATER2 and held mug and cell mug 1 and cell water 1 and data mug NumKeyUses 0)");
}

TEST(AcidVat, RefusesAPourOnceItIsFull) {
  Scene scene(kStore);
  scene.Give("mug");
  // Five uses let the mug outlast the vat: MaxCell is 2, so the third pour is refused and the mug
  // stays filled.
  scene.Object("mug").data.Set("MaxKeyUses", 5);
  for (int pour = 0; pour < 3; ++pour) scene.Play(kFillAndPour);
  scene.Play("expect info VAT3 and data mug MugFilled\nclick vat\nexpect bar tool");
}

}  // namespace
}  // namespace qv
