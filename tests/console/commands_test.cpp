/*
 * Plays short scripts in small inline stages and checks how names resolve, how commands are
 * refused, what a load replaces and what a probe tells. A refused line comes back as text from
 * Refusal, so a test can go on in the same scene. A probe tries clicks, uses and waiting in copies
 * of the game and returns its findings as text and a list of failures. The Surveys passed to it
 * carry what earlier probes told, so the order of probes within a test decides what is told in
 * full, folded into a line or left out.
 */
#include "console/naming.h"
#include "console/probe.h"
#include "console/survey.h"
#include "host/error.h"
#include "tests/support/props.h"

namespace qv {
namespace {

// The two mugs share a name, which gives the index tests a namesake. The sheet stands only in the
// spawn list, so it is not in play until pile gives it. Polygon 1 of tub is on and polygon 0 is
// off, and its Size holds a number and a word, so that both kinds of comparison have something to
// match.
constexpr std::string_view kRoom = R"(
object = [
  {name = "tub", behaviour = "probe", polygons = 2, on = [1], data = {Size = [3, "big"]}},
  {name = "mug", behaviour = "item", type = "Key"},
  {name = "mug", like = "mug"},
  {name = "pile", behaviour = "item", type = "Key", data = {Spawn = "sheet"}},
  {name = "river", restless = true},
]
spawn = [{name = "sheet", behaviour = "item", type = "Key", data = {Piece = true}}]
flags = {Lit = true, Count = 5}
)";

TEST(Names, ABareOneIsWhatAPlayerWouldTakeAndAnIndexPicksAnother) {
  Scene scene(kRoom, WithProps());
  LevelObject& first = scene.Object("mug@1");
  LevelObject& second = scene.Object("mug@2");
  // Sets the first mug moving for 100 ticks, so the bare name falls to the second, which is the
  // one that Hold takes.
  first.position.MoveDecelerating({}, 100);
  scene.Hold("mug");
  EXPECT_EQ(scene.Stage().HeldObject(), &second);
  EXPECT_THAT(scene.Refusal("use mug@1 on tub"), HasSubstr("let go first"));

  scene.LetGo();
  EXPECT_THAT(scene.Refusal("use mug@1 on tub"), HasSubstr("wait first"));
  scene.Play("wait\nuse mug@1 on mug");
  EXPECT_EQ(scene.Stage().HeldObject(), &first);
}

TEST(Names, OfOneOutOfViewTellItsLevelWhileANamesakeIsInView) {
  Scene scene(R"(object = [
    {name = "door", behaviour = "ticker", data = {Level = 1}},
    {name = "lamp", behaviour = "probe"},
    {name = "back", behaviour = "ticker", level = 1, data = {Level = 0}},
    {name = "lamp", behaviour = "probe", level = 1},
  ])",
              WithProps());
  // The round trip ends in level 0, so the lamp of that level is in view and keeps the bare name,
  // while the other one needs its level added.
  scene.Click("door");
  scene.Click("back");
  std::vector<std::string> names;
  for (const host::LiveObject* live : scene.Stage().Objects().Named("lamp")) {
    names.push_back(console::NameOf(scene.Stage(), *live));
  }
  EXPECT_THAT(names, UnorderedElementsAre("lamp", "lamp (level 1)"));
}

TEST(Use, GoesOnWithThePieceThatAStackGaveAlsoAfterALoad) {
  Scene scene(kRoom, WithProps());
  scene.Use("pile", "tub");
  scene.Reload();
  // Drops the events of the first use and of the load, so that the one line left comes from the
  // second use. The script names pile, but tub is clicked with sheet, on polygon 1, the only one
  // it has on.
  scene.ClearEvents();
  scene.Use("pile", "tub");
  EXPECT_THAT(scene.LogLines(), ElementsAre("tub OnClick 1 with sheet"));
  EXPECT_THAT(scene.Refusal("click tub"), HasSubstr("sheet is on the pointer"));
}

TEST(Wait, EndsWhenAllButTheRestlessHaveComeToRest) {
  Scene scene(kRoom, WithProps());
  // A fade of a million ticks would hold up the wait if river were not marked restless; as it is,
  // the 40 ticks of tub's fade decide, and the wait ends at tick 42.
  scene.Object("river").opacity.Start(0, 255, 1e6);
  scene.Object("tub").opacity.Start(0, 255, 40);
  scene.Wait();
  EXPECT_EQ(scene.Stage().Ticks(), 42);

  // The same long fade on tub, which is not restless, makes a plain wait give up and name it. A
  // wait with a condition and a limit stops after its 9 ticks and tells the level it found.
  scene.Object("tub").opacity.Start(0, 255, 1e6);
  EXPECT_THAT(scene.Refusal("wait"), HasSubstr("tub does not come to rest"));
  EXPECT_EQ(scene.Refusal("wait until level 1 within 9"), "not so after 9 ticks (level: 0)");
}

TEST(Conditions, HoldOrSayHowThingsStand) {
  Scene scene(kRoom, WithProps());
  scene.Call("tub", [](LevelObject& pObj) {
    pObj.Audio().PlaySample("splash");
    pObj.Achievements().Award("WET", 100);
    pObj.Stage().Messages().ShowInfo("FULL", 0, 1);
    pObj.Panels().OpenMeter(pObj, 40, 60, "");
  });
  // Each pair holds a condition and the refusal expected for it, with none where the condition
  // holds. Of terms joined by "and", a refusal tells only the one that fails: Lit passes, Count is
  // 5 and not below 5, so only Count is told. Other is not among the room's flags, and it reads as
  // false.
  constexpr std::pair<std::string_view, std::string_view> kCases[] = {
      {"level 0 and stage 0 and not stage 0 complete and not game complete", ""},
      {"flag Lit and flag Count >= 5 and flag Count != 4 and flag Other false", ""},
      {"data tub Size < 4 and data tub Size big and polygon tub 1 and not object sheet", ""},
      {"panel Meter 40 60 and info FULL and sample splash and achievement WET and not balloon", ""},
      {"flag Lit and flag Count < 5", "not so (Count: 5)"},
      {"bar sheet", "not so (bar: mug, mug, pile)"},
      {"polygon tub 0", "not so (polygons on: 1)"},
      {"state sheet 0", "not so (sheet is not in play)"},
      {"not panel", "not so (panel: Meter 40 60)"},
      {"not object tab", "the stage has no object \"tab\""},
  };
  for (const auto& [condition, refusal] : kCases) EXPECT_EQ(scene.Refusal("expect " + std::string(condition)), refusal);

  // One more command is enough for the sample to be over, while the achievement stays.
  scene.Play("close\nexpect not sample splash and achievement WET");
}

TEST(Commands, ThatAreMalformedAreRefused) {
  Scene scene(kRoom, WithProps());
  // The lines cover missing arguments, unknown words and values out of range: the room has only
  // two mugs, so mug@3 picks none, and 99999999999 does not fit in a 32-bit integer.
  for (const char* line : {"dance",
                           "click",
                           "click tab",
                           "click tub one",
                           "click tub -1",
                           "click mug@3",
                           "click mug@",
                           "use mug",
                           "let",
                           "use mug on",
                           "wait -1",
                           "wait 99999999999",
                           "wait until",
                           "wait until level 0 within",
                           "expect weather",
                           "expect level 0 and",
                           "expect state tub",
                           "turn",
                           "choose",
                           "save",
                           "load",
                           "load /",
                           "look around"}) {
    EXPECT_NE(scene.Refusal(line), "") << line;
  }
}

// Its start says where, and its end what.
TEST(Commands, ThatQuoteAHugeInputAreRefusedWithAShortLine) {
  Scene scene(kRoom, WithProps());
  const std::string name(100'000, 'x');
  for (const std::string& line : {"click " + name, "save " + name, "hold " + name, name}) {
    const std::string refusal = scene.Refusal(line);
    EXPECT_LT(refusal.size(), 1000) << line.substr(0, 20);
    EXPECT_THAT(refusal, HasSubstr("xx[... ")) << line.substr(0, 20);
  }
  EXPECT_THAT(scene.Refusal("click " + name), testing::EndsWith("xxx\" in play"));

  // Each letter takes two bytes, C3 A9, so 50000 of them make 100000 bytes. A cut in the middle of
  // a letter would leave broken text, so it must fall after an A9 and before a C3: the 99304 bytes
  // cut are 49652 whole letters.
  std::string accents;
  for (int count = 0; count < 50'000; ++count) accents += "\u00e9";
  EXPECT_THAT(scene.Refusal("click " + accents),
              AllOf(HasSubstr("\xA9[... 99304 bytes cut ...]\xC3"), StartsWith("there is no \"\u00e9")));
}

TEST(RestartAndLoad, ThatFailsLeavesTheGameAsItWas) {
  Scene scene(kRoom, WithProps());
  scene.Hold("mug");
  const host::Game* game = &scene.Game();
  const std::string bytes = scene.Console().Save();
  EXPECT_THROW(scene.Console().RestartAndLoad("junk"), host::Error);
  EXPECT_THROW(scene.Console().RestartAndLoad(bytes.substr(0, bytes.size() - 1)), host::Error);
  ASSERT_EQ(&scene.Game(), game);
  // Lets go of the mug, so that finding it held at the end can come only from the load.
  scene.Play("expect held mug and level 0\nlet go\nclick tub");

  scene.Console().RestartAndLoad(bytes);
  // A load that succeeds puts another game in place, so the old pointer is compared here but must
  // not be followed.
  EXPECT_NE(&scene.Game(), game);
  scene.Play("expect held mug");
}

TEST(RestartAndLoad, TellsTheLoadButNotTheNewStartUp) {
  Scene scene = Scene::Walkthrough(0, "");
  std::vector<std::string> told;
  scene.Watch([&](const host::Event& pEvent) { told.push_back(host::Describe(pEvent)); });
  scene.Reload(StartUpKind::kFresh);
  // The start-up writes this line to the log when it is done, so its absence shows that the
  // watcher was not told of the new start-up, while the level entered by the load still reached
  // it.
  EXPECT_THAT(told, testing::AllOf(Contains("level 0"), Not(Contains("log Start-up complete"))));
}

// The clock tells each tick, which the probes leave out as what time brings anyway. The fog passes a click on to the
// tub.
constexpr std::string_view kSpots = R"(
object = [
  {name = "tub", behaviour = "probe", polygons = 3, on = [0, 2]},
  {name = "door", behaviour = "probe", data = {Level = 0}},
  {name = "trap", behaviour = "probe", data = {Fail = true}},
  {name = "fog", behaviour = "probe", depth = 9, covers = ["tub 2"], data = {Passes = true}},
  {name = "veil", behaviour = "probe", polygons = 0},
  {name = "clock", behaviour = "ticker", polygons = 0},
  {name = "mug", behaviour = "item", type = "Key"},
]
)";

TEST(Probe, TellsWhatEachSpotAnswersInACopyAndLeavesTheGameAsItWas) {
  Scene scene(kSpots, WithProps());
  // Tick 5 comes from the wait, and the click on door leads back into level 0; clearing the events
  // afterwards leaves just those that the probe causes.
  scene.Play("wait 5\nclick door");
  scene.ClearEvents();
  console::Surveys surveys;
  const console::Probed probed = console::Probe(scene.Console(), surveys);
  // Just the polygons that are on are tried, so tub answers at 0 and 2 but not at 1, and veil and
  // clock, which have none, are left out. The fog lies over tub 2, so both log that click, fog
  // first. A use takes the mug up first, which puts the answer of the target at +1. The failure of
  // trap does not end the probe: fog and mug are tried after it.
  EXPECT_EQ(probed.text,
            "? stage 0, level 0, tick 5\n"
            "? click: tub 0 2, door 0, trap 0, fog 0\n"
            "? exits: none\n"
            "? bar: mug\n"
            "? hints: none\n"
            "? states: tub 0, door 0, trap 0, fog 0, veil 0, clock 0\n"
            "? due: none\n"
            "? idle 12050 ticks\n"
            "?    +1 log clock OnUpdate 0 (12050 times)\n"
            "? click tub 0\n"
            "?       log tub OnClick 0\n"
            "? click tub 2\n"
            "?       log fog OnClick 0\n"
            "?       log tub OnClick 2\n"
            "? click door 0\n"
            "?       log door OnClick 0\n"
            "?       complete level (to level 0, transition 0)\n"
            "?       log tub OnLevelExit\n"
            "?       log door OnLevelExit\n"
            "?       log trap OnLevelExit\n"
            "?       log fog OnLevelExit\n"
            "?       log veil OnLevelExit\n"
            "?       log clock OnLevelExit\n"
            "?       log mug OnLevelExit\n"
            "?       level 0\n"
            "?       log tub OnLevelLoad\n"
            "?       log door OnLevelLoad\n"
            "?       log trap OnLevelLoad\n"
            "?       log fog OnLevelLoad\n"
            "?       log veil OnLevelLoad\n"
            "?       log clock OnLevelLoad\n"
            "?       log mug OnLevelLoad\n"
            "? click trap 0\n"
            "?       log trap OnClick 0\n"
            "?       failed invariant: trap (probe): it was told to\n"
            "? click fog 0, taken by tub 2\n"
            "?       log fog OnClick 0\n"
            "?       log tub OnClick 2\n"
            "? click mug 0\n"
            "?       hold (mug)\n"
            "?       log mug OnMoused\n"
            "?       log mug OnClick 0\n"
            "? use mug on tub 0\n"
            "?    +1 log tub OnClick 0 with mug\n"
            "?    +4\n"
            "? use mug on tub 2\n"
            "?    +1 log fog OnClick 0 with mug\n"
            "?       log tub OnClick 2 with mug\n"
            "?    +4\n"
            "? use mug on door 0\n"
            "?    +1 log door OnClick 0 with mug\n"
            "?       complete level (to level 0, transition 0)\n"
            "?       log tub OnLevelExit\n"
            "?       log door OnLevelExit\n"
            "?       log trap OnLevelExit\n"
            "?       log fog OnLevelExit\n"
            "?       log veil OnLevelExit\n"
            "?       log clock OnLevelExit\n"
            "?       log mug OnLevelExit\n"
            "?       level 0\n"
            "?       log tub OnLevelLoad\n"
            "?       log door OnLevelLoad\n"
            "?       log trap OnLevelLoad\n"
            "?       log fog OnLevelLoad\n"
            "?       log veil OnLevelLoad\n"
            "?       log clock OnLevelLoad\n"
            "?       log mug OnLevelLoad\n"
            "? use mug on trap 0\n"
            "?    +1 log trap OnClick 0 with mug\n"
            "?       failed invariant: trap (probe): it was told to\n"
            "?    +4\n"
            "? use mug on fog 0, taken by tub 2\n"
            "?    +1 log fog OnClick 0 with mug\n"
            "?       log tub OnClick 2 with mug\n"
            "?    +4\n");
  EXPECT_THAT(probed.failures, ElementsAre("click trap 0: failed invariant: trap (probe): it was told to",
                                           "use mug on trap 0: failed invariant: trap (probe): it was told to"));
  // The save calls OnSave, and nothing else reaches the game.
  EXPECT_THAT(scene.Events(), testing::Each(HasSubstr("OnSave")));
  EXPECT_EQ(scene.Stage().Ticks(), 5);

  // Time alone changes nothing that counts, so the game is the same.
  scene.Play("wait 3");
  EXPECT_THAT(console::Probe(scene.Console(), surveys).text,
              testing::EndsWith("? the same game as at tick 5, so it is not probed again\n"));
  // The click that failed in a copy now fails in the game itself. Ticks 5 and 3 make 8, so neither
  // the second probe nor the click took a tick.
  scene.Play("click trap");
  EXPECT_EQ(scene.Stage().Ticks(), 8);
  EXPECT_THAT(scene.TakeFailures(), ElementsAre(HasSubstr("it was told to")));
}

// That the game is not at rest after a try is not told where it would not be without the try either.
TEST(Probe, LeavesToTimeWhatKeepsTheGameFromRestWithoutTheTry) {
  Scene scene(R"(object = [{name = "lamp", behaviour = "probe"}, {name = "veil", behaviour = "probe"}])", WithProps());
  scene.Object("veil").opacity.Start(0, 255, 1000);
  console::Surveys surveys;
  // The block of veil follows straight on the one log line of lamp, so nothing is told of the fade
  // that is still running.
  EXPECT_THAT(console::Probe(scene.Console(), surveys).text,
              HasSubstr("? click lamp 0\n?       log lamp OnClick 0\n? click veil 0\n"));
}

// In casual mode the wait is longer, as the hint sparkles come too.
TEST(Probe, TellsWhatIsDueAndOnceEachWhatComesOfWaiting) {
  for (const bool casual : {false, true}) {
    Scene scene(R"(object = [{name = "clock", behaviour = "ticker", data = {KeyObject1 = "mug"}}]
                   spawn = [{name = "mug", behaviour = "item", type = "Key"}])",
                WithProps({.casual = casual}));
    scene.Give("mug");
    scene.ClearEvents();
    const int ticks = scene.Stage().Ticks();
    console::Surveys surveys;
    const console::Probed probed = console::Probe(scene.Console(), surveys);
    const int idle = casual ? console::kCasualIdleTicks : console::kIdleTicks;
    EXPECT_THAT(probed.text, HasSubstr(fmt::format("? due: use mug on clock\n"
                                                   "? idle {0} ticks\n"
                                                   "?    +1 log clock OnUpdate 0 ({0} times)\n"
                                                   "? click clock 0\n",
                                                   idle)));
    EXPECT_EQ(scene.Stage().Ticks(), ticks);
  }
}

// What waiting brings is told once for each kind and subject, and a detail that differs in a later one changes the
// line all the same.
TEST(Tally, TellsEachKindAndSubjectOnceWithItsCountAndADigestOfDetailsThatVary) {
  using enum host::EventKind;
  // Puts the given events, one tick apart, between two equal samples of door. The samples make a
  // line of their own, so a result has one line more than the given events need: three lines mean
  // two groups.
  const auto told = [](std::initializer_list<host::Event> pEvents) {
    console::Tally tally;
    tally.Add({kSample, "door", ""});
    for (const host::Event& event : pEvents) {
      tally.Tick();
      tally.Add(event);
    }
    tally.Add({kSample, "door", ""});
    return tally.Told();
  };
  // Equal details need no digest. The line keeps the tick at which its kind and subject first
  // came: +0 for door, though it comes again at the end, and +1 for the fade.
  EXPECT_THAT(told({{kFade, "veil", "to 255 at once"}, {kFade, "veil", "to 255 at once"}}),
              ElementsAre("   +0 sample door (2 times)", "   +1 fade veil (to 255 at once) (2 times)"));
  // A cell is counted by its object, though its subject also holds the cell.
  const auto cells = told({{kCell, "veil 0", ""}, {kCell, "veil 1", ""}, {kCell, "veil 2", ""}});
  EXPECT_THAT(cells, ElementsAre("   +0 sample door (2 times)",
                                 testing::MatchesRegex(R"(   \+1 cell veil 0 \(3 times, details vary, digest )"
                                                       R"([0-9a-f]{8}\))")));
  // The digest depends on which cells came and also on their order, so 0, 2, 1 differs from 0, 1,
  // 2.
  EXPECT_NE(cells, told({{kCell, "veil 0", ""}, {kCell, "veil 1", ""}, {kCell, "veil 3", ""}}));
  EXPECT_NE(cells, told({{kCell, "veil 0", ""}, {kCell, "veil 2", ""}, {kCell, "veil 1", ""}}));
  EXPECT_THAT(told({{kCell, "veil 0", ""}, {kCell, "lamp 0", ""}}), testing::SizeIs(3));
  // Images are grouped by the first two words of the subject: small a and small b share a line,
  // and big a gets its own.
  EXPECT_THAT(told({{kImage, "veil small a", ""}, {kImage, "veil small b", ""}, {kImage, "veil big a", ""}}),
              testing::SizeIs(3));
  EXPECT_THAT(console::Tally().Told(), ElementsAre("      nothing"));
}

// Working variables that a test hangs on tub. The probe does not tell them, so changing the count
// makes another game whose blocks read the same.
struct Count {
  int count = 0;

  friend bool operator==(const Count&, const Count&) = default;
};

TEST(Probe, PlaysInACopyThatHasTheWorkingVariablesOfTheGame) {
  Scene scene(kSpots, WithProps());
  Working<Count>(scene.Object("tub")).count = 7;
  const auto copy = scene.Console().LoadedCopy(scene.Console().Snapshot(), {});
  EXPECT_EQ(Working<Count>(*copy->Stage().FindObject("tub")).count, 7);

  // And a game whose working variables differ is another.
  console::Surveys surveys;
  console::Probe(scene.Console(), surveys);
  Working<Count>(scene.Object("tub")).count = 8;
  EXPECT_THAT(console::Probe(scene.Console(), surveys).text, Not(HasSubstr("the same game")));
}

// An item that does not come onto the pointer, as a paper that opens its close-up, is used on nothing, so no later
// block can name such a use as probed before.
TEST(Probe, NamesNoUseOfAnItemThatWasNeverHeldAsProbedBefore) {
  Scene scene(R"(
object = [
  {name = "tub", behaviour = "probe"},
  {name = "paper", behaviour = "item", type = "Key", data = {Spawn = "ash"}},
]
spawn = [{name = "ash", behaviour = "probe", polygons = 0}]
)",
              WithProps());
  console::Surveys surveys;
  for (const int count : {1, 2}) {
    Working<Count>(scene.Object("tub")).count = count;  // another game, with the same states, data and flags
    const std::string text = console::Probe(scene.Console(), surveys).text;
    // The second tells as the first did, and so it is told in a line.
    EXPECT_THAT(text, HasSubstr(count == 1 ? "? hold paper: paper did not come onto the pointer\n"
                                           : "? all else as at tick 0\n"));
    EXPECT_THAT(text, Not(HasSubstr("use paper on")));
  }
}

// A block that tells all that an earlier one told, but for the moment, is told in a line.
TEST(Probe, FoldsABlockThatTellsAllAsAnEarlierOne) {
  Scene scene(R"(object = [{name = "tub", behaviour = "probe"}, {name = "clock", behaviour = "ticker", polygons = 0}])",
              WithProps());
  console::Surveys surveys;
  EXPECT_THAT(console::Probe(scene.Console(), surveys).text, HasSubstr("? click tub 0\n"));
  scene.Wait(1);
  Working<Count>(scene.Object("tub")).count = 1;  // another game, which tells all the same
  EXPECT_EQ(console::Probe(scene.Console(), surveys).text, "? stage 0, level 0, tick 1\n? all else as at tick 0\n");
}

// Within a level a moment is surveyed only where the level stands as at none before: time alone changes nothing that
// counts, a state does, and then only what differs is told.
TEST(Probe, WithinALevelTellsOnlyAMomentThatStandsOtherwise) {
  Scene scene(R"(object = [{name = "tub", behaviour = "probe"}, {name = "clock", behaviour = "ticker", polygons = 0}])",
              WithProps());
  console::Surveys surveys;
  EXPECT_THAT(console::Probe(scene.Console(), surveys).text, HasSubstr("? states: tub 0, clock 0\n"));
  // False asks for the survey within a level. The level stands as the full probe found it, so the
  // text is empty.
  EXPECT_EQ(console::Probe(scene.Console(), surveys, false).text, "");
  scene.Wait(3);
  EXPECT_EQ(console::Probe(scene.Console(), surveys, false).text, "");
  scene.Object("tub").state = 5;
  // The states and the idle block, here 1550 ticks long, differ from those at tick 0 and are told
  // in full; the click on tub reads the same and is folded into the last line.
  EXPECT_EQ(console::Probe(scene.Console(), surveys, false).text,
            "? stage 0, level 0, tick 3\n? states: tub 5, clock 0\n? idle 1550 ticks\n"
            "?    +1 log clock OnUpdate 0 (1550 times)\n? all else as at tick 0\n");
  // State 5 has been surveyed by now, so it counts as known too.
  EXPECT_EQ(console::Probe(scene.Console(), surveys, false).text, "");
}

// What fails while such an item is taken up fails the probe, though nothing is used and nothing is told.
TEST(Probe, FailsOnAnInvariantThatFailsWhileAnItemIsTakenUpInVain) {
  Scene scene(R"(
object = [
  {name = "tub", behaviour = "probe"},
  {name = "paper", behaviour = "item", type = "Key", data = {Spawn = "ash", Fail = true}},
]
spawn = [{name = "ash", behaviour = "probe", polygons = 0}]
)",
              WithProps());
  console::Surveys surveys;
  const console::Probed probed = console::Probe(scene.Console(), surveys);
  EXPECT_THAT(probed.text, HasSubstr("? hold paper: paper did not come onto the pointer\n"));
  // The probe tries paper twice, by a click and by taking it up for a use, and each failure
  // carries the name of its try.
  EXPECT_THAT(probed.failures, ElementsAre("click paper 0: failed invariant: paper (item): it was told to",
                                           "hold paper: failed invariant: paper (item): it was told to"));
}

}  // namespace
}  // namespace qv
