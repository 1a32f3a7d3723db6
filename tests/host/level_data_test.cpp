#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "host/error.h"
#include "host/stage_reader.h"
#include "host/toml_text.h"
#include "tests/support/props.h"

namespace qv {
namespace {

using ::testing::AllOf;
using ::testing::ThrowsMessage;

std::string Repeated(std::string_view pText, int pCount) {
  std::string text;
  for (int count = 0; count < pCount; ++count) text += pText;
  return text;
}

// Reads a stage of files named f0, f1 ...
void ReadFiles(std::initializer_list<std::string> pTexts) {
  std::vector<host::DataFile> files;
  for (const std::string& text : pTexts) files.push_back({fmt::format("f{}", files.size()), text});
  host::ReadStage(0, files);
}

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
      {"dialogs.TALK = {sets = ['A']}", "unknown key \"sets\""},
      {"dialogs.TALK = {options = [{id = 'Action1', sets = ['A']}]}", "unknown key \"sets\""},
  };
  for (const auto& [text, why] : kCases) {
    const auto start = [fixture = "\n" + std::string(text)] { const Scene scene(fixture, WithProps()); };
    EXPECT_THAT(start, testing::ThrowsMessage<host::Error>(AllOf(StartsWith("fixture:2: "), HasSubstr(why)))) << text;
  }
}

// The TOML library overflows its stack on a key of very many parts, and takes other things for granted: no character
// beyond ASCII where it looks for whitespace or the end of a value, and a key or a value where one may stand.
TEST(LevelData, ThatTheTomlLibraryMustNotReadIsRefusedWithItsLine) {
  const struct {
    std::string text;
    int line;
    std::string_view why;
  } kCases[] = {
      {"a" + Repeated(".a", 49'999) + " = 1", 1, "a key has more than 32 parts"},
      {"[a" + Repeated(" . a", 49'999) + "]", 1, "a key has more than 32 parts"},
      {"flags = {x = 1, " + Repeated("'a'.", 32) + "a = 1}", 1, "a key has more than 32 parts"},
      {"a = " + Repeated("[", 300), 1, "nested more than 256 deep"},
      {"\xc3\xa9 = 1", 1, "beyond ASCII stands outside a string"},
      {"level = 0 \xc9\x90", 1, "beyond ASCII stands outside a string"},
      {"a = 1'\xc3\xa9'", 1, "beyond ASCII stands outside a string"},
      {"a = 1979-05-27 0'\xc3\xa9'", 1, "beyond ASCII stands outside a string"},
      {"a = 1979-05-27 0#", 1, "a date is followed by a space and one digit"},
      {"a = 1979-05-27T:", 1, "a time that follows a date and a `T` begins with no digit"},
      {"a = [1979-05-27t_07:32:00]", 1, "a time that follows a date and a `T` begins with no digit"},
      {"a = 1979-05-2" + Repeated("_", 115) + "7 00", 1, "an underscore stands elsewhere than between two digits"},
      {"a = {b = 1979-05-2" + Repeated("_", 117) + "7 # c}", 1, "an underscore stands elsewhere than between two"},
      {"a = 1979-05-27 0_7:32:00", 1, "an underscore stands elsewhere than between two digits"},
      {"a = [1_000, 1__0]", 1, "an underscore stands elsewhere than between two digits"},
      {"a = \"\\\xc3\xa9\"", 1, "a backslash stands before a character beyond ASCII"},
      {"a = \"\"\"\\ \xc3\xa9\"\"\"", 1, "a backslash stands before a character beyond ASCII"},
      {"a = \"\"\"\n\\\n\n  \xc3\xa9\"\"\"", 4, "a character beyond ASCII begins a line that a backslash joins"},
      {std::string("[\0", 2), 1, "a table header begins with no key"},
      {std::string("a = 'x\0'", 8), 1, "control character U+0000"},
      {"a = 1\n# \x7f", 2, "control character U+007F"},
      {"a = '\x1b'", 1, "control character U+001B"},
      {"a = 1\rb = 2", 1, "a carriage return stands alone"},
      {"[,", 1, "a table header begins with no key"},
      {"[[[a]]]", 1, "a table header begins with no key"},
      {"[", 1, "a table header begins with no key"},
      {"l=[\"\",\"\",}", 1, "a `}` closes a list"},
  };
  for (const auto& [text, line, why] : kCases) {
    const auto read = [&text = text] { ReadFiles({"slots = 3\n" + text}); };
    EXPECT_THAT(read, ThrowsMessage<host::Error>(AllOf(StartsWith(fmt::format("f0:{}: ", line + 1)), HasSubstr(why))))
        << text.substr(0, 40);
  }
}

// What TOML allows in strings and comments, and what it tells apart from them, is read as TOML reads it.
TEST(LevelData, TakesStringsAndCommentsAsTomlDoes) {
  const Scene scene(
      "\xEF\xBB\xBF# \xc3\xa9t\xc3\xa9 \"not a string\r\n"
      "[flags]  # '''\n"
      "\"a.b\" = 'C:\\dir # not a comment' # \"\n"
      "Multi = \"\"\"\none \"\" two \\\"\"\"\t\\\r\n   \n  \\u00e9 \xc3\xa9\"\"\"\"\"\n"
      "Literal = '''\n''x'' \\ # \xc9\x90''''\n"
      "Quoted = '''x'''' # '\xc9\x90\n"
      "Escaped = \"\\\" # \\\\ \\t\tx\"\n"
      "[[object]]\n"
      "name = 'o'\n"
      "data.'\xc3\xa9.\xc3\xa9' = [1.5, '\xc3\xa9', true]\n",
      WithProps());
  EXPECT_EQ(scene.Flags().String("a.b"), "C:\\dir # not a comment");
  EXPECT_EQ(scene.Flags().String("Multi"), "one \"\" two \"\"\"\t\u00e9 \u00e9\"\"");
  EXPECT_EQ(scene.Flags().String("Literal"), "''x'' \\ # \u0250'");
  EXPECT_EQ(scene.Flags().String("Quoted"), "x'");
  EXPECT_EQ(scene.Flags().String("Escaped"), "\" # \\ \t\tx");
  EXPECT_EQ(scene.Object("o").data.String("\u00e9.\u00e9"), "\u00e9");

  // TOML that is no level data.
  for (const std::string& text :
       {"a" + Repeated(" . a", 31) + " = 1", "[a" + Repeated(".'a'", 31) + "]",
        "a = {" + Repeated("a.", 31) + "a = [{b.c = 1}, 2]}",
        std::string("a = [1979-05-27 07:32:00.5, 1.5e3]  # \xc3\xa9"), "a = [" + Repeated("1.5, ", 40) + "]",
        std::string("a = [+1_000, 0xdead_BEEF, 0o7_7, 0b1_0, 6.626_070e-3_4, -1_0E+1_0]")}) {
    EXPECT_NO_THROW(host::CheckTomlText("f", text)) << text;
  }
}

// A `like` is followed through 16 tables at most. Without a bound, a long chain was followed again for each object
// at its end.
TEST(LevelData, RefusesALongChainOfLikes) {
  const auto chain = [](int pTemplates) {
    std::string text = "[[template]]\nname = 't0'\n";
    for (int index = 1; index < pTemplates; ++index) {
      text += fmt::format("[[template]]\nname = 't{}'\nlike = 't{}'\n", index, index - 1);
    }
    return text + Repeated(fmt::format("[[object]]\nname = 'o'\nlike = 't{}'\n", pTemplates - 1), 400);
  };
  ReadFiles({chain(16)});
  EXPECT_THAT([&] { ReadFiles({chain(4000)}); },
              ThrowsMessage<host::Error>(AllOf(StartsWith("f0:"), HasSubstr("`like` leads through more than 16"))));
}

// Runs make many keys of little text, so what they make is bounded for each object, for each file and for the stage.
TEST(LevelData, BoundsTheKeysThatRunsMake) {
  const std::string full = "[[object]]\nname = 'o'\naliases = ['A0..999']\n";
  ReadFiles({Repeated(full, 10), Repeated(full, 9) + "[flags]\n'B1..999' = 0"});

  const std::pair<std::string, std::string_view> kCases[] = {
      {"[[object]]\nname = 'o'\naliases = [" + Repeated("'A1..999', ", 5000) + "]",
       "f0:3: runs make more than 1000 keys for one object"},
      {"[flags]\n'A1..999' = 0\n'B0..1' = 0", "f0:3: runs make more than 1000 keys for one object"},
      {Repeated(full, 11), "f0:33: runs make more than 10000 keys in one file"},
      {"[[template]]\nname = 't'\ndata = {'A0..999' = 'x'}\n" + Repeated("[[object]]\nname = 'o'\nlike = 't'\n", 11),
       "f0:3: runs make more than 10000 keys in one file"},
  };
  for (const auto& [text, why] : kCases) {
    EXPECT_THAT([&text = text] { ReadFiles({text}); }, ThrowsMessage<host::Error>(StartsWith(why))) << why;
  }
  const std::string file = Repeated(full, 10);
  const auto readStage = [&] { ReadFiles({file, file, file, file, file, file}); };
  EXPECT_THAT(readStage, ThrowsMessage<host::Error>(StartsWith("f5:3: runs make more than 50000 keys in one stage")));
}

// A `like` gives each object the keys, covers and polygon numbers of the tables that it leads to, so what it copies is
// bounded for the stage. Without a bound, a template of 1,000 keys that 20,000 spawns were like made 20 million keys,
// and one whose `on` listed 100,000 polygons took 15 s for 30,000 objects.
TEST(LevelData, BoundsWhatLikesCopy) {
  const auto file = [](const std::string& pModel, int pObjects) {
    return "[[template]]\nname = 't'\npolygons = 2\n" + pModel + "\n" +
           Repeated("[[object]]\nname = 'o'\nlike = 't'\n", pObjects);
  };
  std::string keys = "K = 0";
  for (int key = 1; key < 1000; ++key) keys += fmt::format(", K{} = 0", key);
  const std::string covers = "'o 0'" + Repeated(", 'o'", 499);
  // Each gives an object a thousand copies.
  const std::string models[] = {"data = {" + keys + "}",
                                "aliases = ['A1..9'" + Repeated(", 'A'", 999) + "]",
                                "covers = [" + covers + ", " + covers + "]",
                                "covers = {0 = [" + covers + "], 1 = [" + covers + "]}",
                                "on = [1" + Repeated(", 1", 999) + "]",
                                "off = [0" + Repeated(", 0", 999) + "]"};
  for (const std::string& model : models) {
    EXPECT_NO_THROW(ReadFiles({file(model, 25), file(model, 25)})) << model.substr(0, 20);
    const auto read = [&] { ReadFiles({file(model, 25), file(model, 26)}); };
    const std::string_view why = "f1:82: `like` copies more than 50000 keys, covers and polygon numbers in one stage";
    EXPECT_THAT(read, ThrowsMessage<host::Error>(StartsWith(why))) << model.substr(0, 20);
  }
}

// Each option of a dialog gets the dialog's lists, so what options copy is bounded for the stage. Without a bound, a
// dialog of 10,000 names and 10,000 options, a file of 70 KB, took 6.1 GB.
TEST(LevelData, BoundsWhatDialogOptionsCopy) {
  const auto file = [](int pOptions) {
    return fmt::format("[dialogs.D{}]\nset = [{}]\nflags = [{}]\noptions = [{}]\n", pOptions, Repeated("'a', ", 50),
                       Repeated("'b', ", 50), Repeated("{}, ", pOptions));
  };
  EXPECT_NO_THROW(ReadFiles({file(250), file(250)}));
  const auto read = [&] { ReadFiles({file(250), file(251)}); };
  const std::string_view why = "f1:4: dialog options copy more than 50000 names of their dialogs' lists in one stage";
  EXPECT_THAT(read, ThrowsMessage<host::Error>(StartsWith(why)));
}

// A long string is short to write many times over: by a `like`, by a dialog's options and by a run, which repeats its
// string and its keys' names. The bytes of the strings that they copy are bounded for the stage. Without a bound, a
// template with a string of 500 KB that 10,000 objects were like, a file of 790 KB, took 4.8 GB.
TEST(LevelData, BoundsTheStringsThatAreCopied) {
  const std::string text((std::size_t{1} << 20) - 100, 'x');
  // Each makes the given number of copies of `text`, and a few bytes more, in the file, and gives the line of the last.
  const std::pair<std::function<std::string(int)>, int> kCopiers[] = {
      {[&](int pCopies) {
         return "[[template]]\nname = 't'\ndata = {s = '" + text + "'}\n" +
                Repeated("[[object]]\nname = 'o'\nlike = 't'\n", pCopies);
       },
       30},
      {[&](int pCopies) {
         return fmt::format("[dialogs.D{}]\ncall = '{}'\noptions = [{}]", pCopies, text, Repeated("{}, ", pCopies));
       },
       3},
      {[&](int pCopies) { return fmt::format("[flags]\n'A1..{}' = '{}'", pCopies, text); }, 2},
      {[&](int pCopies) { return fmt::format("[flags]\n'{}1..{}' = 0", text, pCopies); }, 2},
  };
  for (const auto& [copies, line] : kCopiers) {
    EXPECT_NO_THROW(ReadFiles({copies(8), copies(8)})) << line;
    const auto read = [&copies = copies] { ReadFiles({copies(8), copies(9)}); };
    const std::string why = fmt::format(
        "f1:{}: `like`s, dialog options and runs copy more than 16777216 bytes of strings in one stage", line);
    EXPECT_THAT(read, ThrowsMessage<host::Error>(StartsWith(why))) << line;
  }
}

// One object of a stage at most can be spawned by a name, whichever file holds it, and a cover names an object of any
// file, placed or spawnable.
TEST(LevelData, KnowsTheObjectsOfEveryFileOfTheStage) {
  const std::string spawn = "[[spawn]]\nname = 's'\ncovers = ['p']\n";
  const std::string placed = "[[object]]\nname = 's'\n[[object]]\nname = 'p'\ncovers = ['s', 'q']\n";
  EXPECT_NO_THROW(ReadFiles({spawn, placed, "[[spawn]]\nname = 'q'\n[[spawn]]\nname = 'p'\n"}));

  const auto spawnedTwice = [&] { ReadFiles({spawn, placed + "[[spawn]]\nname = 's'\n"}); };
  EXPECT_THAT(spawnedTwice, ThrowsMessage<host::Error>(StartsWith("f1:6: \"s\" can already be spawned from f0:1")));
  const auto coveringNothing = [&] { ReadFiles({spawn, "[[spawn]]\nname = 'p'\ncovers = ['q']\n"}); };
  EXPECT_THAT(coveringNothing, ThrowsMessage<host::Error>(StartsWith("f1:1: there is no object \"q\" to cover")));
}

}  // namespace
}  // namespace qv
