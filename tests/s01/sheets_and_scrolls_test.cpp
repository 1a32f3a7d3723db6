/*
 * Sets up a writing desk as text and checks its paper stacks, quill, writing dialog and finished
 * scrolls. Ink goes from the pot to the quill, the inked quill opens the dialog on a prepared
 * sheet, and the chosen spell turns the sheet into a scroll that is cast by a click. Sheets and
 * scrolls stack under one name, with StackCount holding the number, while a newcomer in flight is
 * a separate object with a suffix such as @2. Flags decide which spells are offered and whether a
 * scroll may be cast.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

// An entry with like takes over another entry's settings and replaces those it names itself. The
// fire is given 80 ticks, which the burning test relies on. Both raw_2 and raw name each other,
// since a piece taken from the stack has to find its way back.
constexpr std::string_view kDesk = R"(
  [[object]]
  name = "pile"
  behaviour = "s01_sc07_paper_pile"
  data = { SpawnObject = "raw", SetFlagOnClick = "SheetTaken", TextOnSpawn = "A_SHEET", TextOnSpawnTime = 50 }
  [[object]]
  name = "prepared_pile"
  like = "pile"
  data = { SpawnObject = "sheet" }
  [[object]]
  name = "ink"
  behaviour = "gen_source_unlimited"
  data = { KeyObject = "quill", InfoStr2 = "INKED", InfoTime2 = 50 }

  [[spawn]]
  name = "quill"
  behaviour = "s01_sc07_quill"
  type = "Key"
  aliases = ["QuillNotUsed", "DeactivateFlag"]
  data = { InkPot = "ink" }
  [[spawn]]
  name = "raw"
  behaviour = "s01_sc07_inv_raw_paper"
  type = "Key"
  aliases = ["DeactivateFlag"]
  data = { WrongObject1 = "acid", WrongObject3 = "quill", ThingsGoneBadParticleSystem = "fire", CloneObject = "raw_2" }
  [[spawn]]
  name = "raw_2"
  behaviour = "gen_key_stackable_2"
  type = "Key"
  data = { OriginalObject = "raw" }
  [[spawn]]
  name = "sheet"
  behaviour = "s01_sc07_inv_prep_paper"
  type = "Key"
  aliases = ["QuillNotUsed", "DeactivateFlag", "Flag_DunMirek", "Flag_OskaVarn", "Flag_BraskoUm"]
  [spawn.data]
  Quill = "quill"
  DialogText = "WRITE"
  ThingsGoneBadParticleSystem = "fire"
  "SpawnObject1..3" = ["dispel", "mirror", "unlock"]

  [[spawn]]
  name = "dispel"
  behaviour = "s01_sc07_scroll_stack_1"
  type = "Key"
  aliases = ["ActivatorFlag1", "DeactivatorFlag1", "SetFlag1"]
  [spawn.data]
  UseOnLevel = 1
  SpawnObject = "burst"
  SpawnGlyphObject = "glyph"
  ScrollParticleSystem = "glow"
  "InfoStr1..3" = ["NOT_YET", "NOT_HERE", "NO_MORE"]
  "InfoTime1..2" = 50
  [[spawn]]
  name = "mirror"
  like = "dispel"
  [[spawn]]
  name = "unlock"
  like = "dispel"
  [[spawn]]
  name = "loose"
  like = "dispel"
  behaviour = "s01_sc07_scroll_stack_2"
  [[spawn]]
  name = "burst"
  [[spawn]]
  name = "glyph"

  [effects]
  fire = 80
)";

// Clears the record afterwards, so that events from the giving do not count in the test.
void GiveAll(Scene& pScene, std::initializer_list<std::string_view> pNames) {
  for (const std::string_view name : pNames) pScene.Give(name);
  pScene.ClearEvents();
}

// Needs quill, ink and sheet at hand and leaves the dialog open for the caller to choose from.
void StartWriting(Scene& pScene) { pScene.Play("use quill on ink\nuse quill on sheet\nexpect panel Dialog WRITE"); }

// Level 1 is the scrolls' UseOnLevel. DeactivatorFlag1 is left as the test has set it.
void ComeToTheSpellsPlace(Scene& pScene) {
  pScene.GoTo(1);
  pScene.Flags().Set("ActivatorFlag1", true);
  pScene.ClearEvents();
}

// Three clicks make one stack of 3, not three objects. With the only slot taken by that stack, a
// further sheet is refused although it would have joined it; the click itself still counts as
// taken.
TEST(PaperPile, NeverRunsOutButWantsAFreeSlotEvenForAStack) {
  Scene scene(kDesk);
  scene.Play("click pile\nclick pile\nclick pile\nexpect info A_SHEET and flag SheetTaken\nwait");
  scene.Play("expect data raw StackCount 3 and not object raw@2");

  scene.SetSlots(1);
  scene.ClearEvents();
  EXPECT_TRUE(scene.Click("pile"));
  EXPECT_THAT(scene.Events(), ElementsAre(StartsWith("info QV_GEN_INFO_NO_SPAWN_SLOTS")));
}

// Holding the stack takes one piece off, 2 to 1, and letting go puts it back.
TEST(RawSheets, HandOutPiecesAndMakeASoundOnlyWithTheLast) {
  Scene scene(kDesk);
  GiveAll(scene, {"raw", "raw"});
  scene.Play("hold raw\nexpect held raw_2 and data raw StackCount 1\nlet go\nwait\nexpect data raw StackCount 2");

  scene.ClearEvents();
  // Calls the use handler directly to wear the stack down: the first call leaves a sheet and must
  // be silent, the second empties the bar and sounds.
  const auto use = [](LevelObject& pObj) { pObj.Table().OnUse(pObj, nullptr); };
  scene.Call("raw", use);
  EXPECT_THAT(scene.Samples(), IsEmpty());
  scene.Call("raw", use);
  EXPECT_THAT(scene.Samples(), ElementsAre("QvSFX_gen_ObjectUsed"));
  EXPECT_THAT(scene.Bar(), IsEmpty());
}

TEST(RawSheets, BurnUnderAWrongObjectAndOutlastTheFire) {
  Scene scene(kDesk);
  GiveAll(scene, {"quill", "raw", "raw", "sheet"});
  // The prepared sheet is not among the wrong objects of raw, so this must burn nothing. The quill
  // is, and each use of it costs one sheet.
  EXPECT_FALSE(scene.Use("sheet", "raw"));
  // The last sheet leaves the bar at once, but its object has to remain as long as the fire hangs
  // on it: still there after 70 ticks, gone after 81.
  scene.Play(R"(
    let go
    use quill on ink
    use quill on raw
    expect data raw StackCount 1 and sample QvSFX_s1_sc7_ScrollBurns and cell quill 0
    use quill on raw
    expect held quill and not bar raw and not sample QvSFX_gen_ObjectUsed
    wait 70
    expect effect raw fire
    wait 11
    expect not object raw)");
}

TEST(Sheets, LoseNothingWhileOneFliesToTheirStack) {
  for (const auto& [pile, name] : {std::pair{"pile", "raw"}, std::pair{"prepared_pile", "sheet"}}) {
    SCOPED_TRACE(name);
    Scene scene(kDesk);
    GiveAll(scene, {"quill", name});
    // The second newcomer is still on its way when the first arrives.
    scene.Play(fmt::format("click {0}\nwait 40\nclick {0}\nuse quill on ink\nwait 35", pile));
    scene.ClearEvents();
    // Both newcomers take the quill without any event, so neither ink nor sheet is spent. The
    // final count of 3 is the given sheet plus two from the pile, and the quill then loses its ink
    // on the stack.
    EXPECT_TRUE(scene.Use("quill", fmt::format("{}@1", name)));
    EXPECT_TRUE(scene.Use("quill", fmt::format("{}@2", name)));
    EXPECT_THAT(scene.Events(), IsEmpty());
    scene.Play(fmt::format("wait\nexpect data {0} StackCount 3\nuse quill on {0}\nexpect cell quill 0", name));
  }
}

// The flag is set 50 ticks after the click, while a new sheet may still be joining, and neither
// stack nor newcomer may survive it.
TEST(SheetsAndQuill, GoWithTheirFlagAlsoDuringAMerge) {
  Scene scene(kDesk);
  GiveAll(scene, {"quill", "raw", "sheet"});
  scene.Play("click pile\nwait 50");
  scene.Flags().Set("DeactivateFlag", true);
  scene.Play("wait\nexpect bar empty and not object quill and not object raw and not object sheet");
}

// A dry quill is let go with an info and opens nothing. Cell 1 marks it as inked, and opening the
// dialog puts it back to 0 while it stays in hand.
TEST(Writing, NeedsInk) {
  Scene scene(kDesk);
  GiveAll(scene, {"quill", "sheet"});
  scene.Play(R"(
    use quill on sheet
    expect info QV_GEN_INFO_NICE_TRY1 and not sample QvSFX_gen_DoesNotWork and not held and not panel
    wait
    use quill on ink
    expect cell quill 1 and held quill and data ink KeyObjectHintShown
    use quill on sheet
    expect panel Dialog and sample QvSFX_gen_CloseLook and cell quill 0 and held quill)");
}

// One flag is set per row, so exactly one spell may stand between the two choices that appear in
// every row. The scroll then takes the sheet's place in the bar.
TEST(Writing, OffersEachSpellOnceItIsLearnt) {
  struct Case {
    const char* flag;
    std::string option;
    std::string scroll;
  };
  for (const auto& [flag, option, scroll] : {
           Case{"Flag_DunMirek", "choose Action3", "dispel"},
           Case{"Flag_OskaVarn", "choose Action4", "mirror"},
           Case{"Flag_BraskoUm", "choose Action5", "unlock"},
       }) {
    Scene scene(kDesk);
    GiveAll(scene, {"quill", "sheet"});
    scene.Flags().Set(flag, true);
    StartWriting(scene);
    EXPECT_THAT(scene.Stage().Panels().Top()->OutcomeNames(), ElementsAre("choose Action1", option, "choose Random2"));
    scene.Play(option + "\nexpect sample QvSFX_gen_ObjectUsed and not effect sheet fire");
    EXPECT_THAT(scene.Bar(), ElementsAre("quill", scroll));
  }
}

// Choosing nonsense costs one sheet of two and the ink, and the fire plays on the sheet that
// remains.
TEST(Writing, NonsenseBurnsASheet) {
  Scene scene(kDesk);
  GiveAll(scene, {"quill", "sheet", "sheet"});
  StartWriting(scene);
  scene.Play("choose Action1\nwait 1\nexpect data sheet StackCount 1 and effect sheet fire and cell quill 0");
  EXPECT_THAT(scene.Spawns(), IsEmpty());
}

// Quill and sheet fill both slots, so the scroll finds no room and the ink is gone. When a third
// slot is free, a blank choice must not bring the refused spell after all: the bar holds just
// quill and sheet, and the quill keeps its new ink.
TEST(Writing, ASpellRefusedByAFullBarIsForgottenAndABlankSheetGivesTheInkBack) {
  Scene scene(kDesk, {.slots = 2});
  GiveAll(scene, {"quill", "sheet"});
  scene.Flags().Set("Flag_DunMirek", true);
  StartWriting(scene);
  scene.Play("choose Action3\nwait\nexpect info QV_GEN_INFO_NO_SPAWN_SLOTS and cell quill 0");

  scene.SetSlots(3);
  StartWriting(scene);
  scene.Play("choose Random2\nwait 1\nexpect cell quill 1 and data quill Inked and not flag QuillNotUsed");
  EXPECT_THAT(scene.Bar(), ElementsAre("quill", "sheet"));
}

// The deactivator is on from the start, yet the first click names the level and the second the
// activator. Its own answer comes last, which fixes the order of the three tests.
TEST(WrittenScroll, TestsTheLevelThenItsTwoGatesAndIsCastOnAFullBar) {
  Scene scene(kDesk, {.slots = 1});
  GiveAll(scene, {"dispel"});
  scene.Flags().Set("DeactivatorFlag1", true);
  scene.Click("dispel");
  scene.GoTo(1);
  scene.Click("dispel");
  scene.Flags().Set("ActivatorFlag1", true);
  scene.Click("dispel");
  EXPECT_THAT(scene.Infos(), ElementsAre("NOT_HERE", "NOT_YET", "NO_MORE"));
  scene.Play("expect not flag SetFlag1");

  scene.Flags().Set("DeactivatorFlag1", false);
  scene.Reload();
  // The one slot is held by the scroll itself, and both burst and glyph still appear.
  scene.Play("expect effect dispel glow\nclick dispel\nexpect flag SetFlag1 and bar empty and not effect dispel");
  EXPECT_THAT(scene.Spawns(), ElementsAre("burst", "glyph"));
}

// A click on the scroll in flight must neither cast it nor stop it from joining the stack. Casting
// takes the count from 2 to 1, and the next click is answered with NO_MORE instead of casting the
// rest.
TEST(WrittenScroll, AStackCastsOnceAndANewcomerInFlightNever) {
  Scene scene(kDesk);
  ComeToTheSpellsPlace(scene);
  GiveAll(scene, {"dispel"});
  scene.Stage().Spawn({"dispel"});
  scene.Game().Settle();
  EXPECT_THAT(scene.Events(), Not(Contains(StartsWith("scroll bar"))));
  scene.Play(R"(
    click dispel@2
    wait
    expect not flag SetFlag1 and data dispel StackCount 2 and not object dispel@2
    click dispel
    expect flag SetFlag1 and effect dispel glow
    click dispel
    expect info NO_MORE and data dispel StackCount 1 and bar dispel)");
}

// This form is not in the bar after a load and carries no glow. One cast removes the whole object
// even with a count of 2.
TEST(WrittenScroll, TheSecondFormIsCastWhereItAppearsWhateverItsCount) {
  Scene scene(kDesk);
  GiveAll(scene, {"loose"});
  scene.Object("loose").data.Set("StackCount", 2);
  scene.Flags().Set("DeactivatorFlag1", true);
  scene.Reload();
  scene.Play("expect bar empty and not effect loose\nclick loose\nexpect info NOT_HERE");

  // Nothing here clears DeactivatorFlag1, so the cast shows that this form goes ahead with that
  // flag set.
  ComeToTheSpellsPlace(scene);
  scene.Play("click loose\nexpect flag SetFlag1 and sample QvSFX_gen_ObjectUsed\nwait\nexpect not object loose");
  EXPECT_THAT(scene.Spawns(), ElementsAre("burst", "glyph"));
}

}  // namespace
}  // namespace qv
