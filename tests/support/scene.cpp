/*
 * Runs a game behind a text console for the tests and keeps a record of what it reports. An action
 * is spelled as a console command and goes through Play and Refusal, and a refusal comes back as a
 * thrown error. The console reports to Note, which files events and failures; Events, Looks,
 * Pointer and Subjects are different selections from that one list. The short cuts act on the
 * stage directly and then settle the game. A scene needs Start before anything else, since the
 * queries and actions go through the console it builds.
 */
#include "tests/support/scene.h"

#include <algorithm>
#include <array>
#include <utility>

#include "behaviours/catalogue.h"
#include "console/look.h"
#include "console/naming.h"
#include "console/script.h"
#include "host/error.h"
#include "host/stage_reader.h"

namespace qv {
namespace {

using host::EventKind;

// Stands in for a real canvas in Drawn and keeps the calls in the order they were made.
class RecordingCanvas final : public Canvas {
 public:
  std::vector<Drawing> drawings;

  void DrawImage(const CellImage& pImage, const Rect& pSource, Vec2 pPosition, std::optional<Colour> pTint) override {
    // The cell is the column that the source starts in: with cells 64 wide, a source at x 128 is
    // cell 2. An image without a cell width counts as cell 0, which also avoids a division by
    // zero.
    const int cell = pImage.cellSize.x > 0 ? static_cast<int>(pSource.x / pImage.cellSize.x) : 0;
    drawings.push_back({std::string(pImage.id), cell, pSource, pPosition, pTint});
  }

  void DrawWrappedText(std::string_view pText, Vec2 pPosition, const TextStyle& pStyle) override {
    // The fields not named here keep their defaults, so a text has an empty image and cell 0.
    drawings.push_back({.position = pPosition,
                        .tint = pStyle.colour,
                        .text = std::string(pText),
                        .font = std::string(pStyle.font),
                        .wrapWidth = pStyle.wrapWidth});
  }
};

std::string Target(std::string_view pObject, std::optional<int> pPolygon) {
  return pPolygon ? fmt::format("{} {}", pObject, *pPolygon) : std::string(pObject);
}

}  // namespace

host::StageLibrary& GameData() {
  static host::StageLibrary library(QV_DATA_DIR);
  return library;
}

Scene::Scene(std::string_view pFixture, const SceneOptions& pOptions) {
  constexpr int kLevels = 20;
  // The fixture is read as stage 0, the same number that Start asks for below.
  host::StageData stage = host::ReadStage(0, std::array{host::DataFile{"fixture", std::string(pFixture)}});
  stage.isWhole = pOptions.whole;
  // The condition is tested before the first pass, so a whole fixture gains no levels here and
  // keeps those its text gave it.
  for (int level = 0; level < kLevels && !stage.isWhole; ++level) stage.levels.insert(level);
  fixture_.Add(std::move(stage));
  Start(fixture_, 0, pOptions);
}

// A Scene can be neither copied nor moved. The braced return builds it in the caller's place,
// which keeps the `this` that Start hands to the console valid.
Scene Scene::Walkthrough(int pStage, std::string_view pMark, const SceneOptions& pOptions) {
  return {pStage, pMark, pOptions};
}

Scene::Scene(int pStage, std::string_view pMark, const SceneOptions& pOptions)
    : walkthrough_(console::ReadWalkthrough(GameData(), pStage).lines) {
  // The walkthrough may need more room than the test wants to leave.
  SceneOptions options = pOptions;
  options.slots.reset();
  Start(GameData(), pStage, options);
  if (!pMark.empty()) {
    PlayTo(pMark);
    // Only the events are dropped. An invariant that failed on the way to the mark still counts.
    ClearEvents();
  }
  if (pOptions.slots) SetSlots(*pOptions.slots);
}

Scene::~Scene() {
  // A destructor must not throw, so this marks the test as failed without ending it. However many
  // have failed, only the first is named.
  if (!failures_.empty()) ADD_FAILURE() << "failed invariant: " << failures_.front();
}

void Scene::Start(host::StageLibrary& pLibrary, int pStage, const SceneOptions& pOptions) {
  // Filled by position: casual, tablet and phone are all bools, so a swap would compile unnoticed.
  const host::GameOptions game{pOptions.slots, pOptions.casual, pOptions.tablet, pOptions.phone, pOptions.seed, true};
  // Note uses events_, watcher_ and failures_. They are declared before console_, so they exist
  // before the console can report anything and outlast it.
  console_ = std::make_unique<console::Console>(pOptions.catalogue.value_or(BehaviourCatalogue()), pLibrary,
                                                console::ConsoleOptions{game, pStage, true},
                                                [this](const host::Event& pEvent) { Note(pEvent); });
}

// A failure is filed twice, in failures_ for the destructor and in events_ like other events.
// Drawing, ticks, frames and start-up logs reach the watcher but are not kept.
void Scene::Note(const host::Event& pEvent) {
  const auto& [kind, subject, detail] = pEvent;
  if (kind == EventKind::kFailure) failures_.emplace_back(subject);
  const bool isStartUp =
      kind == EventKind::kLog && (subject.starts_with("Executing:") || subject.starts_with("Start-up"));
  const bool isClock = kind == EventKind::kTick || kind == EventKind::kFrame;
  if (kind != EventKind::kDraw && !isStartUp && !isClock)
    events_.push_back({kind, std::string(subject), Describe(pEvent)});
  // Comes last, so a watcher that asks for Events() already finds this event there, if it is of a
  // kind that is kept.
  if (watcher_) watcher_(pEvent);
}

void Scene::Play(std::string_view pCommands) {
  for (const std::string& line : console::LinesOf(pCommands)) {
    const std::string refusal = Refusal(line);
    // Puts the command before the reason, to tell which of several lines was refused. The lines
    // before it have taken effect, and those after it are not played.
    if (!refusal.empty()) host::Fail("{}: {}", console::Words(line).Rest(), refusal);
  }
}

// Stops before the marked line and leaves it first in walkthrough_. With lines a, b and c,
// PlayTo("c") plays a and b, and a second PlayTo("c") plays nothing. A mark that is not found
// fails before any line is played.
void Scene::PlayTo(std::string_view pMark) {
  const auto mark = std::find_if(walkthrough_.begin(), walkthrough_.end(),
                                 [&](const std::string& pLine) { return pLine.find(pMark) != std::string::npos; });
  if (mark == walkthrough_.end()) host::Fail("the walkthrough has no further line with {:?}", pMark);
  std::for_each(walkthrough_.begin(), mark, [this](const std::string& pLine) { Play(pLine); });
  walkthrough_.erase(walkthrough_.begin(), mark);
}

// Only a host::Error counts as a refusal; other exceptions pass through. The console's answer to a
// command that succeeds is dropped.
std::string Scene::Refusal(std::string_view pCommand) {
  try {
    console_->Execute(pCommand);
    return "";
  } catch (const host::Error& error) {
    return error.what();
  }
}

bool Scene::Click(std::string_view pObject, std::optional<int> pPolygon) {
  Play("click " + Target(pObject, pPolygon));
  // Speaks of the click just played, so no other command may come between. A click that cannot be
  // made has already thrown; false means it was made but not taken.
  return console_->WasClickTaken();
}

bool Scene::Use(std::string_view pItem, std::string_view pObject, std::optional<int> pPolygon) {
  Play(fmt::format("use {} on {}", pItem, Target(pObject, pPolygon)));
  return console_->WasClickTaken();
}

void Scene::Hold(std::string_view pItem) { Play(fmt::format("hold {}", pItem)); }
void Scene::LetGo() { Play("let go"); }
void Scene::Wait(int pTicks) { Play(fmt::format("wait {}", pTicks)); }
void Scene::Wait() { Play("wait"); }

void Scene::Reload(StartUpKind pStartUp) {
  const std::string bytes = console_->Save();
  // Read before the load and set again after it, so the scene keeps its bar size whatever the
  // loaded game comes up with.
  const int slots = Stage().Bar().capacity;
  if (pStartUp == StartUpKind::kFresh) {
    console_->RestartAndLoad(bytes);
  } else {
    console_->Load(bytes);
  }
  SetSlots(slots);
}

void Scene::SetSlots(int pSlots) { Stage().Bar().capacity = pSlots; }

void Scene::Give(std::string_view pName) {
  // Checked first, so that a misspelt name ends the test with a clear message.
  if (Stage().Data().FindSpawnable(pName) == nullptr) host::Fail("the stage has no object {:?}", pName);
  Stage().Spawn({pName});
  Game().Settle();
  Wait();
}

void Scene::GoTo(int pLevel) {
  console_->Player().GetReady();
  // The target has to be set before the level is completed, as CompleteLevel is not told pLevel.
  Stage().SetNextLevel(pLevel);
  Stage().CompleteLevel(false, 0);
  Game().Settle();
}

// Settles the game after the callback, so Cursor, Sparkle and Drawn, which come through here, do
// so too.
void Scene::Call(std::string_view pObject, const std::function<void(LevelObject&)>& pCallback) {
  Stage().Call(Object(pObject), pCallback);
  Game().Settle();
}

LevelObject& Scene::Object(std::string_view pName) const { return console::Named(Stage(), pName).obj; }
bool Scene::Has(std::string_view pName) const { return console::FindNamed(Stage(), pName) != nullptr; }

std::vector<int> Scene::PolygonsOn(std::string_view pName) const {
  std::vector<int> polygons;
  // The console gives the polygons as text; std::stoi would throw on anything that is not a
  // number.
  for (const std::string& number : console::ActivePolygons(Object(pName))) polygons.push_back(std::stoi(number));
  return polygons;
}

std::string Scene::Effect(std::string_view pName) const {
  return std::string(console::Named(Stage(), pName).effect.SystemId());
}

Scene::Strings Scene::Bar() const { return console::NamesInBar(Stage()); }
std::string Scene::Held() const { return std::string(console::HeldName(Stage())); }
Scene::Strings Scene::Hints() const { return console::HintIds(Stage()); }
Scene::Strings Scene::Exits() const { return console::ExitIds(Stage()); }
Scene::Strings Scene::Loops() const { return console::LoopIds(Game().Audio()); }

std::string Scene::Panel() const {
  const host::Panel* panel = Stage().Panels().Top();
  return panel != nullptr ? panel->Title() : "";
}

std::string Scene::Cursor(std::string_view pObject, int pPolygon) {
  std::string cursor;
  Call(pObject, [&](LevelObject& pObj) {
    const CursorInfo info = pObj.Table().GetCursorInfo(pObj, pPolygon, console::HeldName(Stage()));
    // A behaviour may fill in a cursor and still not want it shown, so the name counts only with
    // show set.
    if (info.show) cursor = info.cursor;
  });
  return cursor;
}

std::string Scene::Sparkle(std::string_view pObject, int pPolygon) {
  std::string system;
  Call(pObject, [&](LevelObject& pObj) {
    const ParticleSystemInfo info = pObj.Table().GetParticleSystemInfo(pObj, pPolygon, console::HeldName(Stage()));
    if (info.show) system = info.system;
  });
  return system;
}

std::vector<Drawing> Scene::Drawn(std::string_view pObject) {
  // A new canvas for each call, so the result holds only what this one OnDraw drew.
  RecordingCanvas canvas;
  Call(pObject, [&](LevelObject& pObj) { pObj.Table().OnDraw(pObj, canvas); });
  return canvas.drawings;
}

namespace {

// Events leaves out exactly the kinds that Looks gives, as both ask here. A kind added to this
// list moves from the one to the other.
bool IsLooks(EventKind pKind) {
  return pKind == EventKind::kCell || pKind == EventKind::kImage || pKind == EventKind::kCycle ||
         pKind == EventKind::kCycleEnd || pKind == EventKind::kFade;
}

}  // namespace

// Name labels are in none of the three lists of lines; Subjects still finds them.
Scene::Strings Scene::Events() const {
  Strings lines;
  for (const Record& event : events_) {
    const bool isPointer = event.kind == EventKind::kCursor || event.kind == EventKind::kSparkle;
    if (event.kind != EventKind::kLabel && !isPointer && !IsLooks(event.kind)) lines.push_back(event.line);
  }
  return lines;
}

Scene::Strings Scene::Looks() const {
  Strings lines;
  for (const Record& event : events_) {
    if (IsLooks(event.kind)) lines.push_back(event.line);
  }
  return lines;
}

Scene::Strings Scene::Pointer() const {
  Strings lines;
  for (const Record& event : events_) {
    if (event.kind == EventKind::kCursor || event.kind == EventKind::kSparkle) lines.push_back(event.line);
  }
  return lines;
}

// Gives the bare subject instead of the whole line, in order and with repeats kept.
Scene::Strings Scene::Subjects(EventKind pKind) const {
  Strings subjects;
  for (const Record& event : events_) {
    if (event.kind == pKind) subjects.push_back(event.subject);
  }
  return subjects;
}

std::string Scene::LastInfo() const {
  const Strings infos = Infos();
  return infos.empty() ? "" : infos.back();
}

// Leaves the list empty, so the destructor reports only what fails after this call.
Scene::Strings Scene::TakeFailures() { return std::exchange(failures_, {}); }

}  // namespace qv
