/*
 * Follows the writing of spells from the book and its loose page, through quill, ink and sheets,
 * to the casting of the finished scrolls. Most tests share one desk scene, give the objects they
 * need, and then drive them with clicks and flags. The book raises flags as its pages are turned,
 * the sheets use such flags to decide which spells to offer, and the scrolls use others as gates
 * and results. Stacks matter throughout, because several sheets or scrolls of one name share a
 * place in the bar, and one still in flight must not be used.
 */
#include <algorithm>
#include <iterator>

#include "tests/support/scene.h"

namespace qv {
namespace {

// The scrolls take their common data from the template and differ by behaviour and name. Sheet and
// book use the same flag names, Flag_Spells and Flag_Element, which is how reading unlocks
// writing. The five SpawnObject entries of the sheet belong to Action3 to Action7 in order, so
// Action6 writes planar, the fourth.
constexpr std::string_view kDesk = R"(
  [[object]]
  name = "ink"
  behaviour = "gen_source_unlimited"
  data = { KeyObject = "quill" }

  [[spawn]]
  name = "book"
  behaviour = "s05_sc04_inv_spell_book"
  type = "Key"
  data = { BookName = "SHORT", BookChange1 = "LONG", BookFlag = "Flag_Spells", BookFlag2 = "Flag_Element", DestroyLevel = 3 }
  [[spawn]]
  name = "page"
  behaviour = "s05_sc04_inv_paper"
  type = "Key"
  data = { OriginalObject = "book" }
  [[spawn]]
  name = "quill"
  behaviour = "s05_sc04_inv_quill"
  type = "Key"
  aliases = ["QuillNotUsed", "DeactivateFlag"]
  data = { InkPot = "ink" }
  [[spawn]]
  name = "sheet"
  behaviour = "s05_sc04_inv_prepared_paper"
  type = "Key"
  aliases = ["QuillNotUsed", "DeactivateFlag", "Flag_Spells", "Flag_Element"]
  [spawn.data]
  Quill = "quill"
  "SpawnObject1..5" = ["levitate", "lower", "sc04_inv_scroll_invisible", "planar", "element"]

  [[template]]
  name = "scroll"
  type = "Key"
  aliases = ["ActivatorFlag1", "SetFlag1..2", "SetOnUseFlag1..2"]
  [template.data]
  UseOnLevel1 = 1
  "SpawnObject1..2" = "burst%d"
  SpawnGlyphObject = "glyph"
  ScrollParticleSystem = "glow"
  "InfoStr1..3" = ["NOT_YET", "NOT_HERE", "NO_MORE"]
  "InfoTime1..3" = 50
  [[spawn]]
  name = "levitate"
  like = "scroll"
  behaviour = "s05_sc04_inv_levitate_scroll"
  data = { UseOnLevel2 = 2 }
  [[spawn]]
  name = "lower"
  like = "scroll"
  behaviour = "s05_sc04_inv_scroll_stack"
  [[spawn]]
  name = "sc04_inv_scroll_invisible"
  like = "lower"
  [[spawn]]
  name = "planar"
  like = "lower"
  [[spawn]]
  name = "element"
  like = "scroll"
  behaviour = "s05_sc04_inv_transfer_scroll"
  [[spawn]]
  name = "found"
  like = "scroll"
  behaviour = "s05_sc04_inv_scroll_stack2"
  [[spawn]]
  name = "burst1"
  [[spawn]]
  name = "burst2"
  [[spawn]]
  name = "glyph"

  [books]
  SHORT = 2
  LONG = 4
)";

// Clears the events after giving, so that a test which compares events afterwards starts from its
// own actions.
void GiveAll(Scene& pScene, std::initializer_list<std::string_view> pNames) {
  for (const std::string_view name : pNames) pScene.Give(name);
  pScene.ClearEvents();
}

// The object is still in flight afterwards.
void Launch(Scene& pScene, std::string_view pName) {
  // Settle is called instead of Wait, because a full wait would let the object land and join its
  // stack.
  pScene.Stage().Spawn({pName});
  pScene.Game().Settle();
}

// Needs the quill and a sheet in the bar. The quill is dipped anew each time, and the dialog is
// left open, so the caller must choose an outcome before the next call.
Scene::Strings StartWriting(Scene& pScene) {
  pScene.Play("use quill on ink\nuse quill on sheet\nexpect panel Dialog");
  return pScene.Stage().Panels().Top()->OutcomeNames();
}

// Meets both conditions of the scroll template: UseOnLevel1 is 1, and ActivatorFlag1 is the gate.
void ComeToTheSpellsPlace(Scene& pScene) {
  pScene.GoTo(1);
  pScene.Flags().Set("ActivatorFlag1", true);
}

TEST(SpellBook, TeachesTheElementSpellAPageLaterOnAPhone) {
  for (const bool phone : {false, true}) {
    Scene scene(kDesk, {.phone = phone});
    GiveAll(scene, {"book"});
    scene.Play("click book\nexpect panel Book SHORT\nturn all\nclose\nwait\nexpect not flag Flag_Element");
    scene.Give("page");
    scene.Play("expect not object page\nclick book\nexpect panel Book LONG\nturn 2\nwait");
    // After two turns of the long book the flag is up on a desktop but not yet on a phone, which
    // needs the third turn below.
    EXPECT_EQ(scene.Flags().Bool("Flag_Element"), !phone);
    scene.Play("turn\nwait\nexpect flag Flag_Element");
  }
}

TEST(SpellBook, IsNotTakenIntoItsDestroyLevel) {
  Scene scene(kDesk);
  scene.Give("book");
  scene.GoTo(2);
  EXPECT_THAT(scene.Bar(), ElementsAre("book"));
  scene.GoTo(3);
  scene.Play("expect bar empty and not object book");
}

TEST(LoosePage, WaitsUnseenForTheBook) {
  Scene scene(kDesk);
  scene.Give("page");
  scene.GoTo(2);
  // Level change and reload come before the check, so the page must stay hidden through both and
  // not just when it is given.
  scene.Reload();
  scene.Wait(100);
  EXPECT_EQ(scene.Object("page").opacity.Value(), 0);
  EXPECT_EQ(scene.Sparkle("page"), "");

  scene.Give("book");
  EXPECT_THAT(scene.Bar(), ElementsAre("book"));
  const Scene::Strings events = scene.Events();
  ASSERT_THAT(events, Contains("scroll bar (book)").Times(1));
  // The assertion above guarantees that find succeeds, so prev is the event directly before the
  // scroll. The bar must be shown first, or the player would miss the movement.
  EXPECT_EQ(*std::prev(std::ranges::find(events, "scroll bar (book)")), "show bar (60 ticks)");
  scene.Play("expect not object page\nclick book\nexpect panel Book LONG");
}

TEST(AcademySheets, OfferTheSpellsByTwoFlagsAndWriteEach) {
  Scene scene(kDesk);
  // Six sheets match the six choices made below: Action1, Action7 and Action3 to Action6. Each
  // uses up one sheet, but Action1 leaves no scroll, so five scrolls and the quill remain.
  GiveAll(scene, {"quill", "sheet", "sheet", "sheet", "sheet", "sheet", "sheet"});
  EXPECT_THAT(StartWriting(scene), ElementsAre("choose Action1", "choose Random2"));
  scene.Play("choose Action1");

  scene.Flags().Set("Flag_Element", true);
  EXPECT_THAT(StartWriting(scene), ElementsAre("choose Action1", "choose Action7", "choose Random2"));
  scene.Play("choose Action7");

  scene.Flags().Set("Flag_Spells", true);
  for (int option = 3; option <= 6; ++option) {
    StartWriting(scene);
    scene.Play(Numbered("choose Action", option));
  }
  EXPECT_THAT(scene.Bar(), ElementsAre("quill", "element", "levitate", "lower", "sc04_inv_scroll_invisible", "planar"));
}

TEST(AcademySheets, ForgetASpellThatAFullBarRefused) {
  Scene scene(kDesk, {.slots = 2});
  GiveAll(scene, {"quill", "sheet"});
  scene.Flags().Set("Flag_Spells", true);
  StartWriting(scene);
  scene.Play("choose Action3\nexpect info QV_GEN_INFO_NO_SPAWN_SLOTS and bar sheet");
  scene.SetSlots(3);
  StartWriting(scene);
  // Only planar may appear. If the refused Action3 were still remembered, levitate would be
  // spawned as well now that a third slot is free.
  scene.Play("choose Action6");
  EXPECT_THAT(scene.Spawns(), ElementsAre("planar"));
}

TEST(AcademySheets, TakeNoQuillDuringAMergeAndGoWithTheirFlag) {
  Scene scene(kDesk);
  GiveAll(scene, {"quill", "sheet"});
  Launch(scene, "sheet");
  // sheet@2 is the one in flight and sheet@1 the one it will join. Both must refuse the quill,
  // which stays inked in cell 1 and so loses nothing.
  scene.Play("use quill on ink\nuse quill on sheet@2\nuse quill on sheet@1\nexpect not panel and cell quill 1\nlet go");

  scene.Flags().Set("DeactivateFlag", true);
  scene.Play("wait\nexpect bar empty and not object sheet and not object quill");
}

TEST(AcademyScrolls, TestTheLevelBeforeTheGateAndAreCastOnAFullBar) {
  for (const char* name : {"levitate", "lower", "element", "found"}) {
    SCOPED_TRACE(name);
    Scene scene(kDesk, {.slots = 0});
    GiveAll(scene, {name});
    scene.Click(name);
    scene.GoTo(1);
    scene.Click(name);
    // The gate is closed for both clicks. Level 0 gives NOT_HERE and level 1 gives NOT_YET, so the
    // level must be tested first.
    EXPECT_THAT(scene.Infos(), ElementsAre("NOT_HERE", "NOT_YET"));

    scene.Flags().Set("ActivatorFlag1", true);
    scene.Reload();
    // After the reload a scroll that is in the bar must glow again, and one that is not must have
    // no effect.
    EXPECT_EQ(scene.Effect(name), scene.Bar().empty() ? "" : "glow");
    scene.Click(name);
    EXPECT_THAT(scene.Spawns(), ElementsAre("burst1", "glyph"));
    EXPECT_THAT(scene.Hints(), IsEmpty());
    scene.Play(fmt::format("expect flag SetFlag1 and not effect {0}\nwait\nexpect bar empty and not object {0}", name));
  }
}

TEST(AcademyScrolls, CannotBeCastWhileFlyingToTheirStack) {
  for (const std::string name : {"levitate", "lower", "element"}) {
    Scene scene(kDesk);
    ComeToTheSpellsPlace(scene);
    Launch(scene, name);
    Launch(scene, name);
    // The click is accepted although nothing is cast. The scroll then lands and makes a stack of
    // two, with the second object gone.
    EXPECT_TRUE(scene.Click(name + "@2"));
    scene.Play(fmt::format("wait\nexpect not flag SetFlag1 and data {0} StackCount 2 and not object {0}@2", name));
  }
}

TEST(LevitateScroll, WorksOnceAtEachOfItsPlacesInAnyOrder) {
  Scene scene(kDesk);
  GiveAll(scene, {"levitate", "levitate", "levitate"});
  scene.GoTo(2);
  // ActivatorFlag1 is still down here, so the second place works without that gate.
  scene.Play("click levitate\nexpect flag SetFlag2 and not flag SetFlag1\nclick levitate\nexpect info NO_MORE");
  ComeToTheSpellsPlace(scene);
  scene.Click("levitate");
  scene.Flags().Set("ActivatorFlag1", false);
  // With the gate closed again the answer is still NO_MORE, so a used place is recognised before
  // the gate is tested. Two of three scrolls are spent, which leaves a count of 1.
  scene.Play("click levitate\nexpect data levitate StackCount 1");
  EXPECT_THAT(scene.Spawns(), ElementsAre("burst2", "glyph", "burst1", "glyph"));
  EXPECT_THAT(scene.Infos(), ElementsAre("NO_MORE", "NO_MORE"));
}

TEST(InvisibleScroll, WorksOnceAndPointsAtTheStrongBoxes) {
  // This scroll is declared just like lower, which gives no hints when cast, so the different
  // result depends on this exact name.
  constexpr std::string_view kScroll = "sc04_inv_scroll_invisible";
  Scene scene(kDesk);
  ComeToTheSpellsPlace(scene);
  GiveAll(scene, {kScroll, kScroll});
  scene.Stage().Hints().Add({"QV_S05_SC2_HINT1"});
  scene.Click(kScroll);
  scene.Click(kScroll);
  EXPECT_THAT(scene.Hints(), ElementsAre("QV_S05_SC2_HINT2", "QV_S05_SC2_HINT3"));
  EXPECT_THAT(scene.Infos(), ElementsAre("NO_MORE"));
  EXPECT_EQ(scene.Effect(kScroll), "glow");
  EXPECT_EQ(scene.Object(kScroll).data.String("DefaultParticleSystem"), "glow");
}

TEST(TransferScroll, ClosesItsGateWithEachCast) {
  Scene scene(kDesk);
  ComeToTheSpellsPlace(scene);
  GiveAll(scene, {"element", "element"});
  // The first cast lowers the flag, so the second click is refused and one scroll stays until the
  // flag is raised again.
  scene.Play("click element\nclick element\nexpect info NOT_YET and data element StackCount 1");
  scene.Flags().Set("ActivatorFlag1", true);
  scene.Play("click element\nexpect bar empty and not flag ActivatorFlag1");
}

}  // namespace
}  // namespace qv
