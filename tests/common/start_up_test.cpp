/*
 * Runs StartUp on a store that is also its log, so a test lists ids and then reads back the lines
 * written. Ids are used up as they are handed out.
 */
#include "behaviours/common/start_up.h"

#include <deque>
#include <utility>

#include "behaviours/common/common.h"
#include "tests/support/scene.h"

namespace qv {
namespace {

// Lists the given ids, and can define all but "broken".
struct Listing final : DataStore, Log {
  explicit Listing(std::deque<std::string> pIds) : ids(std::move(pIds)) {}

  std::string NextBehaviourId() override {
    if (ids.empty()) return "";
    std::string id = ids.front();
    ids.pop_front();
    return id;
  }
  Definition DefinitionOf(std::string_view pId) const override {
    return pId == "broken" ? nullptr : &DefineBehaviour<cm::SetupTable>;
  }
  std::string Text(std::string_view pTextId) const override { return std::string(pTextId); }
  void Write(std::string_view pLine) override { lines.emplace_back(pLine); }

  std::deque<std::string> ids;
  std::vector<std::string> lines;
};

TEST(StartUp, RunsEveryIdButItsOwn) {
  // The capitals in the middle id get it skipped without a line, while the lower-case "boot" runs
  // like the first.
  Listing store({"first", "aBOOTb", "boot"});
  BehaviourRegistry registry;
  StartUp(store, store, registry);
  EXPECT_THAT(store.lines, ElementsAre("Executing: first\n", "Executing: boot\n", "Start-up complete\n"));
  EXPECT_NE(registry.Find("first"), nullptr);
  EXPECT_EQ(registry.Find("aBOOTb"), nullptr);
}

TEST(StartUp, StopsAtADefinitionThatCannotBeLoaded) {
  // The second id shows that the throw ends the run: neither it nor the completion line is logged.
  Listing store({"broken", "later"});
  BehaviourRegistry registry;
  EXPECT_THROW(StartUp(store, store, registry), FailedInvariant);
  EXPECT_THAT(store.lines, ElementsAre("Executing: broken\n"));
}

}  // namespace
}  // namespace qv
