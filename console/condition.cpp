/*
 * Turns the words of a condition into two functions, one that tells whether it holds and one that
 * spells out what is actually the case. Clauses are joined by "and", and the first word of each
 * picks the method that reads the rest. Words are taken and names checked during reading, while
 * the values are fetched on each call, so one condition can be tested again as the game moves on.
 * The functions keep pointers and string views, so the game, the memory and the text of the words
 * must outlive them.
 */
#include "console/condition.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "console/look.h"
#include "console/naming.h"
#include "host/error.h"

namespace qv::console {
namespace {

using host::EventKind;
using host::LiveObject;

// An operator, "=" unless the words give another.
class Comparison {
 public:
  // Takes one operator at most. If the next word is none of these, it is left for the caller and
  // "=" stands. The sign is a view of a literal, so copies of the comparison held by conditions
  // stay valid.
  explicit Comparison(Words& pWords) {
    for (const std::string_view sign : {"=", "!=", "<", "<=", ">", ">="}) {
      if (!pWords.TakeIf(sign)) continue;
      sign_ = sign;
      break;
    }
  }

  template <class Value>
  bool operator()(const Value& pActual, const Value& pWanted) const {
    // With 3 and 5, which differ, "!=" holds, and so do "<" and "<=", as both start with the sign
    // that 3 < 5 picks. With 5 and 5 it is "=", "<=" and ">=".
    if (pActual == pWanted) return sign_ == "=" || sign_ == "<=" || sign_ == ">=";
    return sign_ == "!=" || sign_.starts_with(pActual < pWanted ? '<' : '>');
  }

 private:
  std::string_view sign_ = "=";
};

// A key can hold a bool, an int and a string side by side, so the report lists every one that is
// there.
std::string Spelled(const CustomData& pData, std::string_view pKey) {
  Names values;
  if (pData.HasBool(pKey)) values.push_back(fmt::to_string(pData.Bool(pKey)));
  if (pData.HasInt(pKey)) values.push_back(fmt::to_string(pData.Int(pKey)));
  if (pData.HasString(pKey)) values.push_back(pData.String(pKey));
  return Listed(pKey, values);
}

// Without a pointer resting on something the text is empty, which the condition takes as no
// sparkle.
std::string_view Sparkle(const host::PointerLook& pLook) {
  return pLook.resting ? std::string_view(pLook.sparkle) : "";
}

// Each call of Read takes one clause. The words are shared with ReadCondition, so a clause starts
// where the one before it stopped.
class ConditionReader {
 public:
  ConditionReader(Words& pWords, host::Game& pGame, const Memory& pMemory)
      : words_(pWords), game_(&pGame), memory_(&pMemory) {}

  // A "not" covers its own clause alone: "not a and b" means that a fails and b holds. The report
  // is passed on unchanged, since it tells what is the case and not what was wanted.
  Condition Read() {
    if (!words_.TakeIf("not")) return Plain();
    const Condition plain = Plain();
    return {[holds = plain.holds] { return !holds(); }, plain.actual};
  }

 private:
  using ObjectTest = std::function<bool(const LiveObject&)>;
  using ObjectReport = std::function<std::string(const LiveObject&)>;

  Condition Plain() {
    const std::string_view word = words_.Take("a condition");
    // Local copies, because naming the members inside a [=] lambda would capture this, and the
    // reader is gone when the condition is tested.
    host::Game* game = game_;
    const Memory* memory = memory_;

    if (word == "level") return Level();
    if (word == "stage") return Stage();
    if (word == "game") return GameComplete();
    if (word == "bar") return Bar();
    if (word == "held") return Text(word, [=] { return HeldName(game->CurrentStage()); });
    if (word == "panel") return Panel();
    if (word == "flag") return Flag();
    if (word == "object") return Presence();
    if (word == "state") return Field(word, &LevelObjectFields::state);
    if (word == "cell") return Field(word, &LevelObjectFields::cell);
    if (word == "data") return Data();
    if (word == "polygon") return Polygon();
    if (word == "effect") return Effect();
    if (word == "hint") return OneOf("hints", [=] { return HintIds(game->CurrentStage()); });
    if (word == "exit") return OneOf("exits", [=] { return ExitIds(game->CurrentStage()); });
    if (word == "loop") return OneOf("loops", [=] { return LoopIds(game->Audio()); });
    if (word == "ambience") return Text(word, [=] { return std::string_view(game->Audio().Ambience()); });
    if (word == "info") return Text(word, [=] { return std::string_view(memory->info); });
    if (word == "important") return Text(word, [=] { return std::string_view(memory->important); });
    if (word == "balloon") return Text(word, [=] { return std::string_view(memory->balloon); });
    if (word == "cursor") return Cursor();
    if (word == "sparkle") return Text(word, [=] { return Sparkle(game->CurrentStage().Look()); });
    if (word == "cutscene") return Text(word, [=] { return game->Profile().StringOr("CurrentCutSceneId", ""); });
    if (word == "sample") return Remembered("samples", EventKind::kSample, words_.Take("a sample"));
    if (word == "track") return Remembered("tracks", EventKind::kTrack, words_.Take("a track"));
    if (word == "achievement") return Remembered("achievements", EventKind::kAward, words_.Take("an achievement"));
    host::Fail("unknown condition {:?}", word);
  }

  // "within" ends a clause too and is left unread for the caller. Hence neither it nor "and" can
  // serve as an optional word.
  bool AtClauseEnd() const { return words_.AtEnd() || words_.Peek() == "and" || words_.Peek() == "within"; }
  std::string_view OptionalWord() { return AtClauseEnd() ? "" : words_.Take("a word"); }

  // Without a word to compare it with, any text but the empty one will do.
  Condition Text(std::string_view pWhat, const std::function<std::string_view()>& pRead) {
    const std::string_view wanted = OptionalWord();
    return {[=] { return wanted.empty() ? !pRead().empty() : pRead() == wanted; },
            [=] { return fmt::format("{}: {}", pWhat, pRead().empty() ? "none" : pRead()); }};
  }

  // Unlike Text it insists on a word, which has to match one of the names in full. The list is
  // fetched anew for each test.
  Condition OneOf(std::string_view pWhat, const std::function<Names()>& pRead) {
    const std::string_view wanted = words_.Take("a name");
    const auto holds = [=] {
      const Names names = pRead();
      return std::find(names.begin(), names.end(), wanted) != names.end();
    };
    return {holds, [=] { return Listed(pWhat, pRead()); }};
  }

  // Asks what the memory has kept of past events and not how the game stands now.
  Condition Remembered(std::string_view pWhat, EventKind pKind, std::string_view pSubject) const {
    return {[=, memory = memory_] { return memory->Has(pKind, pSubject); },
            [=, memory = memory_] { return Listed(pWhat, memory->All(pKind)); }};
  }

  static Condition Number(std::string_view pWhat, int pWanted, const std::function<int()>& pRead) {
    return {[=] { return pRead() == pWanted; }, [=] { return fmt::format("{}: {}", pWhat, pRead()); }};
  }

  Condition Level() {
    return Number("level", words_.TakeInt("a level"), [game = game_] { return game->CurrentStage().CurrentLevel(); });
  }

  Condition Stage() {
    // Peeked at before it is taken as a number, because the memory is asked by text. "stage 3
    // complete" looks for the subject "3", while "stage 3" compares the number of the current
    // stage with 3.
    const std::string_view number = words_.Peek();
    const int stage = words_.TakeInt("a stage");
    if (words_.TakeIf("complete")) return Remembered("stages complete", EventKind::kStageComplete, number);
    return Number("stage", stage, [game = game_] { return game->CurrentStage().Data().number; });
  }

  Condition GameComplete() {
    words_.Expect("complete");
    // The test and the report come from different events: one asks whether the game is complete,
    // the other lists the stages done so far, which shows how far it got.
    return {Remembered("", EventKind::kGameComplete, "").holds,
            Remembered("stages complete", EventKind::kStageComplete, "").actual};
  }

  Condition Bar() {
    host::Game* game = game_;
    const auto names = [=] { return NamesInBar(game->CurrentStage()); };
    if (words_.TakeIf("empty")) return {[=] { return names().empty(); }, [=] { return Listed("bar", names()); }};
    if (words_.TakeIf("open")) {
      const auto isOpen = [=] { return game->CurrentStage().Bar().IsOpen(); };
      return {isOpen, [=] { return std::string(isOpen() ? "the bar is open" : "the bar is shut"); }};
    }
    // Only a peek, since OneOf takes the word itself. "empty" and "open" have been tried by now,
    // so they are never read as names.
    CheckName(words_.Peek());
    return OneOf("bar", names);
  }

  // Where the pointer rests on nothing, it shows no cursor of an object's.
  Condition Cursor() {
    const std::string_view wanted = words_.Take("a cursor");
    // Refused while reading, or a misspelt cursor would simply never match.
    if (!host::HasCursorImage(wanted)) host::Fail("there is no cursor {:?}", wanted);
    // The return type is written out because the lambda would otherwise copy the look on every
    // call.
    const auto look = [game = game_]() -> const host::PointerLook& { return game->CurrentStage().Look(); };
    return {[=] { return look().resting && look().cursor == wanted; },
            [=] { return fmt::format("cursor: {}", look().resting ? look().cursor : "none"); }};
  }

  // The first word is the kind and all that follow form the subject, joined by single spaces, so
  // "The Battle Begins" can be given as three words. With no words at all, any open panel will do.
  Condition Panel() {
    const std::string_view kind = OptionalWord();
    Names subject;
    while (!AtClauseEnd()) subject.emplace_back(OptionalWord());

    const auto top = [game = game_] { return game->CurrentStage().Panels().Top(); };
    const auto holds = [=, subject = fmt::to_string(fmt::join(subject, " "))] {
      return top() != nullptr && (kind.empty() || top()->kind == kind) &&
             (subject.empty() || top()->subject == subject);
    };
    return {holds, [=] { return "panel: " + (top() != nullptr ? top()->Title() : "none"); }};
  }

  // The value's spelling says which of the key's types is meant. None means true.
  std::function<bool(const CustomData&)> ValueTest(std::string_view pKey) {
    // The operator comes before the value, so it has to be taken first.
    const Comparison compare(words_);
    const std::string_view value = OptionalWord();
    // Numbers are tried first, so a value such as 12 is compared with the key's int and never with
    // its string.
    if (const std::optional<int> number = ToInt(value)) {
      return [=, wanted = *number](const CustomData& pData) { return compare(pData.Int(pKey), wanted); };
    }
    // A bare key and "true" both ask for true, and only "false" asks for false. An operator
    // without a value also compares with true, so "!=" alone holds when the key is false.
    if (value.empty() || value == "true" || value == "false") {
      return [=](const CustomData& pData) { return compare(pData.Bool(pKey), value != "false"); };
    }
    return [=](const CustomData& pData) { return compare(std::string_view(pData.String(pKey)), value); };
  }

  Condition Flag() {
    const std::string_view flag = words_.Take("a flag");
    // ValueTest runs once, here in the capture, to take the words; only the test it returns runs
    // later. The flags are reached through the current stage on each call, so the condition
    // follows a change of stage.
    return {[test = ValueTest(flag), game = game_] { return test(game->CurrentStage().flags); },
            [flag, game = game_] { return Spelled(game->CurrentStage().flags, flag); }};
  }

  // Or a misspelt name would make every "not" hold.
  void CheckName(std::string_view pWord) const {
    // Searches the stage's data and not the objects in play, so one that has yet to appear is
    // accepted.
    if (game_->CurrentStage().Data().FindSpawnable(BareName(pWord)) == nullptr) {
      host::Fail("the stage has no object {:?}", pWord);
    }
  }

  // Nothing holds of an object that is not in play.
  Condition OfObject(std::string_view pWord, const ObjectTest& pTest, const ObjectReport& pReport) const {
    CheckName(pWord);
    // Looked up afresh on each call, since the object may leave or appear between two tests and a
    // kept pointer would not follow it.
    const auto find = [pWord, game = game_] { return FindNamed(game->CurrentStage(), pWord); };
    // An absent object makes the plain clause false, and so its "not" form true.
    const auto holds = [=] {
      const LiveObject* live = find();
      return live != nullptr && pTest(*live);
    };
    return {holds, [=] { return find() != nullptr ? pReport(*find()) : fmt::format("{} is not in play", pWord); }};
  }

  Condition Presence() {
    return OfObject(
        words_.Take("an object"), [](const LiveObject&) { return true; },
        [](const LiveObject& pLive) { return pLive.obj.name + " is in play"; });
  }

  // One method for state and cell, told apart by the member pointer. The words come as name,
  // optional operator and number, as in "state o1 >= 2".
  Condition Field(std::string_view pWhat, int LevelObjectFields::*pField) {
    const std::string_view name = words_.Take("an object");
    const Comparison compare(words_);
    const int wanted = words_.TakeInt("a number");
    return OfObject(
        name, [=](const LiveObject& pLive) { return compare(pLive.obj.*pField, wanted); },
        [=](const LiveObject& pLive) { return fmt::format("{}: {}", pWhat, pLive.obj.*pField); });
  }

  Condition Data() {
    // Name and key are taken in statements of their own, because function arguments have no fixed
    // order of evaluation and ValueTest has to find the words after the key.
    const std::string_view name = words_.Take("an object");
    const std::string_view key = words_.Take("a key");
    return OfObject(
        name, [test = ValueTest(key)](const LiveObject& pLive) { return test(pLive.obj.data); },
        [=](const LiveObject& pLive) { return Spelled(pLive.obj.data, key); });
  }

  Condition Polygon() {
    const std::string_view name = words_.Take("an object");
    const int polygon = words_.TakeInt("a polygon");
    return OfObject(
        name, [=](const LiveObject& pLive) { return pLive.obj.polygons.IsActive(polygon); },
        [](const LiveObject& pLive) { return Listed("polygons on", ActivePolygons(pLive.obj)); });
  }

  Condition Effect() {
    const std::string_view name = words_.Take("an object");
    // Without an id any running effect will do. With one, only the id is compared, and whether the
    // effect is running is not asked.
    const std::string_view id = OptionalWord();
    return OfObject(
        name,
        [=](const LiveObject& pLive) { return id.empty() ? pLive.effect.IsRunning() : pLive.effect.SystemId() == id; },
        [](const LiveObject& pLive) { return fmt::format("effect: {:?}", pLive.effect.SystemId()); });
  }

  // Needed during reading only; no condition keeps it.
  Words& words_;
  // Pointers, since the conditions take copies of them and outlive the reader.
  host::Game* game_;
  const Memory* memory_;
};

}  // namespace

Condition ReadCondition(Words& pWords, host::Game& pGame, const Memory& pMemory) {
  ConditionReader reader(pWords, pGame, pMemory);
  std::vector<Condition> clauses = {reader.Read()};
  while (pWords.TakeIf("and")) clauses.push_back(reader.Read());

  // Finds the first clause that fails and skips the rest. The pointer leads into the function's
  // own list, so it is valid only as long as that copy of the function.
  const auto firstFalse = [clauses = std::move(clauses)]() -> const Condition* {
    for (const Condition& clause : clauses) {
      if (!clause.holds()) return &clause;
    }
    return nullptr;
  };
  // Each of the two functions holds its own copy of the clauses. The report searches again, so it
  // describes the moment it is asked for and is empty if everything holds by then.
  return {[=] { return firstFalse() == nullptr; },
          [=] { return firstFalse() != nullptr ? firstFalse()->actual() : ""; }};
}

}  // namespace qv::console
