/*
 * Plays with things that the player carries in the bar: keys, stacks of coins, books, papers and
 * scrolls. Each group of tests has its own small level in TOML, from which a Scene is built; Give
 * puts an object into the bar, and Play runs console commands and expectations on it. Between
 * steps the tests change an object's data or a flag, or let a set number of ticks pass, since much
 * of what they check holds only during a flight, a fade or a spell.
 */
#include "tests/support/scene.h"

namespace qv {
namespace {

constexpr std::string_view kTools = R"(
  [[template]]
  name = "chest"
  behaviour = "gen_chest"
  data = { KeyObject = "key" }
  [[object]]
  name = "first"
  like = "chest"
  [[object]]
  name = "second"
  like = "chest"

  [[spawn]]
  name = "key"
  behaviour = "gen_key"
  type = "Key"
  depth = 3
  data = { ObjectName = "KEY", HintToBeDisabled = "USE_KEY" }
  [[spawn]]
  name = "tool"
  like = "key"
  behaviour = "gen_key_multi"
  data = { MaxKeyUses = 2 }
)";

TEST(Key, CannotBeTakenInFlight) {
  Scene scene(kTools);
  scene.Give("key");
  scene.Hold("key");
  scene.LetGo();
  scene.ClearEvents();
  // The click is accepted, yet the key is not held; the grab cursor, the sparkle and the label
  // stay away too until it lands.
  EXPECT_TRUE(scene.Click("key"));
  EXPECT_EQ(scene.Held(), "");
  EXPECT_EQ(scene.Cursor("key"), "CURSOR_POINTER");
  EXPECT_EQ(scene.Sparkle("key"), "");
  EXPECT_THAT(scene.Labels(), IsEmpty());

  scene.Wait();
  EXPECT_THAT(scene.Samples(), ElementsAre("QvSFX_gen_ObjectInInv"));
  EXPECT_THAT(scene.Bar(), ElementsAre("key"));
  EXPECT_EQ(scene.Object("key").depth, 3);
  EXPECT_EQ(scene.Cursor("key"), "CURSOR_GRAB");
  EXPECT_NE(scene.Sparkle("key"), "");
  EXPECT_THAT(scene.Labels(), Contains("KEY"));
}

TEST(Key, LeavesTheBarAtItsUseAndFadesWithoutFlyingBack) {
  Scene scene(kTools);
  scene.Stage().Hints().Add({"USE_KEY"});
  scene.Give("key");
  scene.Hold("key");
  scene.ClearEvents();
  scene.Use("key", "first");
  EXPECT_THAT(scene.Events(), ElementsAre("release (key)", "retire hint USE_KEY", "sample QvSFX_gen_ObjectUsed"));
  // The key is out of the bar at once but fades for 20 ticks: still there after 19, gone after one
  // more.
  scene.Play("expect bar empty\nwait 19\nexpect object key\nwait 1\nexpect not object key");
}

TEST(MultiUseKey, StaysHeldUntilItsLastUseAndRetiresNoHint) {
  Scene scene(kTools);
  scene.Stage().Hints().Add({"USE_KEY"});
  scene.Give("tool");
  // Both chests ask for "key" in their data, which the tool is not.
  for (const char* chest : {"first", "second"}) scene.Object(chest).data.Set("KeyObject", "tool");

  scene.Play("use tool on first\nexpect held tool and sample QvSFX_gen_ObjectUsed");
  // The second use is the last that MaxKeyUses = 2 allows; made quiet, it must empty the bar
  // without the sample that the first one played.
  scene.Object("tool").data.Set("KeyUsedQuiet", true);
  scene.Play("use tool on second\nexpect bar empty and not sample QvSFX_gen_ObjectUsed and hint USE_KEY");
}

// The coin is the stack and coin_2 the single piece taken from it; CloneObject and OriginalObject
// tie them to each other. The slot accepts a piece, and last_slot the stack itself, which is what
// the player holds once one coin is left.
constexpr std::string_view kCoins = R"(
  [[object]]
  name = "purse"
  behaviour = "gen_spawner"
  data = { SpawnObject = "coin" }
  [[object]]
  name = "pocket"
  like = "purse"
  [[object]]
  name = "slot"
  behaviour = "gen_chest"
  data = { KeyObject = "coin_2" }
  [[object]]
  name = "last_slot"
  like = "slot"
  data = { KeyObject = "coin" }

  [[spawn]]
  name = "coin"
  behaviour = "gen_key_stackable"
  type = "Key"
  data = { CloneObject = "coin_2", DeactivateFlag = "Worthless" }
  [[spawn]]
  name = "coin_2"
  like = "coin"
  behaviour = "gen_key_stackable_2"
  data = { OriginalObject = "coin" }
)";

TEST(Stack, HandsOutPiecesAndTakesThemBack) {
  Scene scene(kCoins);
  scene.Give("coin");
  scene.Give("coin");
  EXPECT_THAT(scene.LogLines(), ElementsAre(Numbered("Inc: [coin], [", scene.Object("coin").id) + "]"));
  scene.SetSlots(1);
  // Holding a piece takes the count from 2 to 1, and clicking the stack with it gives 2 again at
  // once, while the piece is still flying; it is gone after the wait.
  scene.Play(R"(
    hold coin
    expect held coin_2 and data coin StackCount 1
    let go
    click coin
    expect not held and data coin StackCount 2
    wait
    expect not object coin_2
    use coin on slot
    wait
    use coin on last_slot
    expect bar empty and not sample QvSFX_gen_ObjectUsed)");
}

TEST(Stack, CannotBeTakenUntilTheLastNewcomerHasArrived) {
  Scene scene(kCoins);
  scene.Give("coin");
  // The stack is clicked 70 ticks after the purse but only 40 after the pocket, so the second coin
  // is still under way.
  scene.Play("click purse\nwait 30\nclick pocket\nwait 40\nclick coin@1\nexpect not held\nwait\nhold coin");
}

TEST(Stack, GoesWithItsFlagAlsoWhileAMergeIsUnderWay) {
  // Both a new coin and a returned piece are caught early and late in their flight.
  for (const int ticksInFlight : {10, 59}) {
    for (const char* merge : {"click purse", "hold coin\nlet go"}) {
      Scene scene(kCoins);
      scene.Give("coin");
      scene.Give("coin");
      scene.Play(merge);
      scene.Wait(ticksInFlight);
      scene.Flags().Set("Worthless", true);
      scene.Play("wait\nexpect bar empty and not object coin and not object coin_2");
    }
  }
}

TEST(Stack, APieceThatOutlivesItsStackFailsTheInvariantAndIsDropped) {
  Scene scene(kCoins);
  scene.Give("coin");
  scene.Give("coin");
  scene.Hold("coin");
  // The piece gets a flag that is never set, so Worthless removes the stack and leaves the piece
  // in hand with nothing to go back to.
  scene.Object("coin_2").data.Set("DeactivateFlag", "Never");
  scene.Flags().Set("Worthless", true);
  scene.Play("wait\nlet go\nwait\nexpect bar empty and not object coin_2");
  EXPECT_THAT(scene.TakeFailures(), ElementsAre(HasSubstr("is gone")));
}

TEST(Stack, APieceSoundsItsUseOnlyWithASampleOfItsOwn) {
  for (const bool own : {true, false}) {
    SCOPED_TRACE(own);
    Scene scene(kCoins);
    scene.Give("coin");
    scene.Give("coin");
    scene.Hold("coin");
    if (own) scene.Object("coin_2").data.Set("KeyUsedSfxId", "clink");
    scene.ClearEvents();
    EXPECT_TRUE(scene.Use("coin_2", "slot"));
    EXPECT_EQ(scene.Samples(), own ? Scene::Strings{"clink"} : Scene::Strings{});
    scene.Play("expect data coin StackCount 1 and not held\nwait 20\nexpect not object coin_2");
  }
}

constexpr std::string_view kReading = R"(
  [[spawn]]
  name = "book"
  behaviour = "gen_book_full"
  type = "Key"
  data = { BookName = "HARD", BookFlag = "Read", DestroyLevel = 5 }
  [[spawn]]
  name = "note"
  like = "book"
  behaviour = "gen_book_info"
  data = { EasyBookName = "EASY", HintToBeAdded = "NEW", HintScene = 2, HintPoly1 = "door", HintToBeDisabled = "OLD" }
  [[spawn]]
  name = "paper"
  like = "book"
  behaviour = "gen_info_paper"
  big_image = "sheet"
  data = { ShowString = "WORDS", StringX = 10, StringY = 20, StringWidth = 150 }

  [images]
  sheet = { size = [200, 400] }
)";

TEST(Books, OpenTheEasyTextInCasualModeIfThereIsOne) {
  Scene scene(kReading, {.casual = true});
  scene.Give("book");
  scene.Give("note");
  // The book has no EasyBookName, so casual mode falls back to its BookName. The note has one, but
  // opens the hard text again once the profile turns hints off.
  scene.Play("click book\nexpect panel Book HARD and not held\nclose\nexpect flag Read");
  scene.Play("click note\nexpect panel Reading EASY\nclose");
  scene.Profile().Set("ShowHints", false);
  scene.Play("click note\nexpect panel Reading HARD");
}

TEST(Books, ANoteAddsItsHintOnceAndRetiresTheOtherEveryTime) {
  Scene scene(kReading);
  scene.Give("note");
  scene.Play("click note\nclose");
  EXPECT_THAT(scene.Events(), Contains("hint NEW (level 2, 'door' 0, '' 0)"));

  scene.Stage().Hints().Retire("NEW");
  scene.Stage().Hints().Add({"OLD"});
  scene.Click("note");
  // An empty list shows two things: OLD was retired at a later reading, and NEW was not added
  // again.
  EXPECT_THAT(scene.Hints(), IsEmpty());
}

TEST(Books, AreLeftBehindOnTheWayToTheirLevel) {
  Scene scene(kReading);
  // DestroyLevel stands in the book's data alone; the note and the paper have it through "like".
  for (const char* name : {"book", "note", "paper"}) scene.Give(name);
  scene.GoTo(4);
  EXPECT_THAT(scene.Bar(), ElementsAre("book", "note", "paper"));
  scene.GoTo(5);
  scene.Play("expect bar empty and not object book and not object note and not object paper");
}

TEST(InfoPaper, FadesInOverTheSceneWithItsText) {
  Scene scene(kReading);
  scene.Give("paper");
  scene.Click("paper");
  scene.Wait(10);
  const std::vector<Drawing> drawn = scene.Drawn("paper");
  ASSERT_EQ(drawn.size(), 3U);
  EXPECT_EQ(drawn[0].Alpha(), 170);
  EXPECT_EQ(drawn[1].position, (Vec2{412, 272}));
  EXPECT_EQ(drawn[2].text, "WORDS");
  // The text begins StringX = 10 to the right of the sheet's edge: 412 + 10 = 422.
  EXPECT_EQ(drawn[2].position, (Vec2{422, 308}));
  EXPECT_EQ(drawn[2].tint, (Colour{72, 65, 58, 85}));
  EXPECT_EQ(scene.Object("paper").closeButton.position, (Vec2{124, 312}));
  EXPECT_EQ(scene.Sparkle("paper"), "");

  scene.Play("wait\nclose paper\nwait");
  EXPECT_THAT(scene.Drawn("paper"), ElementsAre(testing::Field(&Drawing::tint, std::nullopt)));
}

constexpr std::string_view kMagic = R"(
  [[spawn]]
  name = "scroll"
  behaviour = "gen_scroll"
  type = "Key"
  [spawn.data]
  UseOnLevel = 1
  ActivatorFlag1 = "Learnt"
  SetFlag1 = "Cast"
  SpawnObject = "spell"
  SpawnGlyphObject = "glyph"
  ScrollParticleSystem = "glow"
  "InfoStr1..2" = ["NOT_YET", "NOT_HERE"]
  "InfoTime1..2" = 100

  [[spawn]]
  name = "spell"
  behaviour = "gen_scroll_magic_effect"
  data = { TargetX = 432, TargetY = 232, ParticleX = 1, ParticleY = 2, SetFlag1 = "Done" }
  [[spawn]]
  name = "aimless"
  behaviour = "gen_scroll_magic_effect"
  aliases = ["SetFlag1"]
  [[spawn]]
  name = "glyph"
  behaviour = "gen_psys_oneshot_spawned"
  data = { ParticleSystem = "runes" }

  [effects]
  QV_PSYS_BURST_SCROLL = 30
  runes = 50
)";

TEST(Scroll, IsCastOnlyOnItsLevelOnceItsFlagIsSetAndDespiteAFullBar) {
  Scene scene(kMagic, {.slots = 1});
  scene.Give("scroll");
  // The level is looked at before the flag: Learnt is not set either, but the text is NOT_HERE.
  scene.Play("expect effect scroll glow\nclick scroll\nexpect info NOT_HERE");
  scene.GoTo(1);
  scene.Play("click scroll\nexpect info NOT_YET");

  scene.Flags().Set("Learnt", true);
  scene.Play("click scroll\nexpect flag Cast and bar empty and effect glyph runes\nwait 50\nexpect not object glyph");
  EXPECT_EQ(scene.Object("spell").position.Current(), (Vec2{200, 150}));

  // The burst is seen 100 ticks after the cast; it lasts 30, and Done follows within 31.
  scene.Play(R"(
    wait 50
    expect effect spell QV_PSYS_BURST_SCROLL and sample QvSFX_gen_MagicHappens01 and not flag Done
    wait 31
    expect flag Done and not object spell)");
}

TEST(Scroll, ItsSpellTakesEffectAcrossLoads) {
  Scene scene(kMagic);
  scene.Stage().Spawn({"spell"});
  scene.Wait(10);
  scene.Reload();
  // Loading in state 2 must not lose the spell's end: the flag is set in the next tick.
  scene.Play("expect effect spell QV_PSYS_UNDYING_TRAIL_SCROLL\nwait until state spell 2");
  scene.Reload();
  scene.Play("wait 1\nexpect flag Done");
}

TEST(Scroll, ASpellWithoutCoordinatesFailsTheInvariantAndEnds) {
  Scene scene(kMagic);
  scene.Give("aimless");
  // Both missing pairs are reported, so the first failure does not cut the check short.
  EXPECT_THAT(scene.TakeFailures(), ElementsAre(HasSubstr("TargetX"), HasSubstr("ParticleX")));
  EXPECT_FALSE(scene.Has("aimless"));
}

TEST(Scroll, GlowsInTheBarUntilItIsCast) {
  Scene scene(kMagic);
  scene.Give("scroll");
  scene.Play("click scroll\nexpect info NOT_HERE and effect scroll glow");
  // The scene stands on level 0, so now the flag alone is missing, and the text changes to
  // NOT_YET. Neither refusal stops the glow.
  scene.Object("scroll").data.Set("UseOnLevel", 0);
  scene.Play("click scroll\nexpect info NOT_YET and effect scroll glow");

  scene.Flags().Set("Learnt", true);
  scene.ClearEvents();
  scene.Click("scroll");
  EXPECT_THAT(scene.Events(), Contains("stop effect (glow, scroll)"));
}

}  // namespace
}  // namespace qv
