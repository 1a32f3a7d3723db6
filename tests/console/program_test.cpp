/*
 * Runs the whole console program on a small game in a folder of the test's own and compares what
 * it tells with the text expected. The fixture writes the stage files, a test damages or adds to
 * them, and Play hands the folder to console::Play with string streams for the terminal. What a
 * run tells stays in out and errors until the next run replaces it, while changes to the folder
 * last for the rest of the test.
 */
#include "console/program.h"

#include <filesystem>
#include <sstream>

#include <sys/stat.h>

#include "host/files.h"
#include "tests/support/folder.h"
#include "tests/support/props.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// A game of eight stages, each of which is entered at level 1 and left through its door.
class Program : public testing::Test {
 protected:
  Program() {
    for (int stage = 0; stage <= host::kLastStage; ++stage) {
      Write(fmt::format("s{:02}/stage.toml", stage), R"(
        first_level = 1
        level = 1
        object = [
          {name = "door", behaviour = "probe", data = {Level = 1, NextStage = true}},
          {name = "tree", behaviour = "probe", data = {Spawn = "apple"}},
          {name = "trap", behaviour = "probe", data = {Fail = true}},
        ]
        spawn = [{name = "apple", behaviour = "item", type = "Key"}])");
      Write(fmt::format("s{:02}/walkthrough.txt", stage), "# Out.\nexpect bar empty\nclick tree\nclick door\n");
    }
  }
  std::string Write(const std::string& pName, std::string_view pText) const {
    fs::create_directories((folder / pName).parent_path());
    host::ReplaceFile(folder / pName, pText);
    return folder / pName;
  }

  // The argument is taken as a copy, so the folder can be filled in here. The result is false once
  // anything has failed, even if the game was played to its end.
  bool Play(console::Arguments pArguments, const std::string& pInput = "") {
    pArguments.data = folder.Path();
    std::istringstream in(pInput);
    std::ostringstream outStream;
    std::ostringstream errorStream;
    const bool flawless = console::Play(Props(), pArguments, {in, outStream, errorStream});
    out = outStream.str();
    errors = errorStream.str();
    return flawless;
  }

  const TestFolder folder;
  std::string out;
  std::string errors;
};

TEST_F(Program, TellsAStageThatIsPlayedAloneAndNeedsNoOther) {
  fs::remove_all(folder / "s04");
  EXPECT_TRUE(Play({.stage = 3})) << errors;
  EXPECT_EQ(out,
            "      level 1\n# Out.\n> expect bar empty\n> click tree\n      spawn apple\n> click door\n   +1\n"
            "stage 3 complete\n");

  EXPECT_TRUE(Play({.stage = 3, .trace = true}));
  EXPECT_THAT(out, HasSubstr("    log apple OnLevelExit\nstage 3 complete"));
}

TEST_F(Program, PlaysAllStagesAsOneGameEachFromAnEmptyBar) {
  EXPECT_TRUE(Play({})) << errors;
  EXPECT_THAT(out, testing::EndsWith("stage 7 complete\ngame complete\n"));
}

TEST_F(Program, ProbesEachLevelAsItIsEnteredAndAsItComesToStandOtherwiseAndFailsOnAProbesInvariant) {
  Write("s03/walkthrough.txt", "click tree\nclick door\n");
  EXPECT_FALSE(Play({.stage = 3, .probe = true}));
  EXPECT_THAT(out, testing::StartsWith(
                       "      level 1\n      ? stage 3, level 1, tick 0\n      ? click: door 0, tree 0, trap 0\n"));
  EXPECT_THAT(out, HasSubstr("      ? click tree 0\n      ?       log tree OnClick 0\n      ?       spawn apple\n"));
  // Once the apple is in the bar, what it brings is new, and so is leaving with it; the rest is as it was.
  EXPECT_THAT(out,
              HasSubstr("\n> click tree\n      spawn apple\n      ? stage 3, level 1, tick 0 (2)\n      ? bar: apple\n"
                        "      ? idle 1550 ticks\n      ?       nothing\n      ? click door 0\n"));
  EXPECT_THAT(out, HasSubstr("      ? click apple 0\n      ?       hold\n"));
  EXPECT_THAT(out, testing::EndsWith("      ? all else as at tick 0\n> click door\n   +1\nstage 3 complete\n"));
  EXPECT_THAT(errors,
              AllOf(testing::StartsWith(
                        "at the start: in a probe: click trap 0: failed invariant: trap (probe): it was told to\n"),
                    HasSubstr("s03/walkthrough.txt:1: in a probe: click trap 0: failed invariant: trap (probe): it was "
                              "told to\n"),
                    HasSubstr("s03/walkthrough.txt:1: in a probe: use apple on trap 0: failed invariant: trap (probe): "
                              "it was told to\n")));
}

// Each mistake is made in an earlier stage than the last: 5, then 2, then 0. The old ones stay in
// the folder, and a run ends at the first it meets, so in another order they would hide the new
// one.
TEST_F(Program, FailsWithOneLineWhenTheGameCannotGoOn) {
  Write("s05/walkthrough.txt", "click tree");
  EXPECT_FALSE(Play({}));
  EXPECT_THAT(errors, testing::EndsWith("s05/walkthrough.txt: it does not complete stage 5\n"));

  Write("s02/stage.toml", "level = 0");
  EXPECT_FALSE(Play({}));
  // Stage 2 is loaded when stage 1's door is clicked, so that click is blamed.
  EXPECT_THAT(errors, AllOf(HasSubstr("s01/walkthrough.txt:4: "), HasSubstr("stage 2 has no level 1")));

  fs::remove_all(folder / "s00");
  EXPECT_FALSE(Play({}));
  EXPECT_THAT(errors, testing::EndsWith("s00: no level data\n"));
}

TEST_F(Program, StopsAScriptAtAMistakeButGoesOnWithTypedCommands) {
  const std::string script = Write("script", "\nclick tee\nclick tree");
  EXPECT_FALSE(Play({.scripts = {script}}));
  EXPECT_EQ(errors, script + ":2: there is no \"tee\" in play\n");
  EXPECT_THAT(out, Not(HasSubstr("apple")));

  EXPECT_FALSE(Play({.scripts = {"-"}}, "click tee\nclick tree\nlook"));
  EXPECT_THAT(out, AllOf(HasSubstr("click: door 0, tree 0, trap 0\n"), HasSubstr("bar: apple\n")));
}

TEST_F(Program, PlaysOnAfterAFailedInvariantAndFailsInTheEnd) {
  EXPECT_FALSE(Play({.stage = 0, .scripts = {Write("script", "click trap\nclick door")}}));
  EXPECT_THAT(errors, HasSubstr("script:1: failed invariant: trap"));
  EXPECT_THAT(out, HasSubstr("stage 0 complete"));
}

TEST_F(Program, LoadsASaveOfAnotherRunAndWritesNoOtherFile) {
  const std::string save = folder / "my save";
  const std::string victim = Write("victim", "mine");
  // A save that wrote its text through this link would change the victim, which is read again
  // after the run.
  fs::create_symlink(victim, save + ".part");
  EXPECT_TRUE(Play({.scripts = {"-"}}, "click door\nclick tree\nsave " + save)) << errors;
  EXPECT_EQ(host::ReadFile(victim), "mine");
  EXPECT_TRUE(Play({.scripts = {"-"}}, "load " + save + "\nexpect stage 1 and bar apple")) << errors;
}

TEST_F(Program, RefusesWithOneLineAFileThatCouldKeepItWaitingOrANameThatWouldBeCut) {
  // Opening a fifo to read waits until someone opens it to write, so without the check the test
  // would hang instead of failing.
  const std::string fifo = folder / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(Play({.scripts = {fifo}}));
  EXPECT_EQ(errors, fifo + ": is not a regular file\n");
  EXPECT_FALSE(Play({.scripts = {"-"}}, "load " + fifo + "\nsave " + fifo));
  EXPECT_EQ(errors, fmt::format("input:1: {0}: is not a regular file\n"
                                "input:2: {0}: is not a regular file, so it is not replaced\n",
                                fifo));

  const std::string save = folder / "target";
  // A C string ends at the zero byte, so a name handed on unchecked would make the file "target";
  // the last line looks for it.
  EXPECT_FALSE(Play({.scripts = {"-"}}, "save " + save + std::string(1, '\0') + ".save"));
  EXPECT_EQ(errors, "input:1: " + save + "\\x00.save: a file's name cannot hold a control character\n");
  EXPECT_FALSE(fs::exists(save));
}

}  // namespace
}  // namespace qv
