// The images and cells that objects show and draw.

#include <functional>

#include "host/reporters.h"
#include "tests/support/props.h"

namespace qv {
namespace {

// A whole stage: the door's own image of three cells and its close-up "hall", a strip of two cells, and an image that
// is missing.
constexpr std::string_view kGallery = R"(
object = [{name = "door", behaviour = "probe", cells = 3, big_image = "hall"}]
[images]
strip = {cells = 2}
gone = false)";

Scene Gallery() { return Scene(kGallery, WithProps({.whole = true})); }

TEST(Images, AreThoseThatTheStageNamesOrDeclaresAndTheCommonOnes) {
  Scene scene = Gallery();
  const GameContext& game = scene.Game();
  EXPECT_EQ(game.FindImage("door")->cellCount, 3);
  EXPECT_EQ(game.FindImage("hall")->cellCount, 3);
  EXPECT_EQ(game.FindImage("strip")->cellCount, 2);
  EXPECT_TRUE(game.FindImage("QV_IMG_CMN_ZOOM_BOX"));
  for (const char* lacking : {"dor", "door_big", "gone", ""}) EXPECT_FALSE(game.FindImage(lacking)) << lacking;
}

TEST(Images, AnObjectMustShowAnImageAndACellOfTheStageAndIsBlamedOnceForEach) {
  const struct {
    std::function<void(LevelObject&)> change;
    std::string_view fault;
  } kCases[] = {
      {[](LevelObject& pObj) { pObj.cell = 3; }, "it shows cell 3 of door, which has 3"},
      {[](LevelObject& pObj) { pObj.cell = -1; }, "it shows cell -1 of door, which has 3"},
      {[](LevelObject& pObj) { pObj.smallImage = "dor"; }, "its image \"dor\" is not one of the stage's"},
      {[](LevelObject& pObj) { pObj.bigImage = "gone"; }, "its close-up image \"gone\" is not one of the stage's"},
      {[](LevelObject& pObj) { pObj.closeButton.image = "dor"; },
       "its close button's image \"dor\" is not one of the stage's"},
      {[](LevelObject& pObj) {
         pObj.cell = 2;
         pObj.bigImage = "strip";
         pObj.image = kCloseUpImage;
       },
       "it shows cell 2 of strip, which has 2"},
      {[](LevelObject& pObj) {
         pObj.drawMode = DrawMode::kCyclingCells;
         pObj.data.Set("NumCyclingCells", 4);
         pObj.data.Set("CycleImages", true);
       },
       "it cycles through 4 cells of door, which has 3"},
  };
  for (const auto& [change, fault] : kCases) {
    Scene scene = Gallery();
    scene.Call("door", change);
    scene.Wait(20);
    EXPECT_THAT(scene.TakeFailures(), ElementsAre(fmt::format("door (probe): {}", fault)));
  }

  Scene scene = Gallery();
  scene.Call("door", [](LevelObject& pObj) {
    pObj.cell = 2;
    pObj.smallImage = "strip";
    pObj.cell = 1;
    pObj.closeButton.image = "QV_IMG_CMN_ZOOM_BOX_CLOSE";
  });
  EXPECT_THAT(scene.TakeFailures(), IsEmpty());
}

TEST(Images, ChangesOfAnObjectAreToldAndACycleByItsRuns) {
  Scene scene = Gallery();
  scene.Call("door", [](LevelObject& pObj) {
    pObj.cell = 1;
    pObj.image = kCloseUpImage;
    pObj.bigImage = "strip";
  });
  scene.Call("door", [](LevelObject& pObj) {
    pObj.image = kSmallImage;
    pObj.drawMode = DrawMode::kCyclingCells;
    pObj.data.Set("NumCyclingCells", 3);
    pObj.data.Set("FrameDelay", 2);
    pObj.data.Set("OneCycle", true);
    pObj.data.Set("CycleImages", true);
  });
  scene.Wait(10);
  scene.Call("door", [](LevelObject& pObj) { pObj.data.Set("CycleImages", true); });
  scene.Wait(1);
  scene.Call("door", [](LevelObject& pObj) { pObj.data.Set("CycleImages", false); });

  // The first run rests on its last cell. The second starts from the first, as the tick counter lies beyond a pass.
  EXPECT_THAT(scene.Looks(),
              ElementsAre("image door big strip", "image door close-up", "cell door 1", "image door normal",
                          "cycle door (3 cells, 2 ticks each, once)", "cycle door ends", "cell door 2",
                          "cycle door (3 cells, 2 ticks each, once)", "cycle door ends", "cell door 0"));
  EXPECT_THAT(scene.TakeFailures(), IsEmpty());
}

class Sink final : public host::EventSink {
  void Receive(const host::Event&) override {}
};

TEST(Images, MustBeDrawnWithinTheirCellsAndBeTheStagesAndAreBlamedOnceForEachFault) {
  Scene scene = Gallery();
  Sink sink;
  host::ReportingCanvas canvas(sink);
  canvas.stage = &scene.Stage().Data();
  const CellImage door = *scene.Game().FindImage("door");
  canvas.DrawCell(door, 2, {});
  canvas.DrawImage(door, {10, 10, 54, 54}, {}, std::nullopt);

  const auto drawBeyond = [&] { canvas.DrawCell(door, 3, {}); };
  EXPECT_THAT(drawBeyond, testing::ThrowsMessage<FailedInvariant>(
                              "it draws 64 by 64 from 192 0 of door, which has 3 cells of 64 by 64"));
  drawBeyond();
  EXPECT_THAT(
      [&] {
        canvas.DrawImage(door, {0, 32, 64, 64}, {}, std::nullopt);
      },
      testing::ThrowsMessage<FailedInvariant>(HasSubstr("64 by 64 from 0 32 of door")));
  EXPECT_THAT(
      [&] {
        canvas.DrawCell({"dor", {64, 64}}, 0, {});
      },
      testing::ThrowsMessage<FailedInvariant>("it draws the image \"dor\", which the stage lacks"));
}

}  // namespace
}  // namespace qv
