/*
 * Checks the state that a behaviour keeps outside its objects, and what happens when an operation
 * is called that a behaviour's table cannot serve. Working variables belong to the behaviour, are
 * made on first request and are dropped by a fresh start-up.
 */
#include "platform/operation.h"
#include "tests/support/props.h"

namespace qv {
namespace {

// Starts at 3 rather than 0, so that a set with its first values differs from zeroed memory. The
// comparison lets WorkingVariables compare its sets.
struct Tries {
  int count = 3;

  friend bool operator==(const Tries&, const Tries&) = default;
};

constexpr std::string_view kTwoProbes = R"(
object = [{name = "one", behaviour = "probe"}, {name = "two", like = "one"}, {name = "other", behaviour = "ticker"}])";

TEST(WorkingVariables, AreSharedByABehavioursObjectsAndLastUntilTheNextStartUp) {
  Scene scene(kTwoProbes, WithProps());
  ++Working<Tries>(scene.Object("one")).count;
  scene.Reload(StartUpKind::kSame);
  // "two" is like "one" and shares its behaviour, so it sees 3 raised to 4; the ticker keeps its
  // own 3.
  EXPECT_EQ(Working<Tries>(scene.Object("two")).count, 4);
  EXPECT_EQ(Working<Tries>(scene.Object("other")).count, 3);

  scene.Reload(StartUpKind::kFresh);
  EXPECT_EQ(Working<Tries>(scene.Object("one")).count, 3);
}

TEST(WorkingVariables, AreCopiedAsValuesAndEqualOnlyWithTheSameSets) {
  WorkingVariables one;
  one.Get<Tries>().count = 4;
  WorkingVariables two = one;
  EXPECT_TRUE(two == one);
  ++two.Get<Tries>().count;
  EXPECT_EQ(one.Get<Tries>().count, 4);
  EXPECT_FALSE(two == one);
  // A set that has not been asked for is not the same as one with its first values.
  WorkingVariables fresh;
  WorkingVariables asked;
  asked.Get<Tries>();
  EXPECT_FALSE(fresh == asked);
}

TEST(Operation, ThatATableLacksOrOffersWithOtherArgumentsIsAFailedInvariant) {
  Scene scene(kTwoProbes, WithProps());
  scene.Call("one", OwnerOperation{"Polish"});
  scene.Call("one", Operation<bool(LevelObject&)>{"NormalSize"});
  // A failed call is recorded and does not throw, so both failures can be collected here.
  EXPECT_THAT(scene.TakeFailures(), ElementsAre(HasSubstr("Polish"), HasSubstr("NormalSize")));
}

}  // namespace
}  // namespace qv
