/*
 * Checks how solutions are collected, heated in the solar cooker and poured over a glass to make a
 * mirror. Mugs stand in for the collecting: a helper creates one with a given solution, offers it
 * to the cooker or the maker and reports whether it was turned down. Solutions are plain numbers,
 * where 1 and 2 are unheated and 3 and 4 heated. The flags for a repaired or placed cooker are set
 * by hand where a test needs only their effect.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

constexpr std::string_view kCooker = "sc00_solar_cooker";
constexpr std::string_view kMaker = "sc07_scr_glass_maker";

// Clicks with a new mug of that solution. Unless it has been used up, the mug is then taken out of play.
// Says whether it was still on the pointer.
bool OfferMug(Scene& pScene, int pSolution, std::string_view pTarget) {
  // Must come before the mug is given: a new mug takes its solution from this flag and sets it
  // back to 0, so the flag serves for one mug.
  pScene.Flags().Set("SpawnMugWith", pSolution);
  pScene.Give("sc07_inv_mug");
  pScene.Use("sc07_inv_mug", pTarget);
  // Read before the mug is ended below, so that the result tells what the target did with it.
  const bool held = !pScene.Held().empty();
  pScene.Call("sc07_inv_mug", [](LevelObject& pMug) { pMug.done = true; });
  pScene.Wait();
  return held;
}

TEST(SolarCooker, HeatsOnlyOnceItHasBeenRepairedInPlace) {
  Scene scene = Scene::Walkthrough(4, "");
  scene.GoTo(0);
  scene.Give("sc09_inv_solar_cooker");
  scene.Give("sc02_inv_cooker_part");
  // Set from the start, yet the hint must still be absent when the unrepaired cooker is placed and
  // appear once the part has been fitted.
  scene.Flags().Set("SolPicked", true);
  scene.Play(R"(
    use sc02_inv_cooker_part on sc00_solar_cooker
    expect info QV_GEN_INFO_WONT_WORK1
    let go
    use sc09_inv_solar_cooker on sc00_solar_cooker
    wait
    expect not hint QV_S04_SC0_HINT2)");
  OfferMug(scene, 2, kCooker);
  EXPECT_EQ(scene.Object(kCooker).cell, 4);
  // Now both solutions are in, but after 400 ticks the cooker still stands at cell 6 with a text
  // instead of heating. Fitting the part moves it to cell 7, and a click then starts the heating,
  // which turns the two polygon values into 3 and 4.
  OfferMug(scene, 1, kCooker);
  scene.Play(R"(
    wait 400
    expect cell sc00_solar_cooker 6 and state sc00_solar_cooker 4 and info QV_S04_SC0_COOKER4
    use sc02_inv_cooker_part on sc00_solar_cooker
    wait
    expect cell sc00_solar_cooker 7 and hint QV_S04_SC0_HINT2
    click sc00_solar_cooker 1
    expect info QV_S04_SC0_COOKER2
    wait until info QV_S04_SC0_COOKER3
    expect data sc00_solar_cooker PolygonValue0 3 and data sc00_solar_cooker PolygonValue1 4
    expect state sc00_solar_cooker_show 1)");
  // The show was in state 1 before the load and must be in state 3 after it.
  scene.Reload();
  scene.Play("expect state sc00_solar_cooker_show 3");
}

TEST(SolarCooker, SaysWhyItDoesNotWantAMug) {
  Scene scene = Scene::Walkthrough(4, "");
  scene.GoTo(0);
  // Offers one mug and compares both the text and the fate of the mug, which is expected to leave
  // the pointer unless pStaysHeld is set. The text also labels a failure, since many calls share
  // this check.
  const auto expectAnswer = [&](int pSolution, std::string_view pText, bool pStaysHeld = false) {
    EXPECT_EQ(OfferMug(scene, pSolution, kCooker), pStaysHeld) << pText;
    EXPECT_EQ(scene.LastInfo(), pText);
  };
  expectAnswer(0, "QV_GEN_INFO_WONT_WORK1");
  expectAnswer(1, "QV_GEN_INFO_NICE_TRY1");
  // The same mug gets a more helpful text once hints are on.
  scene.Profile().Set("ShowHints", true);
  expectAnswer(1, "QV_S04_SC0_COOKER9");

  // From here on a repaired cooker stands in place. The flag is set before the cooker is given and
  // placed.
  scene.Flags().Set("SolarCookerRepaired", true);
  scene.Give("sc09_inv_solar_cooker");
  scene.Play("use sc09_inv_solar_cooker on sc00_solar_cooker \n wait");
  expectAnswer(0, "QV_S04_SC0_COOKER1", true);
  expectAnswer(4, "QV_S04_SC0_COOKER8");
  // Pours solution 1 in, so that the next mug of it is a repeat. The same is done for solution 2
  // below.
  OfferMug(scene, 1, kCooker);
  expectAnswer(1, "QV_S04_SC0_COOKER6");
  OfferMug(scene, 2, kCooker);
  expectAnswer(2, "QV_S04_SC0_COOKER5");
}

TEST(SolutionTub, ReplacesAHeatedSolutionAndPointsToACookerThatStandsReady) {
  Scene scene = Scene::Walkthrough(4, "");
  scene.GoTo(7);
  scene.Flags().Set("RepairedCookerPlaced", true);
  // The mug starts with 3 at cell 1. Dipping it into the second tub must leave it on the pointer
  // with 2 at cell 2.
  scene.Flags().Set("SpawnMugWith", 3);
  scene.Give("sc07_inv_mug");
  scene.Play(R"(
    expect cell sc07_inv_mug 1 and flag SpawnMugWith 0
    use sc07_inv_mug on sc07_scr_sol2
    expect held sc07_inv_mug and cell sc07_inv_mug 2 and data sc07_inv_mug SolutionContained 2
    expect hint QV_S04_SC0_HINT2)");
}

TEST(SolutionTub, OffersItsSolutionToTheHandAndDescribesItself) {
  Scene scene = Scene::Walkthrough(4, "");
  scene.GoTo(7);
  for (const auto& [tub, text] :
       {std::pair{"sc07_scr_sol1", "QV_S04_SC7_TUB1"}, {"sc07_scr_sol2", "QV_S04_SC7_TUB2"}}) {
    SCOPED_TRACE(tub);
    EXPECT_EQ(scene.Cursor(tub, 0), "CURSOR_POINTER");
    // The cursors of the two polygons differ, but a click with an empty hand gets the same text
    // from both and is not taken.
    EXPECT_EQ(scene.Cursor(tub, 1), "CURSOR_GRAB");
    for (const int polygon : {0, 1}) {
      EXPECT_FALSE(scene.Click(tub, polygon));
      EXPECT_EQ(scene.LastInfo(), text);
    }
  }
}

// The first wait lets the glass reach the bar before it is used, the second lets the maker settle.
void PlaceGlass(Scene& pScene) {
  pScene.Play("click sc07_scr_glasses \n wait \n use sc07_inv_glass on sc07_scr_glass_maker \n wait");
}

TEST(MirrorMaker, RuinsTheGlassUnlessBothSolutionsAreHeated) {
  Scene scene = Scene::Walkthrough(4, "");
  scene.GoTo(7);
  // Runs in one scene, so each round also shows that the maker can be used again. The first three
  // pairs contain at least one unheated solution and break the glass; 4 and 3 give the mirror. An
  // empty bar at the start of a round proves that the round before left nothing behind.
  for (const auto& [first, second] : {std::pair{1, 2}, {4, 1}, {3, 2}, {4, 3}}) {
    EXPECT_THAT(scene.Bar(), IsEmpty());
    PlaceGlass(scene);
    OfferMug(scene, first, kMaker);
    OfferMug(scene, second, kMaker);
    scene.Play("wait until state sc07_scr_glass_maker 8 \n click sc07_scr_glass_maker \n wait");
  }
  EXPECT_THAT(scene.Samples(), Contains("QvSFX_s4_sc7_glass_breaks").Times(3));
  EXPECT_THAT(scene.Bar(), ElementsAre("sc07_inv_mirror"));
}

TEST(MirrorMaker, TakesOneGlassAndEachSolutionOnce) {
  Scene scene = Scene::Walkthrough(4, "", {.casual = true});
  scene.GoTo(7);
  // Without a glass in the maker the mug is turned down and stays on the pointer.
  EXPECT_TRUE(OfferMug(scene, 3, kMaker));
  PlaceGlass(scene);
  PlaceGlass(scene);
  EXPECT_TRUE(OfferMug(scene, 0, kMaker));
  EXPECT_FALSE(OfferMug(scene, 1, kMaker));
  // Refused although 3 has not been poured yet: it is the heated form of 1, which is already in.
  // MirrorWeight therefore stays at 1.
  EXPECT_TRUE(OfferMug(scene, 3, kMaker));
  EXPECT_THAT(scene.Infos(),
              ElementsAre("QV_GEN_INFO_NICE_TRY1", "QV_S04_SC7_MAKER1", "QV_S04_SC7_MAKER2", "QV_S04_SC7_MAKER3"));
  scene.Play("expect bar sc07_inv_glass and cell sc07_scr_glass_maker 3 and data sc07_scr_glass_maker MirrorWeight 1");
}

}  // namespace
}  // namespace qv
