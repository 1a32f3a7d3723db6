#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "host/behaviours.h"
#include "host/event.h"
#include "host/reporters.h"
#include "host/silent_audio.h"
#include "host/stage.h"
#include "host/stage_library.h"
#include "platform/game_context.h"

namespace qv::host {

struct GameOptions {
  std::optional<int> slots = {};  // in place of each stage's own number
  bool casual = false;
  bool tablet = false;
  bool phone = false;
  std::uint32_t seed = 1;
  bool oneStage = false;  // play ends with the stage, and the next one's data is not needed
};

// What the engine holds that a save leaves out, and the next ticks read: what plays, where the random numbers stand,
// the particle effects that run and whether the bar is hidden. A game started up anew to load a save has none of it:
// its music is silent, its random numbers are a fresh start-up's, and the load stops its loops, ambience and effects
// and shows the bar.
struct EngineState {
  SilentAudio::Playing audio;
  std::mt19937 random;
  std::map<int, TimedEffect::Running> effects;  // by their objects' ids
  bool barHidden = false;
};

// One run of the game, from its start-up on. Begin() or Load() must come before all else.
class Game final : public GameContext {
 public:
  // Runs start-up.
  Game(Catalogue pCatalogue, StageLibrary& pLibrary, const GameOptions& pOptions, EventSink& pEvents);

  // Enters the stage's first level. Throws an Error when its data is missing or malformed.
  void Begin(int pStage);
  void Tick();
  void DrawFrame();
  // Ends a round of calls, as Stage::Settle() does, and serves a stage change.
  void Settle();

  std::string Save();
  // Throws an Error, and then leaves the game as it was.
  void Load(std::string_view pBytes);
  // The same, for a save that has been read already.
  void Load(SavedGame pSaved);

  // When play is over, the last stage stays as it was left.
  Stage& CurrentStage() const { return *stage_; }
  bool IsOver() const { return over_; }

  const GameOptions& Options() const { return options_; }
  EventSink& Events() const { return events_; }
  BehaviourTable* TableOf(std::string_view pBehaviourId) { return behaviours_.TableOf(pBehaviourId); }
  // What the behaviours keep outside their objects, which a save does not hold.
  WorkingValues Working() const { return behaviours_.Registry().Working(); }
  void SetWorking(const WorkingValues& pValues) { behaviours_.Registry().SetWorking(pValues); }
  // So a game that has loaded this one's save, and taken its working values, goes on as this one would.
  EngineState Unsaved() const;
  void SetUnsaved(const EngineState& pState);
  int NewObjectId() { return ++lastObjectId_; }

  SilentAudio& Audio() override { return audio_; }
  AchievementService& Achievements() override { return achievements_; }
  const DataStore& Store() const override { return behaviours_; }
  Log& Logger() override { return log_; }
  CustomData& Profile() override { return profile_; }
  std::optional<CellImage> FindImage(std::string_view pImageId) const override;
  double FontAscent(std::string_view) const override { return 16; }
  Vec2 ScreenSize() const override { return kScreenSize; }
  Vec2 ResizeRatios() const override { return {1, 1}; }
  bool IsTabletBuild() const override { return options_.tablet; }
  std::string_view DeviceType() const override;
  int Random(int pLeast, int pMost) override;
  // Where Random() draws from. A test that plays a game beside another hands it over, so that both draw alike.
  std::mt19937& RandomSource() { return random_; }
  void PromptForRating() override { events_.Report(EventKind::kRequest, "rating prompt"); }

 private:
  std::unique_ptr<Stage> MakeStage(const StageData& pData);
  void EnterStage(const StageData& pData, int pLevel);
  void ChangeStage();

  StageLibrary& library_;
  GameOptions options_;
  EventSink& events_;

  ReportingLog log_{events_};
  ReportingAchievements achievements_{events_};
  ReportingCanvas canvas_{events_};
  SilentAudio audio_{events_};
  Behaviours behaviours_;
  CustomData profile_;
  std::mt19937 random_;
  mutable std::set<std::string, std::less<>> imageIds_;  // that images have been handed out with

  std::unique_ptr<Stage> stage_;
  int lastObjectId_ = 0;
  bool over_ = false;
};

}  // namespace qv::host
