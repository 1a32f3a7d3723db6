/*
 * Steps a probe object one tick at a time and compares the cells it shows with strings of digits,
 * in which a dot means that CycleImages has become false. One helper builds the scene from a few
 * data keys, and the other reads it after each wait. The cases cover direction and repetition,
 * draw modes, writes of CycleImages under different tick counters, and a reload in mid-run.
 */
#include "tests/support/props.h"

namespace qv {
namespace {

Scene Wheel(std::string_view pData, std::string_view pDraw = "DrawCyclingCells") {
  return Scene(fmt::format(R"([[object]]
                              name = "wheel"
                              behaviour = "probe"
                              draw = "{}"
                              data = {{NumCyclingCells = 3, CycleImages = true, {}}})",
                           pDraw, pData),
               WithProps());
}

// The cell after each tick, with a dot once the cycle has stopped.
std::string Cells(Scene& pScene, int pTicks) {
  std::string cells;
  for (int tick = 0; tick < pTicks; ++tick) {
    pScene.Wait(1);
    const LevelObject& wheel = pScene.Object("wheel");
    cells += fmt::format("{}{}", wheel.cell, wheel.data.Bool("CycleImages") ? "" : ".");
  }
  return cells;
}

TEST(CellCycle, ShowsEveryCellOfEachKindOfRun) {
  const struct {
    std::string_view data, cells;
    bool ends;
  } kCases[] = {
      {"FrameDelay = 2, OneCycle = true", "001122.2.", true},
      {"FrameDelay = 1, OneCycle = true, ReverseCycle = true", "210.0.0.0.0.", true},
      {"FrameDelay = 1", "0120120", false},
      {"FrameDelay = 0", "0120120", false},
      {"FrameDelay = 1, AutoReverse = true", "0121012", false},
      {"FrameDelay = 1, AutoReverse = true, OneCycle = true", "01210.0.0.", true},
  };
  for (const auto& [data, cells, ends] : kCases) {
    Scene scene = Wheel(data);
    EXPECT_EQ(Cells(scene, 7), cells) << data;
    EXPECT_EQ(scene.Object("wheel").data.Bool("CycleFlag"), ends) << data;
  }
}

TEST(CellCycle, RunsInTwoDrawModesOnly) {
  Scene separate = Wheel("FrameDelay = 1", "DrawSeparateImages");
  EXPECT_EQ(Cells(separate, 3), "012");
  Scene fading = Wheel("FrameDelay = 1", "DrawFrontFadeMulti");
  EXPECT_EQ(Cells(fading, 3), "000");
}

TEST(CellCycle, StartsAtTheTickCounterOnEveryWriteAndOnlyThen) {
  Scene scene = Wheel("FrameDelay = 2, OneCycle = true");
  LevelObject& wheel = scene.Object("wheel");
  // Two ticks into cells of two ticks each lies cell 1, so the run leaves out cell 0.
  wheel.tickCounter = 2;
  EXPECT_EQ(Cells(scene, 2), "11");

  // Without a write the counter is not read again, and the run goes on to cell 2.
  wheel.tickCounter = 0;
  EXPECT_EQ(Cells(scene, 1), "2");

  wheel.tickCounter = 0;
  wheel.data.Set("CycleImages", true);
  EXPECT_EQ(Cells(scene, 6), "001122.");

  wheel.data.Set("CycleImages", true);  // with the counter just beyond one pass
  EXPECT_EQ(Cells(scene, 3), "001");
  EXPECT_TRUE(wheel.data.Bool("CycleFlag"));
}

TEST(CellCycle, GoesOnAfterALoad) {
  Scene scene = Wheel("FrameDelay = 2, OneCycle = true");
  scene.Wait(3);
  // Three ticks have shown 0, 0 and 1. A run taken up from the counter would show 0 again, not the
  // 1 still owed.
  scene.Object("wheel").tickCounter = 0;
  scene.Reload();
  EXPECT_EQ(Cells(scene, 3), "122.");
}

}  // namespace
}  // namespace qv
