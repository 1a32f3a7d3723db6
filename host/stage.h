#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "host/hint_list.h"
#include "host/marker_list.h"
#include "host/panel_stack.h"
#include "host/pointer.h"
#include "host/roster.h"
#include "host/saved_game.h"
#include "host/screen.h"
#include "host/slot_bar.h"
#include "host/spawn_queue.h"
#include "host/spot.h"
#include "platform/invariant.h"
#include "platform/stage_play.h"

namespace qv::host {

class Game;

// One stage in play. It runs the callbacks, and serves what they ask for once they have returned.
class Stage final : public StagePlay {
 public:
  // No callback runs yet. Throws an Error when the data names a behaviour that the game lacks.
  Stage(Game& pGame, const StageData& pData);

  const StageData& Data() const { return data_; }
  const Roster& Objects() const { return roster_; }
  int Ticks() const { return ticks_; }
  bool IsMenuButtonVisible() const { return menuButtonVisible_; }
  // Its last level has been left, for NextLevel() of the next stage.
  bool IsComplete() const { return complete_; }

  void Begin(int pLevel);
  void Tick();
  void Draw(Canvas& pCanvas);

  // Runs code of the object's behaviour, and then its spawn requests.
  template <class Callback>
  void Call(LevelObject& pObj, Callback pCallback) {
    if (!pObj.done) Guard(pObj, pCallback);
    if (pObj.done) Forget(pObj);
    if (!spawns_.empty()) ServeSpawns();
  }
  // Ends a round of calls: drops the objects that are done and serves a level switch.
  void Settle();

  // Rests the pointer on the polygon, or nowhere. What lies there from the top down can change while it rests: a cover
  // comes on top, or the polygon above is switched off, goes or is taken onto the pointer.
  void PointAt(Spot pSpot);
  // The topmost polygon that the pointer can reach where it rests; nowhere when there is none.
  Spot Pointer() const { return pointer_; }
  // "" when the pointer can reach the polygon; else why not.
  std::string_view WhyOutOfReach(const LiveObject& pLive, int pPolygon) const;
  // Asks the object under the pointer for its cursor and hover sparkle, as the engine does on every tick, and reports
  // what changes. Some behaviours show their name label when they are asked.
  void LookAtPointer();
  const PointerLook& Look() const { return look_; }

  // Calls OnSave. The game adds its own share.
  SavedGame Save();
  // In place of Begin(). Throws an Error when the save does not fit the data; only Resume() runs callbacks.
  void Restore(SavedGame pSaved);
  void Resume();
  // The particle effects that run, by their objects' ids, which no save holds.
  std::map<int, TimedEffect::Running> RunningEffects() const;
  // After a load of another game's save, which lost the effects: those run on as they stand there, and no others.
  void RunEffectsOn(const std::map<int, TimedEffect::Running>& pEffects);

  SlotBar& Bar() override { return bar_; }
  HintList& Hints() override { return hints_; }
  MarkerList& Exits() override { return markers_; }
  PanelStack& Panels() override { return panels_; }
  qv::Messages& Messages() override { return messages_; }
  FixedZoom& Zoom() override { return zoom_; }
  LevelObject* FindObject(std::string_view pName) override;
  void Spawn(const SpawnRequest& pRequest) override;
  LevelObject* HeldObject() override { return held_; }
  void Hold(LevelObject& pObj) override;
  void ReleaseHeldObject() override;
  bool IsPointerOver(const LevelObject& pObj) const override { return pointer_.objectId == pObj.id; }
  int CurrentLevel() const override { return roster_.ShownLevel(); }
  int NextLevel() const override { return nextLevel_; }
  void SetNextLevel(int pLevel) override { nextLevel_ = pLevel; }
  void CompleteLevel(bool pNextStage, int pTransition) override;
  int ClockSeconds() const override { return ticks_ / kTicksPerSecond; }
  void SetMenuButtonVisible(bool pVisible) override;

 private:
  static constexpr int kTicksPerSecond = 50;

  enum class Switch { kNone, kLevel, kStage };
  using Slot = void (*BehaviourTable::*)(LevelObject&);

  // A failed invariant ends the callback and nothing more.
  template <class Callback>
  void Guard(LevelObject& pObj, Callback pCallback) {
    try {
      pCallback(pObj);
    } catch (const FailedInvariant& failure) {
      ReportFailure(pObj, failure.what());
    }
  }
  void ReportFailure(std::string_view pWho, std::string_view pWhat);
  void ReportFailure(const LevelObject& pObj, std::string_view pWhat);

  void CallPresent(Slot pSlot);
  void CallAll(Slot pSlot);
  // Moves onto what lies on top where the pointer rests, and tells the objects that it leaves and enters.
  void FollowPointer();

  LiveObject& Add(const ObjectData& pSource, LevelObjectFields pFields, int pLevel);
  LiveObject& Create(const ObjectData& pSource);
  void ServeSpawns();
  void Forget(const LevelObject& pObj);
  void Refresh();
  // Reports what has changed of the objects' looks, and fails an invariant of the object for each fault. It passes
  // over the objects that are done, and tells whether there were any.
  bool WatchLooks();
  // The full look, for an object that the watch's glance finds changed.
  void Look(LiveObject& pLive);

  void ServeSwitch();
  void Leave();
  void Enter(int pLevel);

  Game& game_;
  const StageData& data_;
  EventSink& events_;

  Roster roster_;
  SpawnQueue spawns_;
  SlotBar bar_{data_.slots, spawns_, events_};
  HintList hints_{data_, events_};
  MarkerList markers_{data_, events_};
  PanelStack panels_{data_, roster_, flags, events_};
  ReportingMessages messages_{bar_, events_};
  FixedZoom zoom_{events_};

  std::set<int> visited_;
  LevelObject* held_ = nullptr;
  Spot aim_;      // where the pointer rests
  Spot pointer_;  // what it is over there
  PointerLook look_;
  int ticks_ = 0;
  int nextLevel_ = 0;
  Switch switch_ = Switch::kNone;
  bool menuButtonVisible_ = true;
  bool complete_ = false;
  bool watchesAll_ = false;  // the looks of every object, once
};

}  // namespace qv::host
