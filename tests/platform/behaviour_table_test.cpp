#include "platform/operation.h"
#include "tests/support/props.h"

namespace qv {
namespace {

struct Tries {
  int count = 3;
};

constexpr std::string_view kTwoProbes = R"(
object = [{name = "one", behaviour = "probe"}, {name = "two", like = "one"}, {name = "other", behaviour = "ticker"}])";

TEST(WorkingVariables, AreSharedByABehavioursObjectsAndLastUntilTheNextStartUp) {
  Scene scene(kTwoProbes, WithProps());
  ++Working<Tries>(scene.Object("one")).count;
  scene.Reload(StartUpKind::kSame);
  EXPECT_EQ(Working<Tries>(scene.Object("two")).count, 4);
  EXPECT_EQ(Working<Tries>(scene.Object("other")).count, 3);

  scene.Reload(StartUpKind::kFresh);
  EXPECT_EQ(Working<Tries>(scene.Object("one")).count, 3);
}

TEST(Operation, ThatATableLacksOrOffersWithOtherArgumentsIsAFailedInvariant) {
  Scene scene(kTwoProbes, WithProps());
  scene.Call("one", OwnerOperation{"Polish"});
  scene.Call("one", Operation<bool(LevelObject&)>{"NormalSize"});
  EXPECT_THAT(scene.TakeFailures(), ElementsAre(HasSubstr("Polish"), HasSubstr("NormalSize")));
}

}  // namespace
}  // namespace qv
