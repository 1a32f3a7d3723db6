/*
 * Writes reports as plain text, has Told pass them to a Transcript as commands and events, and
 * compares the lines that come out. Much of what is checked is what the transcript sums up: ticks
 * without an event, runs of the same line and frames that repeat the last. It therefore has to
 * hold lines back until a later report or its end.
 */
#include "console/transcript.h"

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "console/script.h"
#include "console/words.h"

namespace qv {
namespace {

using enum host::EventKind;

// Tells what the host reports, given a line each: "> COMMAND", "tick", "frame", or a kind and its subject.
std::string Told(std::string_view pReports, bool pTrace = true) {
  const std::map<std::string_view, host::EventKind> kinds = {
      {"tick", kTick},     {"frame", kFrame}, {"draw", kDraw},          {"info", kInfo},
      {"sample", kSample}, {"label", kLabel}, {"stage", kStageComplete}};
  std::ostringstream out;
  {
    // The block ends the transcript before the text is read, as nothing else here tells it that no
    // more reports follow.
    console::Transcript transcript(out, pTrace);
    for (const std::string& line : console::LinesOf(pReports)) {
      console::Words words(line);
      const std::string_view kind = words.Take("a kind");
      if (kind == ">") {
        transcript.Line(words.Rest());
      } else {
        transcript.Event({kinds.at(kind), words.AtEnd() ? "" : words.Take("a subject"), {}});
      }
    }
  }
  return out.str();
}

TEST(Transcript, MarksEachLaterTickAndTheTicksThatACommandTook) {
  // Ticks are counted from the last command and shown where the number has changed: A comes after
  // two, B in the same tick, C after a third. The last two ticks bring nothing and are told as +5
  // before the next command.
  EXPECT_EQ(Told("> wait 5\ntick\ntick\ninfo A\nsample B\ntick\nsample C\ntick\ntick\n"
                 "> expect info A\n> click door\ntick\nsample D\nstage 3"),
            "> wait 5\n"
            "   +2 info A\n"
            "      sample B\n"
            "   +3 sample C\n"
            "   +5\n"
            "> expect info A\n"
            "> click door\n"
            "   +1 sample D\n"
            "stage 3 complete\n");
  EXPECT_EQ(Told("> wait\nsample A\ntick\nstage 3"), "> wait\n      sample A\n   +1\nstage 3 complete\n");
}

TEST(Transcript, CountsARunOfTheSameLineAlsoOverTicks) {
  // X is told once at the start, twice after the first tick and once after the second, which makes
  // four; sample A then ends the run.
  EXPECT_EQ(Told("> wait 3\nlabel X\ntick\nlabel X\nlabel X\ntick\nlabel X\nsample A\nlabel X\ntick\n> hover\nlabel X"),
            "> wait 3\n"
            "      label X (4 times)\n"
            "   +2 sample A\n"
            "      label X\n"
            "   +3\n"
            "> hover\n"
            "      label X\n");
  // Without the trace, the labels are not told, and so they part no run.
  EXPECT_EQ(Told("info A\nlabel X\ninfo A\ninfo B", false), "      info A (2 times)\n      info B\n");
}

TEST(Transcript, TellsAFrameOnlyWhenItDiffersFromTheLast) {
  // Frame b repeats a and is left out, c has the same drawings in another order, and the empty d
  // is told once but not again at e.
  EXPECT_EQ(Told("> a\nframe\ndraw door\ndraw key\n"
                 "> b\nframe\ndraw door\ndraw key\n"
                 "> c\ntick\nframe\ndraw key\ndraw door\n"
                 "> d\nframe\n"
                 "> e\nframe\n"
                 "> f\nframe\ndraw key\ndraw key\nsample A\ndraw door"),
            "> a\n      draw door\n      draw key\n"
            "> b\n"
            "> c\n   +1 draw key\n      draw door\n"
            "> d\n      draw nothing\n"
            "> e\n"
            "> f\n      draw key (2 times)\n      sample A\n      draw door\n");
  EXPECT_EQ(Told("frame\ndraw door", false), "");
}

// So that another number or order of definitions tells another line.
TEST(Transcript, TellsTheStartUpInALine) {
  const auto told = [](std::initializer_list<std::string_view> pIds) {
    std::ostringstream out;
    console::Transcript transcript(out, true);
    std::vector<std::string> lines;
    for (const std::string_view id : pIds) lines.push_back(fmt::format("Executing: {}", id));
    for (const std::string& line : lines) transcript.Event({kLog, line, {}});
    transcript.Event({kLog, "Start-up complete", {}});
    transcript.Event({kTick, "", {}});
    transcript.Event({kLevel, "0", {}});
    // The text is copied while the transcript still lives, so it has to be finished by hand.
    transcript.Finish();
    return out.str();
  };
  // Swapping the last two ids keeps the count at 3 but changes the digest. A single id is told as
  // it is, without one.
  EXPECT_EQ(told({"common", "globals", "gen_key"}),
            "      log Executing: 3 ids, common to gen_key (digest e6eb6e5c)\n"
            "      log Start-up complete\n"
            "   +1 level 0\n");
  EXPECT_THAT(told({"common", "gen_key", "globals"}),
              testing::StartsWith("      log Executing: 3 ids, common to globals (digest 6a9b8350)\n"));
  EXPECT_THAT(told({"common"}), testing::StartsWith("      log Executing: common\n      log Start-up complete\n"));
}

}  // namespace
}  // namespace qv
