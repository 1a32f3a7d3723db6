/*
 * Plays a solar cooker and its separate cover on a small lawn declared in the test itself. Scene
 * flags carry the state between the objects, so the helpers set a flag first and then hand over
 * the item that depends on it. Solutions go in at polygon 2 of the place, the cover's polygon 0
 * starts the heating, its polygon 1 ends it, and the place's polygons 0 and 1 give the two mugs
 * back.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

// The stage places the timed cooker, so this design has a lawn of its own.
constexpr std::string_view kLawn = R"(
[[object]]
name = "place"
behaviour = "s04_sc00_solar_cooker[back]"
polygons = 4
on = [3]
aliases = ["SolarCookerRepaired", "SolarCoverPlaced", "CoverOpen", "CookerHeated", "ContentsInside", "SpawnMugWith"]
data = {KeyObject1 = "cooker", KeyObject2 = "part", KeyObject3 = "mug", SpawnObject1 = "mug"}

[[object]]
name = "cover"
behaviour = "s04_sc00_cooker_cover"
polygons = 2
on = []
aliases = ["SolarCoverPlaced", "CoverOpen", "CookerHeated", "ContentsInside"]
data = {NumCyclingCells = 5, FrameDelay = 4}

[[spawn]]
name = "cooker"
behaviour = "gen_key"
type = "Key"

[[spawn]]
name = "part"
like = "cooker"

[[spawn]]
name = "mug"
behaviour = "s04_sc07_inv_mug"
type = "Key"
aliases = ["SpawnMugWith"]
)";

// The flag has to be up before the cooker is used. Without it the cooker stands in state 2 and
// still wants its part, as TakesItsCoverPartOnlyOnceItStands shows.
void PlaceCompletedCooker(Scene& pScene) {
  pScene.Flags().Set("SolarCookerRepaired", true);
  pScene.Give("cooker");
  pScene.Use("cooker", "place", 3);
  pScene.Wait();
}

// The use returns false for an accepted and a refused mug alike, so callers must tell them apart
// by the held item, the bar or the cell.
void OfferMug(Scene& pScene, int pSolution) {
  pScene.Flags().Set("SpawnMugWith", pSolution);
  pScene.Give("mug");
  EXPECT_FALSE(pScene.Use("mug", "place", 2));
  pScene.Wait();
}

TEST(CoveredCooker, HeatsBothSolutionsUnderItsCoverAndGivesThemBack) {
  Scene scene(kLawn);
  PlaceCompletedCooker(scene);
  EXPECT_THAT(scene.PolygonsOn("place"), ElementsAre(2));
  OfferMug(scene, 1);
  // The cell starts at 1 and rises by 1 for the first pot and by 2 for the second: solution 1
  // gives 2, both give 4, and the second alone gives 3.
  scene.Play("expect cell place 2");
  OfferMug(scene, 2);
  scene.Play("expect cell place 4 and bar empty");
  EXPECT_THAT(scene.PolygonsOn("place"), ElementsAre(0, 1));

  scene.Play("click cover 0 \n wait until state cover 4");
  EXPECT_THAT(scene.PolygonsOn("place"), IsEmpty());
  EXPECT_FALSE(scene.Click("cover", 1));
  scene.Reload();
  // Heating outlasts the reload and ends between ticks 95 and 102 after it. It adds 2 to each
  // solution, so 1 becomes 3 and 2 becomes 4.
  scene.Play(R"(
    wait 95
    expect state cover 4 and data place PolygonValue0 1
    wait 7
    expect state cover 6 and data place PolygonValue0 3 and data place PolygonValue1 4
    click cover 1
    wait)");
  EXPECT_THAT(scene.PolygonsOn("place"), ElementsAre(0, 1));

  // With no slot free the click must leave cell and value as they were, or the solution would be
  // lost.
  scene.SetSlots(0);
  scene.Play("click place 0 \n expect cell place 4 and data place PolygonValue0 3");
  scene.SetSlots(2);
  scene.Play(R"(
    click place 0
    expect cell place 3 and polygon place 2 and data mug@1 SolutionContained 3
    click place 1
    expect cell place 1 and state place 3 and data mug@2 SolutionContained 4)");
}

TEST(CoveredCooker, TakesItsCoverPartOnlyOnceItStands) {
  Scene scene(kLawn);
  scene.Give("part");
  scene.Give("cooker");
  scene.Play(R"(
    use part on place 3
    expect held part and info QV_GEN_INFO_WONT_WORK1
    let go
    use cooker on place 3
    wait
    expect state place 2 and state cover 0)");
  EXPECT_EQ(scene.Cursor("place", 2), "CURSOR_GRAB");
  scene.Play(R"(
    use part on place 3
    wait
    expect bar empty and state place 4 and not polygon place 3 and state cover 2 and polygon cover 0)");
}

TEST(CoveredCooker, RefusesASolutionWhosePotIsFull) {
  // Solution 3 is solution 1 after heating, so both need the same pot.
  for (const int second : {1, 3}) {
    Scene scene(kLawn);
    PlaceCompletedCooker(scene);
    OfferMug(scene, 1);
    OfferMug(scene, second);
    scene.Play("expect held mug and info QV_GEN_INFO_WONT_WORK1 and cell place 2 and data place PolygonValue0 1");
  }
}

TEST(CoveredCooker, TakesAHeatedSolutionBackAndDoesNotHeatItAgain) {
  Scene scene(kLawn);
  PlaceCompletedCooker(scene);
  // Solution 4 goes to the second pot although the first is empty.
  OfferMug(scene, 4);
  scene.Play(R"(
    expect bar empty and cell place 3 and data place PolygonValue1 4
    click cover 0
    wait until polygon cover 1
    expect state cover 6)");
}

}  // namespace
}  // namespace qv
