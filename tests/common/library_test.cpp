/*
 * Calls the functions of the shared behaviour library directly on two objects of a small scene and
 * checks what they leave behind: flags, custom data, cells, opacity runs, positions, panels and
 * the events that the scene records. The objects are joined through the stage flag that both name
 * in their data. Within a test the state builds up from block to block, so the order of its calls
 * matters, and events are cleared where a later check must see its own alone.
 */
#include "behaviours/common/common.h"
#include "console/survey.h"
#include "tests/support/scene.h"

namespace qv {
namespace {

using testing::DoubleNear;
using testing::FieldsAre;

// A probe waits longer than the longest wait of the timing, which starts afresh in its copy.
static_assert(console::kIdleTicks > QvMusicWaitTimeLonger);

// Two objects for the library to act for.
constexpr std::string_view kThings = R"(
  [[object]]
  name = "thing"
  behaviour = "gen_test"
  position = [1000, 200]
  big_image = "big"
  data = { SetFlag1 = "Shared", "InfoStr1..2" = "TEXT%d", "InfoTime1..2" = 100 }

  [[object]]
  name = "other"
  data = { ActivatorFlag1 = "Shared" }

  [images]
  big = { size = [200, 400] }
  QV_IMG_CMN_ZOOM_BOX = { size = [300, 300] }
)";

// The test framework builds a new fixture for each test, so flags and data set in one test do not
// reach the next.
class Library : public testing::Test {
 protected:
  // Must stay ahead of the two references, because members are initialised in the order of their
  // declaration and both references are looked up in the scene.
  Scene scene{kThings};
  LevelObject& thing = scene.Object("thing");
  LevelObject& other = scene.Object("other");
};

// SetFlag1 of one object and ActivatorFlag1 of the other both hold "Shared", so a write through
// the first is read through the second. Writing true leaves the integer of the same flag at 0.
TEST_F(Library, AliasesMeetInOneFlagWithASlotForEachType) {
  cm::SetGlobalValIndirect(thing, "SetFlag1", true);
  EXPECT_TRUE(cm::GetGlobalBoolIndirect(other, "ActivatorFlag1"));
  EXPECT_EQ(cm::GetGlobalIntIndirect(other, "ActivatorFlag1"), 0);

  // A fractional number lands in the integer slot, cut to 2, and the float slot still reads 0. The
  // string that follows has a slot of its own and does not disturb the 2.
  cm::SetGlobalValIndirect(thing, "SetFlag1", 2.5);
  cm::SetGlobalValIndirect(thing, "SetFlag1", "word");
  EXPECT_EQ(cm::GetGlobalIntIndirect(other, "ActivatorFlag1"), 2);
  EXPECT_EQ(cm::GetGlobalFloatIndirect(other, "ActivatorFlag1"), 0);
  EXPECT_EQ(scene.Flags().String("Shared"), "word");

  // Aliases that the objects' data lack do not fail: both lead to one common flag, so a value
  // written through one shows up through the other.
  cm::SetGlobalValIndirect(thing, "Missing", true);
  EXPECT_TRUE(cm::GetGlobalBoolIndirect(other, "AlsoMissing"));
}

TEST_F(Library, AnAliasLeadsToTheFlagThatItsStringNamesNow) {
  thing.data.Set("SetFlag1", "AFlagWithAVeryLongName");
  cm::SetGlobalValIndirect(thing, "SetFlag1", 1);
  // Rewriting the alias with its own text and then adding a hundred entries must not lose the way
  // to the flag: the 1 stored before is still found, and adding 1 gives 2.
  thing.data.Set("SetFlag1", thing.data.String("SetFlag1"));
  for (int number = 0; number < 100; ++number) thing.data.Set(Numbered("Other", number), number);
  EXPECT_EQ(cm::AddGlobalIntIndirect(thing, "SetFlag1", 1), 2);

  // After the alias is renamed, writes go to the new flag alone. The old one keeps its integer 2
  // and gets no boolean.
  thing.data.Set("SetFlag1", "Short");
  cm::SetGlobalValIndirect(thing, "SetFlag1", true);
  EXPECT_TRUE(cm::IsOptionalFlagSet(thing, "SetFlag1"));
  EXPECT_EQ(cm::GetGlobalIntIndirect(thing, "SetFlag1"), 0);
  EXPECT_EQ(scene.Flags().Int("AFlagWithAVeryLongName"), 2);
  EXPECT_FALSE(scene.Flags().Bool("AFlagWithAVeryLongName"));
}

TEST_F(Library, EachRotationHasOnePlaceForAllObjects) {
  // Five refusals alternate between the two objects and still reach text 5, which a count kept for
  // each object could not do.
  for (int refusal = 0; refusal < 5; ++refusal) cm::ObjDoesNotWork(refusal % 2 == 0 ? thing : other);
  EXPECT_EQ(scene.LastInfo(), "QV_GEN_INFO_WONT_WORK5");

  scene.ClearEvents();
  // The refusal between the two MaybeLater calls starts again at text 1 after its fifth, while
  // MaybeLater goes from 1 to 2: each has its own rotation. Only the call with sample switched off
  // is silent.
  cm::MaybeLater(thing, {.sample = false});
  cm::ObjDoesNotWork(thing);
  cm::MaybeLater(other, {.mode = 2, .ticks = 400});
  EXPECT_THAT(scene.Events(),
              ElementsAre("info QV_GEN_INFO_NICE_TRY1 (mode 0, 300 ticks)",
                          "info QV_GEN_INFO_WONT_WORK1 (mode 0, 200 ticks)", "sample QvSFX_gen_DoesNotWork",
                          "info QV_GEN_INFO_NICE_TRY2 (mode 2, 400 ticks)", "sample QvSFX_gen_DoesNotWork"));
}

// Missing or impossible data throws instead of falling back to a default. The missing time is
// noticed before anything is shown, so no info message is left behind.
TEST_F(Library, FaultyDataFailsAnInvariant) {
  EXPECT_THROW(cm::GetShowInfo(thing, "InfoStr1", "NoSuchTime"), FailedInvariant);
  EXPECT_THAT(scene.Infos(), IsEmpty());
  EXPECT_THROW(cm::ReduceStackSize(thing, false), FailedInvariant);
  EXPECT_THROW(op::IncrementStackCount(thing), FailedInvariant);
  thing.data.Set("LastCell", 0);
  EXPECT_THROW(cm::NextCellMulti(thing), FailedInvariant);
}

TEST_F(Library, SpawnPositionsComeFromTheKeysOfTheirIndex) {
  // Index 1 has an x offset but no y, and the missing one counts as 0: 100 + 20 and 200 + 0. Index
  // 0 has neither key and yields no position at all.
  thing.data.Set("SpawnX1", 20);
  EXPECT_EQ(cm::GetSpawnPos(thing, 0, {100, 200}), std::nullopt);
  EXPECT_EQ(cm::GetSpawnPos(thing, 1, {100, 200}), (Vec2{120, 200}));

  thing.data.Set("SpawnObject", "other");
  EXPECT_TRUE(cm::SpawnObject(thing, 1, {100, 200}, "SpawnObject"));
  EXPECT_TRUE(cm::SpawnObjectMouse(thing, 1, 5, 6, "SpawnObject"));
  // With no slots in the bar, the variant without the check still spawns.
  scene.SetSlots(0);
  EXPECT_TRUE(cm::SpawnObjectNoCheck(thing, 1, {}, "SpawnObject"));
  EXPECT_THAT(scene.Events(), testing::IsSupersetOf({"spawn other (at 120 200, adjusted)", "spawn other (at 5 6)",
                                                     "spawn other (at 20 0)"}));
  EXPECT_TRUE(thing.data.Bool("HintAlreadyShown"));
}

TEST_F(Library, AFlightWaitsForAScrollingSlotAndCentresTheObjectInIt) {
  InventorySlot& slot = thing.Bar().AddSlot(thing.id);
  // The slot needs 90 ticks to arrive, longer than the 60 asked for, so the flight is stretched to
  // 90. It aims at where the slot will rest, not at where it is now.
  slot.position.MoveDecelerating({400, 600}, 90);
  cm::MoveToSlot(thing, 60, Trail::kOff);
  EXPECT_EQ(thing.position.RemainingTicks(), 90);
  // The halved image is 32 pixels wide, which leaves 48 of the slot's 80, so 24 on each side: 400
  // + 24 and 600 + 24.
  EXPECT_EQ(thing.position.target, (Vec2{424, 624}));  // 64 pixels at half size, in 80
  EXPECT_EQ(thing.depth, 10);
}

TEST_F(Library, AStackShrinksAndBurnsOnlyWithItsEffect) {
  cm::MoveToSlot(thing, 1, Trail::kOff);
  // From a count of 2 the first call leaves the object in the bar and the second removes it. Both
  // pass true, but the effect and its sound come only once a particle system is named.
  thing.data.Set("StackCount", 2);
  cm::ReduceStackSize(thing, true);
  EXPECT_THAT(scene.Bar(), ElementsAre("thing"));
  EXPECT_THAT(scene.Samples(), IsEmpty());

  thing.data.Set("ThingsGoneBadParticleSystem", "smoke");
  cm::ReduceStackSize(thing, true);
  EXPECT_THAT(scene.Bar(), IsEmpty());
  EXPECT_EQ(scene.Effect("thing"), "smoke");
  EXPECT_THAT(scene.Samples(), ElementsAre("QvSFX_s1_sc7_ScrollBurns"));
}

TEST_F(Library, ACloseUpStaysOnTheScreenAndAboveTheBar) {
  cm::ZoomIn(thing, 30);
  // The image is 200 by 400, so its right edge lies at 824 + 200 = 1024 and its lower edge at 268
  // + 400 = 668.
  EXPECT_EQ(thing.bigPosition, (Vec2{824, 268}));
  EXPECT_EQ(thing.closeButton.position, (Vec2{136, 336}));

  thing.data.Set("ShowBox", true);
  cm::ZoomIn(thing, 30);
  // The box is 300 wide and also ends at 724 + 300 = 1024. The image is centred on it: 724 + (300
  // - 200) / 2 = 774 and 82 + (300 - 400) / 2 = 32.
  EXPECT_EQ(thing.framePosition, (Vec2{724, 82}));
  EXPECT_EQ(thing.bigPosition, (Vec2{774, 32}));
  // The button sits at 45 degrees on the circle inscribed in the box, up and to the right of its
  // centre: 150 + 106.07 and 150 - 106.07.
  EXPECT_THAT(thing.closeButton.position, FieldsAre(DoubleNear(256.07, 0.01), DoubleNear(43.93, 0.01)));
}

TEST_F(Library, DrawsCloseUpsAndCrossFadesAtTheObjectsOpacity) {
  cm::ZoomIn(thing, 30);
  // Puts the opacity to rest, so the alphas below follow from a steady 100 and not from a run
  // under way.
  thing.opacity.Set(100);
  thing.Table().OnDraw = [](LevelObject& pObj, Canvas& pG) {
    cm::DrawZoomable(pObj, pG);
    const CellImage image = ImageOf(pObj, "strip");
    cm::FadeImageRects(pObj, pG, image, {}, image.CellRect(1), image.CellRect(2));
  };
  std::vector<std::string> drawn;
  for (const Drawing& drawing : scene.Drawn("thing")) {
    drawn.push_back(Numbered(drawing.image + " ", drawing.cell) + Numbered(" ", drawing.Alpha()));
  }
  // The order is the drawing order. The small image stays opaque beneath the close-up, and the old
  // cell of the cross-fade is drawn at 205, which is 255 - 100 / 2, under the new one at 100.
  EXPECT_THAT(drawn,
              ElementsAre("thing 0 255", "big 0 100", "QV_IMG_CMN_ZOOM_BOX 0 100", "strip 1 205", "strip 2 100"));
}

TEST_F(Library, AStepTakesItsTimeFromTheRunsLength) {
  // The 10 passed here has no effect, and the step takes 40 ticks. It counts only when the third
  // argument is true, as further down.
  cm::NextCellMulti(thing, 10);
  EXPECT_EQ(thing.opacity.duration, 40);
  EXPECT_TRUE(cm::EndCellMulti(thing));
  EXPECT_TRUE(cm::EndCellMultiReverse(thing));

  thing.data.Set("LastCell", 8);
  // A false result means that the run goes on, and the call has started the next step itself: the
  // duration changes from 40 to 7.5. The step after it therefore sets out from cell 2.
  EXPECT_FALSE(cm::EndCellMulti(thing));
  EXPECT_EQ(thing.opacity.duration, 7.5);
  cm::NextCellMulti(thing, 10, true);
  EXPECT_EQ(thing.opacity.duration, 10);
  EXPECT_EQ(thing.data.Int("OldCell"), 2);
  EXPECT_TRUE(cm::EndCellMultiTimed(thing));

  // FirstCell is where the reverse run ends, and FrameRate gives the ticks of a timed step, hence
  // cell 4 and a duration of 5 at the end.
  thing.data.Set("FirstCell", 4);
  thing.data.Set("FrameRate", 5);
  cm::NextCellMultiReverse(thing);
  EXPECT_FALSE(cm::EndCellMultiReverse(thing));
  cm::NextCellMultiReverseTimed(thing);
  EXPECT_FALSE(cm::EndCellMultiReverseTimed(thing));
  EXPECT_TRUE(cm::EndCellMultiReverseTimed(thing));
  EXPECT_EQ(thing.cell, 4);
  EXPECT_EQ(thing.opacity.duration, 5);
}

TEST_F(Library, AnAnswerTurnsIntoAHintInCasualModeAfterItsMinutes) {
  constexpr cm::AutoHint kHint{.threshold = 1};
  // Runs the updates first and then makes a single click, so the text returned shows whether the
  // time before that click was enough.
  const auto clickAfter = [&](int pTicks) {
    for (int tick = 0; tick < pTicks; ++tick) cm::AutoHintUpdate(thing, kHint);
    cm::AutoHintShow(thing, {"InfoStr1", "InfoTime1"}, {"InfoStr2", "InfoTime2"}, 1, kHint);
    return scene.LastInfo();
  };
  // Each wait of 4000 ticks is longer than the one that brings the hint at the end, so the answer
  // stays only because hints are off in the profile.
  for (int click = 0; click < 3; ++click) EXPECT_EQ(clickAfter(4000), "TEXT1");

  scene.Profile().Set("ShowHints", true);
  EXPECT_EQ(clickAfter(4000), "TEXT1");
  EXPECT_EQ(clickAfter(4000), "TEXT1");  // only this click starts the timer
  EXPECT_EQ(clickAfter(3000), "TEXT1");
  // After the click that starts the timer, 3000 updates are too few and 3001 are enough: the limit
  // has to be passed, not just reached.
  EXPECT_EQ(clickAfter(1), "TEXT2");
}

TEST_F(Library, LaunchesThePanelOfEachPuzzleType) {
  thing.data.Set("PuzzleFlag", "Solved");
  thing.data.Set("PuzzleNum", 7);
  // The key holds an integer and a string side by side, since custom data keeps them apart by
  // type: the number lock reads 123 and the winding puzzle LRL.
  thing.data.Set("PuzzleSolution", 123);
  thing.data.Set("PuzzleSolution", "LRL");
  thing.data.Set("IsPuzzleSolvable", true);
  for (const auto& [type, panel] : {
           std::pair{"Jigsaw", "Jigsaw (number 7"},
           {"Sequence", "Sequence (number 7"},
           {"Sliders", "Slider (number 7"},
           {"Memory", "Memory"},
           {"Password", "Password (number 7"},
           {"NumLock", "NumberLock (solution 123"},
           {"Winding", "Winding (solution LRL"},
           {"PressureController", "Pressure"},
           {"ElectricCircuit", "Circuit (number 7, background QvImg_S0_sc6_scr_mains_bg"},
       }) {
    scene.ClearEvents();
    // Without this reset the flag set by the panel before would satisfy the check even if the
    // current panel set nothing.
    scene.Flags().Set("Solved", false);
    thing.data.Set("PuzzleType", type);
    cm::LaunchPuzzle(thing);
    EXPECT_THAT(scene.Events(), ElementsAre(HasSubstr(panel), "sample QvSFX_gen_CloseLook"));
    scene.Play("solve\nexpect flag Solved");
  }

  thing.data.Set("PuzzleType", "Dialog");
  cm::LaunchPuzzle(thing);
  scene.Play("expect panel Dialog 7\nend");

  scene.ClearEvents();
  // An unknown type opens no panel and does not fail, but the sound is still played.
  thing.data.Set("PuzzleType", "Crossword");
  cm::LaunchPuzzle(thing);
  EXPECT_THAT(scene.Events(), ElementsAre("sample QvSFX_gen_CloseLook"));
}

TEST_F(Library, AHintSparkleComesOneIntervalAfterItsFirstWaitAndThenEveryInterval) {
  const auto secondsOfSparkles = [&](bool pShow, int pFirstWait, int pSeconds) {
    std::vector<int> seconds;
    // Events are cleared before each call, so an effect found afterwards was started by that call
    // and belongs to the second the clock shows.
    for (int tick = 0; tick < pSeconds * kTicksPerSecond; ++tick) {
      scene.Wait(1);
      scene.ClearEvents();
      cm::HintSparkle(thing, pShow, {.firstWait = pFirstWait, .interval = 1, .system = "hint"});
      if (!scene.Subjects(host::EventKind::kEffect).empty()) seconds.push_back(scene.Stage().ClockSeconds());
    }
    return seconds;
  };
  EXPECT_THAT(secondsOfSparkles(true, 0, 3), IsEmpty());
  scene.Profile().Set("ShowHints", true);
  EXPECT_THAT(secondsOfSparkles(false, 0, 3), IsEmpty());
  EXPECT_FALSE(thing.data.Bool("StartShowingSparkleHint"));

  // The clock reads 6 s. The first wait ends when it passes 7 s, and each start waits until it exceeds the last by
  // more than the interval.
  EXPECT_THAT(secondsOfSparkles(true, 7, 8), ElementsAre(10, 12, 14));
  EXPECT_EQ(scene.Effect("thing"), "hint");
}

TEST_F(Library, ASpawnLandsAtTheOffsetOfItsOwnIndex) {
  // Both indexes have keys with different values, so taking the wrong pair would show. Without a
  // base position the offset itself is the result.
  for (const auto& [key, value] : {std::pair{"SpawnX0", 1}, {"SpawnY0", 2}, {"SpawnX1", 30}, {"SpawnY1", 40}}) {
    thing.data.Set(key, value);
  }
  EXPECT_EQ(cm::GetSpawnPos(thing, 1, {100, 200}), (Vec2{130, 240}));
  EXPECT_EQ(cm::GetSpawnPos(thing, 0), (Vec2{1, 2}));
}

}  // namespace
}  // namespace qv
