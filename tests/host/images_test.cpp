// The images and cells that objects show and draw.

#include <algorithm>
#include <functional>
#include <iterator>

#include "host/looks.h"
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

// In a whole stage, an image name that is neither declared nor common is lacking. In a stage that
// is not whole, an undeclared name would still be found, and the faults below would not arise.
Scene Gallery() { return Scene(kGallery, WithProps({.whole = true})); }

TEST(Images, AreThoseThatTheStageNamesOrDeclaresAndTheCommonOnes) {
  Scene scene = Gallery();
  const GameContext& game = scene.Game();
  EXPECT_EQ(game.FindImage("door")->cellCount, 3);
  EXPECT_EQ(game.FindImage("hall")->cellCount, 3);
  EXPECT_EQ(game.FindImage("strip")->cellCount, 2);
  EXPECT_TRUE(game.FindImage("QV_IMG_CMN_ZOOM_BOX"));
  // There is no "door_big" because big_image names the close-up "hall", and "gone" is declared as
  // false.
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
         // Cell 2 exists in door but not in strip, which has cells 0 and 1. With the close-up
         // showing, the cell is held against bigImage and no longer against smallImage.
         pObj.cell = 2;
         pObj.bigImage = "strip";
         pObj.image = kCloseUpImage;
       },
       "it shows cell 2 of strip, which has 2"},
      {[](LevelObject& pObj) {
         // Door has cells 0 to 2, so a run over 4 would reach cell 3. The fault is laid on the
         // run, and no second one is expected for the cell that it reaches.
         pObj.drawMode = DrawMode::kCyclingCells;
         pObj.data.Set("NumCyclingCells", 4);
         pObj.data.Set("CycleImages", true);
       },
       "it cycles through 4 cells of door, which has 3"},
  };
  for (const auto& [change, fault] : kCases) {
    Scene scene = Gallery();
    scene.Call("door", change);
    // The fault stays in place for twenty ticks and is still reported only once.
    scene.Wait(20);
    EXPECT_THAT(scene.TakeFailures(), ElementsAre(fmt::format("door (probe): {}", fault)));
  }

  Scene scene = Gallery();
  scene.Call("door", [](LevelObject& pObj) {
    // Halfway through, cell 2 does not fit strip, which has two cells. Only what the call leaves
    // behind is judged, and cell 1 fits.
    pObj.cell = 2;
    pObj.smallImage = "strip";
    pObj.cell = 1;
    pObj.closeButton.image = "QV_IMG_CMN_ZOOM_BOX_CLOSE";
  });
  EXPECT_THAT(scene.TakeFailures(), IsEmpty());
}

TEST(Images, ChangesOfAnObjectAreToldAndACycleByItsRuns) {
  Scene scene = Gallery();
  // The writes go cell, image, bigImage, but the lines come as big image, close-up, cell: their
  // order is that of the look, not that of the writes.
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
  // A pass takes 3 cells of 2 ticks, so 6 ticks. Ten outlast it, and the run has ended on cell 2
  // by the time CycleImages is set again.
  scene.Wait(10);
  scene.Call("door", [](LevelObject& pObj) { pObj.data.Set("CycleImages", true); });
  scene.Wait(1);
  // The second run is cut off after one tick, on cell 0. While a run lasts its cells are not told
  // one by one, so the cell is told at the end, as it differs from the 2 told before.
  scene.Call("door", [](LevelObject& pObj) { pObj.data.Set("CycleImages", false); });

  // The first run rests on its last cell. The second starts from the first, as the tick counter lies beyond a pass.
  EXPECT_THAT(scene.Looks(),
              ElementsAre("image door big strip", "image door close-up", "cell door 1", "image door normal",
                          "cycle door (3 cells, 2 ticks each, once)", "cycle door ends", "cell door 2",
                          "cycle door (3 cells, 2 ticks each, once)", "cycle door ends", "cell door 0"));
  EXPECT_THAT(scene.TakeFailures(), IsEmpty());
}

TEST(Images, ACycleSwitchedOnAgainWhileItRunsStartsAnotherRun) {
  Scene scene = Gallery();
  scene.Call("door", [](LevelObject& pObj) {
    pObj.drawMode = DrawMode::kCyclingCells;
    pObj.data.Set("NumCyclingCells", 3);
    pObj.data.Set("CycleImages", true);
  });
  // With neither OneCycle nor FrameDelay set, the run repeats at one tick a cell and is still
  // going after four ticks.
  scene.Wait(4);
  // The flag is true before and after, so a comparison of values would find nothing. The write
  // itself has to count as the start of a new run.
  scene.Call("door", [](LevelObject& pObj) { pObj.data.Set("CycleImages", true); });
  EXPECT_THAT(scene.Looks(), ElementsAre("cycle door (3 cells, 1 ticks each)", "cycle door ends",
                                         "cycle door (3 cells, 1 ticks each)"));
}

TEST(Images, ANameIsToldWhenItChangesAndNotWhenItIsWrittenAsItWas) {
  Scene scene = Gallery();
  scene.Call("door", [](LevelObject& pObj) {
    // Both writes leave the name as it was, so neither gives a line.
    pObj.smallImage = "door";
    pObj.bigImage = pObj.bigImage;
  });
  scene.Wait(1);
  scene.Call("door", [](LevelObject& pObj) { pObj.bigImage = "door"; });  // as long as "hall"
  // The close button's image is checked but not told: the change adds a failure and no line among
  // the looks.
  scene.Call("door", [](LevelObject& pObj) { pObj.closeButton.image = "gone"; });
  EXPECT_THAT(scene.Looks(), ElementsAre("image door big door"));
  EXPECT_THAT(scene.TakeFailures(),
              ElementsAre("door (probe): its close button's image \"gone\" is not one of the stage's"));
}

// Drops what it receives, for a test in which only the canvas's exceptions count.
class Sink final : public host::EventSink {
  void Receive(const host::Event&) override {}
};

// Asks for detail and keeps events as text in the order in which they arrive, so that a test can
// compare the whole sequence.
class Lines final : public host::EventSink {
 public:
  Lines() { wantsDetail = true; }
  std::vector<std::string> lines;

 private:
  void Receive(const host::Event& pEvent) override { lines.push_back(host::Describe(pEvent)); }
};

TEST(Images, AFadeIsToldAsItSetsOutAndAPulseByItsFirstTwoHalves) {
  host::StageData stage;
  stage.isWhole = false;
  LevelObjectFields obj;
  obj.name = "glow";
  host::LooksWatch watch;
  Lines events;
  // A tick, in which a fade that has run out may turn back, as a pulse does.
  const auto pass = [&](int pTicks, bool pPulse) {
    for (int passed = 0; passed < pTicks; ++passed) {
      // The watch is told of the new round before the opacity moves and before the look. That lets
      // it tell a fade that went on from one that stands at its start again.
      watch.Advance();
      obj.opacity.Advance();
      // Swapping the ends in the round in which the fade ran out, before the watch looks, is what
      // makes it a pulse. In 45 ticks at 10 a half, the start and the turn at 10 are told, and the
      // turns at 20, 30 and 40 are not.
      if (pPulse && !obj.opacity.IsRunning()) obj.opacity.Start(obj.opacity.to, obj.opacity.from, 10);
      watch.See(obj, stage, events);
    }
  };
  const auto start = [&](double pFrom, double pTo, double pTicks) {
    obj.opacity.Start(pFrom, pTo, pTicks);
    watch.See(obj, stage, events);
  };

  obj.opacity.Start(100, 255, 10);
  watch.See(obj, stage, events);
  pass(45, true);
  start(255, 0, 7.5);
  // The four starts from 255 to 0 give only three lines, as this one changes nothing since the
  // look just before it.
  start(255, 0, 7.5);  // again in the same round
  pass(2, false);
  start(255, 0, 7.5);  // and afresh
  watch.Advance();     // and again in the next tick, before it is seen to go on
  obj.opacity.Advance();
  start(255, 0, 7.5);
  pass(10, false);
  // Ten ticks outlast the 7.5 of the fade, so the opacity is 0 already and this is not told. The
  // later Set(255) does change it and is told as a change at once.
  obj.opacity.Set(0);
  watch.See(obj, stage, events);
  start(0, 0, 15);  // which shows nothing new
  pass(15, false);
  obj.opacity.Set(255);
  watch.See(obj, stage, events);
  obj.data.Set("FadingToNext", true);
  obj.data.Set("OldCell", 1);
  obj.cell = 2;
  start(0, 255, 5);  // not drawn as a cross-fade
  pass(1, false);
  // In this draw mode the same start is a cross-fade, and OldCell gives the cell that it comes
  // from.
  obj.drawMode = DrawMode::kFrontFadeMulti;
  start(0, 255, 5);

  EXPECT_THAT(events.lines, ElementsAre("fade glow (100 to 255, 10 ticks)", "fade glow (255 to 100, 10 ticks)",
                                        "fade glow (255 to 0, 7.5 ticks)", "fade glow (255 to 0, 7.5 ticks)",
                                        "fade glow (255 to 0, 7.5 ticks)", "fade glow (to 255 at once)",
                                        "fade glow (0 to 255, 5 ticks)", "cell glow 2",
                                        "fade glow (0 to 255, 5 ticks, from cell 1)"));
}

// The glance stands for a full look only where that would find nothing: whatever is written, and however, a watch that
// glances tells and blames all that one that always looks does.
TEST(Images, AGlanceMissesNothingThatAFullLookFinds) {
  host::StageData stage;
  stage.images = {{"door", {.cellCount = 3}}, {"hall", {.cellCount = 3}}, {"strip", {.cellCount = 2}}};
  // One object under two watches. One goes through See, which may be content with a glance, and
  // the other through Look, which looks in full, so a difference between their logs is something
  // the glance missed.
  struct Watched {
    LevelObjectFields obj;
    host::LooksWatch glancing;
    host::LooksWatch looking;
  };
  Watched a, b;
  a.obj.name = "a";
  b.obj.name = "b";
  a.obj.smallImage = b.obj.smallImage = "door";
  a.obj.bigImage = b.obj.bigImage = "hall";
  Lines glanced, looked;
  std::vector<std::string> glanceFaults, lookFaults;
  const auto watch = [&] {
    for (Watched* watched : {&a, &b}) {
      std::ranges::copy(watched->glancing.See(watched->obj, stage, glanced), std::back_inserter(glanceFaults));
      std::ranges::copy(watched->looking.Look(watched->obj, stage, looked), std::back_inserter(lookFaults));
    }
    // Told in the same round, or not at all.
    glanced.lines.emplace_back();
    // The empty line marks the end of a round in both logs, so a line told a round late makes them
    // differ.
    looked.lines.emplace_back();
  };
  // Kept apart from the look so that a step can run a fade out and start the next one before
  // either watch sees the object.
  const auto advance = [&] {
    for (Watched* watched : {&a, &b}) {
      watched->glancing.Advance();
      watched->looking.Advance();
      watched->obj.opacity.Advance();
    }
  };
  const auto tick = [&] {
    advance();
    watch();
  };
  // Gives both watches a first state to compare with, before the steps change anything.
  watch();

  // State carries over from step to step, so their order matters. The names are written by
  // assignment, to themselves, by swap and exchange, and as part of a copied struct, since a write
  // by any of these ways must make the glance give way to a full look.
  const std::function<void()> kSteps[] = {
      [&] { a.obj.smallImage = std::string("strip"); },
      [&] { a.obj.smallImage = a.obj.smallImage; },
      [&] { std::swap(a.obj.smallImage, b.obj.smallImage); },
      [&] { std::swap(a.obj.bigImage, b.obj.smallImage); },
      [&] { b.obj.smallImage = std::exchange(a.obj.bigImage, ImageName("gone")); },
      [&] { a.obj.closeButton.image = "gone"; },
      [&] { a.obj.closeButton = b.obj.closeButton; },
      [&] { b.obj.closeButton = ZoomCloseButton{.image = a.obj.closeButton.image}; },
      [&] { static_cast<LevelObjectFields&>(b.obj) = a.obj; },
      [&] { b.obj = LevelObjectFields{.smallImage = ImageName("strip"), .name = "b"}; },
      [&] {
        a.obj.smallImage = "door";
        a.obj.bigImage = "hall";
        a.obj.image = kCloseUpImage;
      },
      [&] { a.obj.cell = 2; },
      [&] { a.obj.image = kSmallImage; },  // with no name written
      [&] {
        a.obj.drawMode = DrawMode::kCyclingCells;
        a.obj.data.Set("NumCyclingCells", 3);
        a.obj.data.Set("CycleImages", true);
      },
      [&] { a.obj.data.Set("CycleImages", true); },
      [&] { a.obj.cell = 1; },
      [&] { a.obj.data.Set("CycleImages", true); },
      [&] { a.obj.cell = 0; },
      [&] {
        a.obj.cell = 2;  // as before the run
        a.obj.drawMode = DrawMode::kSeparateImages;
      },
      [&] { a.obj.drawMode = DrawMode::kNone; },
      [&] { a.obj.drawMode = DrawMode::kCyclingCells; },
      [&] { a.obj.data.Set("CycleImages", false); },
      [&] { a.obj.image = kCloseUpImage; },  // where a cell cycle can apply, but none runs
      // A pulse goes on untold only where a half sets out in the round in which the one before ran out.
      [&] { a.obj.opacity.Start(0, 255, 3); },
      [] {},
      [&] { a.obj.opacity.Start(255, 0, 3); },
      [] {},
      [&] { a.obj.opacity.Start(0, 255, 3); },
      [&] {
        // The half of 3 ticks set out in the step before, which ended with two ticks. This third
        // tick runs it out, and the next half starts in the same round, unlike the fades above,
        // whose end was seen first.
        advance();
        a.obj.opacity.Start(255, 0, 3);
      },
      [&] {
        advance();
        a.obj.opacity.Start(0, 255, 3);
      },
      [&] { a.obj.opacity.Start(0, 255, 3); },
      [&] { a.obj.opacity.Set(0); },
      [&] { a.obj.opacity.Set(-0.0); },
      [&] { a.obj.opacity.Start(-0.0, 0, 2); },
      [&] {
        for (Watched* watched : {&a, &b}) {
          watched->obj.cell = 2;
          watched->obj.bigImage = "strip";
          watched->glancing.Recall(watched->obj);
          watched->looking.Recall(watched->obj);
        }
      },
  };
  for (const auto& step : kSteps) {
    step();
    watch();  // a second round of calls in the same tick
    tick();
    tick();
  }
  EXPECT_THAT(glanced.lines, testing::ElementsAreArray(looked.lines));
  EXPECT_THAT(glanceFaults, testing::ElementsAreArray(lookFaults));
  // Two empty logs would match as well, so these two checks make sure that the steps did cause a
  // line and a fault.
  EXPECT_THAT(looked.lines, Contains("image a small strip"));
  EXPECT_THAT(lookFaults, Contains("it shows cell 2 of strip, which has 2"));
}

TEST(Images, ALoadTellsWhatItChangesOfHowObjectsWereSeenAtTheSave) {
  for (const StartUpKind startUp : {StartUpKind::kFresh, StartUpKind::kSame}) {
    Scene scene(R"(
object = [{name = "door", behaviour = "probe", cells = 3},
          {name = "head", behaviour = "probe", cells = 3, data = {LoadCell = 2}}])",
                WithProps({.whole = true}));
    scene.Call("door", [](LevelObject& pObj) {
      pObj.cell = 1;
      // A fade of 40 ticks is still under way at both saves, after a wait of 5. The loads bring it
      // and cell 1 back as they were seen, so nothing is told of the door.
      pObj.opacity.Start(255, 0, 40);
    });
    scene.Wait(5);
    scene.ClearEvents();
    scene.Reload(startUp);
    // The first load moves the head to cell 2 through LoadCell. The second save already holds cell
    // 2, so that load changes nothing, and the two loads give one line between them.
    scene.Reload(startUp);
    EXPECT_THAT(scene.Looks(), ElementsAre("cell head 2"));
    EXPECT_THAT(scene.TakeFailures(), IsEmpty());
  }
}

TEST(Images, MustBeDrawnWithinTheirCellsAndBeTheStagesAndAreBlamedOnceForEachFault) {
  Scene scene = Gallery();
  Sink sink;
  host::ReportingCanvas canvas(sink);
  // The canvas holds a pointer into the scene, so the scene has to outlive the drawing.
  canvas.stage = &scene.Stage().Data();
  const CellImage door = *scene.Game().FindImage("door");
  canvas.DrawCell(door, 2, {});
  // A part of a cell may be drawn too: 54 by 54 from 10 10 ends at 64 64, the far corner of the
  // first cell.
  canvas.DrawImage(door, {10, 10, 54, 54}, {}, std::nullopt);

  // The cells stand side by side, each 64 wide, so cell 3 would begin at 3 times 64 = 192, just
  // past the last one.
  const auto drawBeyond = [&] { canvas.DrawCell(door, 3, {}); };
  EXPECT_THAT(drawBeyond, testing::ThrowsMessage<FailedInvariant>(
                              "it draws 64 by 64 from 192 0 of door, which has 3 cells of 64 by 64"));
  // The same fault a second time no longer throws; an exception here would fail the test.
  drawBeyond();
  EXPECT_THAT(
      [&] {
        // This begins inside the first cell but reaches down to 32 + 64 = 96, beyond its height of
        // 64. It is another fault of an image already blamed, so it throws again.
        canvas.DrawImage(door, {0, 32, 64, 64}, {}, std::nullopt);
      },
      testing::ThrowsMessage<FailedInvariant>(HasSubstr("64 by 64 from 0 32 of door")));
  EXPECT_THAT(
      [&] {
        // The image has a plausible size and cell 0, so only its name, which is looked up in the
        // stage, can give it away.
        canvas.DrawCell({"dor", {64, 64}}, 0, {});
      },
      testing::ThrowsMessage<FailedInvariant>("it draws the image \"dor\", which the stage lacks"));
}

}  // namespace
}  // namespace qv
