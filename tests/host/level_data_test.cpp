#include "host/error.h"
#include "tests/support/props.h"

namespace qv {
namespace {

TEST(LevelData, HasShortWaysToSayRepetitiveThings) {
  Scene scene(R"(
    [[template]]
    name = "knob"
    behaviour = "probe"
    polygons = 3
    on = [1]
    cells = 4
    aliases = ["Sum", "Flag_08..10"]
    data = {Weight = 1, "Text1..3" = "INFO_%d", Text2 = "%d", "Next1..2" = [7, [8, true]]}

    [[object]]
    name = "left"
    like = "knob"
    off = [1]
    data = {Weight = 10, Sum = "Total"}

    [images]
    gone = false)",
              WithProps());
  scene.Play(R"(expect data left Weight 10 and data left Sum Total and data left Flag_09 Flag_09
                expect data left Text3 INFO_3 and data left Text2 %d
                expect data left Next1 7 and data left Next2 8 and data left Next2 true)");
  EXPECT_THAT(scene.PolygonsOn("left"), ElementsAre(0, 2));
  EXPECT_EQ(scene.Game().FindImage(scene.Object("left").smallImage)->cellCount, 4);
  EXPECT_TRUE(scene.Game().FindImage("any"));
  EXPECT_FALSE(scene.Game().FindImage("gone"));
  EXPECT_FALSE(scene.Game().FindImage(""));
}

TEST(LevelData, ThatIsFaultyIsRefusedWithItsLine) {
  constexpr std::pair<std::string_view, std::string_view> kCases[] = {
      {"slots = = 3", "rror while parsing"},
      {"slots = f\n", "saw 'f\\x0a'"},
      {"slot = 3", "unknown key \"slot\""},
      {"slots = 'many'", "expected an integer"},
      {"object = 3", "expected a list"},
      {"object = [{}]", "no name"},
      {"object = [{name = 'a', behavior = 'probe'}]", "unknown key \"behavior\""},
      {"object = [{name = 'a', behaviour = 'prob'}]", "unknown behaviour \"prob\""},
      {"object = [{name = 'a', draw = 'Draw'}]", "unknown draw mode"},
      {"object = [{name = 'a', polygons = 2, on = [2]}]", "from 0 to 1"},
      {"object = [{name = 'a', polygons = 999999}]", "from 0 to 256"},
      {"object = [{name = 'a', covers = ['b 1']}]", "no object \"b\""},
      {"object = [{name = 'a', covers = ['a x']}]", "no polygon number"},
      {"object = [{name = 'a', like = 'b'}, {name = 'b', like = 'a'}]", "no other object"},
      {"spawn = [{name = 'a'}, {name = 'a'}]", "already"},
      {"flags = {A = nan}", "expected a number"},
      {"flags = {A = 9999999999}", "expected an integer"},
      {"flags = {A = [1, 2]}", "one value of each type"},
      {"flags = {A = 1979-05-27}", "expected a boolean"},
      {"flags = {'A3..1' = 0}", "a run of keys"},
      {"flags = {'A1..3' = [1, 2]}", "expected 3 values"},
      {"effects = {dust = 0}", "from 1"},
      {"books = {ATLAS = 999999999}", "from 1 to 1000"},
  };
  for (const auto& [text, why] : kCases) {
    const auto start = [fixture = "\n" + std::string(text)] { const Scene scene(fixture, WithProps()); };
    EXPECT_THAT(start, testing::ThrowsMessage<host::Error>(AllOf(StartsWith("fixture:2: "), HasSubstr(why)))) << text;
  }
}

}  // namespace
}  // namespace qv
