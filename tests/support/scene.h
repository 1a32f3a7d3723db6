#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "console/console.h"
#include "platform/level_object.h"

namespace qv {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;

struct SceneOptions {
  std::optional<int> slots = {};
  bool casual = false;
  bool tablet = false;
  bool phone = false;
  std::uint32_t seed = 1;
  std::optional<Catalogue> catalogue = {};  // in place of the game's
  bool whole = false;  // the fixture holds all the levels and objects that its behaviours name, so the host checks them
};

// One call on the canvas: an image or a text.
struct Drawing {
  std::string image;
  int cell = 0;
  Rect source;
  Vec2 position;
  std::optional<Colour> tint;
  std::string text;
  std::string font;
  int wrapWidth = 0;

  int Alpha() const { return tint.value_or(Colour{}).alpha; }
};

enum class StartUpKind { kFresh, kSame };

// The level data under data/, read once for all tests.
host::StageLibrary& GameData();

// A few moments of play on the real host. An action that cannot be done ends the test, and a failed invariant fails it
// unless TakeFailures() has collected it. Objects are named as in the console.
//
// No tick follows an action by itself: one passes just before the next action, unless a wait came between.
class Scene {
 public:
  using Strings = std::vector<std::string>;

  // A stage from one TOML text, as in docs/level-data.md. Its levels 0 to 19 exist, with or without objects.
  explicit Scene(std::string_view pFixture, const SceneOptions& pOptions = {});
  // A real stage, with its walkthrough played up to the first line that contains the mark. "" plays none of it.
  static Scene Walkthrough(int pStage, std::string_view pMark, const SceneOptions& pOptions = {});

  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  // Playing.

  // Console commands, one to a line.
  void Play(std::string_view pCommands);
  // Goes on with the walkthrough, up to the next line that contains the mark.
  void PlayTo(std::string_view pMark);
  // Why the command cannot be done, or "" if it could.
  std::string Refusal(std::string_view pCommand);

  // Both say whether the click was taken. Without a polygon it goes to the first that is on.
  bool Click(std::string_view pObject, std::optional<int> pPolygon = {});
  bool Use(std::string_view pItem, std::string_view pObject, std::optional<int> pPolygon = {});
  void Hold(std::string_view pItem);
  void LetGo();
  void Wait(int pTicks);
  // Until flights, fades and single passes have ended.
  void Wait();
  // Saves and loads. References to objects end here.
  void Reload(StartUpKind pStartUp = StartUpKind::kFresh);

  // Short cuts that no player has.

  void SetSlots(int pSlots);
  // Spawns the object and waits for it to come to rest.
  void Give(std::string_view pName);
  void GoTo(int pLevel);
  // Runs the code as if it were a callback of the object.
  void Call(std::string_view pObject, const std::function<void(LevelObject&)>& pCallback);

  // How things stand.

  LevelObject& Object(std::string_view pName) const;
  bool Has(std::string_view pName) const;
  std::vector<int> PolygonsOn(std::string_view pName) const;
  // The id of the object's running effect, or "".
  std::string Effect(std::string_view pName) const;
  CustomData& Flags() const { return Stage().flags; }
  CustomData& Profile() const { return Game().Profile(); }
  int Level() const { return Stage().CurrentLevel(); }
  Strings Bar() const;
  std::string Held() const;
  // Its kind and the id of its text, such as "Dialog TALK_1"; "" when none is open.
  std::string Panel() const;
  // Ids, the oldest first. The exits are the shown level's visible ones; Stage() has the whole entries of both.
  Strings Hints() const;
  Strings Exits() const;
  Strings Loops() const;
  std::string Balloon() const { return console_->Remembered().balloon; }

  // Both ask as the engine would, with whatever is held. "" when the behaviour wants nothing shown.
  std::string Cursor(std::string_view pObject, int pPolygon = 0);
  std::string Sparkle(std::string_view pObject, int pPolygon = 0);
  // What the object's OnDraw draws now.
  std::vector<Drawing> Drawn(std::string_view pObject);

  // What has happened since ClearEvents(). A scene of a walkthrough starts cleared.

  void ClearEvents() { events_.clear(); }
  // Called at each event as it happens, so that a test can see how things stand at that moment.
  void Watch(std::function<void(const host::Event&)> pWatcher) { watcher_ = std::move(pWatcher); }
  // As `--trace` spells them, but for drawing, objects' cells and images, name labels, the pointer's cursor and
  // sparkle, and start-up: "info TEXT (mode 0, 200 ticks)".
  Strings Events() const;
  Strings Subjects(host::EventKind pKind) const;
  // Each change of what the pointer shows where it rests: "cursor CURSOR_UP", "no sparkle".
  Strings Pointer() const;
  // Each change of an object's cell or images, and each start and end of a cell cycle's run: "cell door 2".
  Strings Looks() const;
  Strings Samples() const { return Subjects(host::EventKind::kSample); }
  Strings Tracks() const { return Subjects(host::EventKind::kTrack); }
  Strings Infos() const { return Subjects(host::EventKind::kInfo); }
  Strings Spawns() const { return Subjects(host::EventKind::kSpawn); }
  Strings Awards() const { return Subjects(host::EventKind::kAward); }
  Strings Labels() const { return Subjects(host::EventKind::kLabel); }
  Strings LogLines() const { return Subjects(host::EventKind::kLog); }
  std::string LastInfo() const;

  // The invariants that have failed since the last call, each as "object: what".
  Strings TakeFailures();

  host::Game& Game() const { return console_->Game(); }
  host::Stage& Stage() const { return console_->Stage(); }
  console::Console& Console() const { return *console_; }

 private:
  struct Record {
    host::EventKind kind;
    std::string subject;
    std::string line;
  };

  Scene(int pStage, std::string_view pMark, const SceneOptions& pOptions);
  void Start(host::StageLibrary& pLibrary, int pStage, const SceneOptions& pOptions);
  void Note(const host::Event& pEvent);

  host::StageLibrary fixture_;
  std::vector<Record> events_;
  std::function<void(const host::Event&)> watcher_;
  Strings failures_;
  std::unique_ptr<console::Console> console_;
  Strings walkthrough_;  // what is left of it
};

}  // namespace qv
