/*
 * Checks that FirstDifference names the step, by script name and line, at which a told text
 * departs from the recorded one, or else the start-up. The offsets where each step's output ends
 * are rebuilt from the text itself.
 */
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/recorded.h"

namespace qv {
namespace {

// A walkthrough of three steps whose text differs from the one recorded; the start-up tells nothing.
struct Lost {
  std::string_view recorded;
  std::string_view told;
  std::string_view named;
};

TEST(FirstDifference, NamesTheStepWhoseOutputDiffers) {
  const Lost cases[] = {
      {"> a\n      x\n> b\n      y\n> c\n", "> a\n      x\n> b\n> c\n", "under walk.txt:2: b"},
      {"> a\n      x\n> b\n      y\n> c\n      z\n", "> a\n      x\n> b\n      y\n> c\n", "under walk.txt:3: c"},
      {"> a\n      x\n> b\n      y\n> c\n", "> a\n      x\n> b\n      w\n      y\n> c\n", "under walk.txt:2: b"},
      {"> a\n      x\n> b\n      y\n> c\n", "> a\n      x\n> b\n      y\n   +1\n> c\n", "under walk.txt:2: b"},
      {"      s\n> a\n> b\n> c\n", "> a\n> b\n> c\n", "in the start-up"},
  };
  for (const Lost& lost : cases) {
    Told told{.text = std::string(lost.told), .script = {"a", "b", "c"}, .scriptName = "walk.txt"};
    // The start-up tells nothing and so ends at 0. The first case gives 0, 12, 16 and 20: the ends
    // of the start-up and of a, b and c.
    told.ends.push_back(0);
    for (std::size_t at = lost.told.find("\n> "); at != std::string_view::npos; at = lost.told.find("\n> ", at + 1)) {
      told.ends.push_back(at + 1);
    }
    told.ends.push_back(lost.told.size());
    EXPECT_THAT(FirstDifference(told, lost.recorded), testing::HasSubstr(lost.named)) << lost.told;
  }
}

}  // namespace
}  // namespace qv
