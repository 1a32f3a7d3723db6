/*
 * Plays one stage by running the callbacks of its objects' behaviours and serving what they ask
 * for. Spawn requests wait in `spawns_` and are served once the callback has returned, while a
 * level switch waits in `switch_` for Settle(). Begin(), Tick() and Draw() end in Settle(), which
 * refreshes the roster, watches the looks and then leaves and enters levels. Objects that are done
 * stay in the roster until Refresh(), which clears what still points to them before it drops them.
 */
#include "host/stage.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "host/error.h"
#include "host/game.h"

namespace qv::host {
namespace {

// Level data can make objects spawn each other, or levels lead on to each other, without end.
constexpr int kLongestChain = 100;

}  // namespace

Stage::Stage(Game& pGame, const StageData& pData) : game_(pGame), data_(pData), events_(pGame.Events()) {
  for (const ObjectData& object : data_.objects) {
    const std::string& id = object.fields.behaviourId;
    // Add() takes the table of a behaviour without a check, which holds because each id of the
    // data is looked up here before play begins.
    if (game_.TableOf(id) == nullptr) Fail("{}: unknown behaviour {:?}", object.where, id);
  }
  flags = data_.flags;
}

void Stage::Begin(int pLevel) {
  Enter(pLevel);
  Settle();
}

void Stage::Tick() {
  // The count stops at 100,000,000, so it cannot overflow, and ClockSeconds(), at 50 ticks a
  // second, stops at 2,000,000.
  if (ticks_ < kLargestNumber) ++ticks_;
  bar_.Advance();
  for (LiveObject* live : roster_.Present()) live->Advance();
  CallPresent(&BehaviourTable::OnUpdate);
  if (aim_.objectId != 0) LookAtPointer();
  Settle();
}

void Stage::Draw(Canvas& pCanvas) {
  for (LiveObject* live : roster_.Present()) {
    Call(live->obj, [&](LevelObject& pObj) { pObj.Table().OnDraw(pObj, pCanvas); });
  }
  Settle();
}

void Stage::Settle() {
  if (!spawns_.empty()) ServeSpawns();
  if (roster_.HasChanged()) Refresh();  // first, so that what was spawned is watched from the start
  // Dropping what is done tells nothing, so it can wait for the watch, which finds it at no cost.
  if (WatchLooks()) Refresh();
  if (switch_ == Switch::kNone) return;
  // Entering a level can ask for the next switch, say in OnLevelLoad, so this goes on until none
  // is waiting. After 100 in a row the next one is dropped, and the stage stays in the level it
  // has reached.
  for (int switches = 0; switch_ != Switch::kNone; ++switches) {
    if (switches == kLongestChain) {
      switch_ = Switch::kNone;
      return ReportFailure("the stage", "its levels lead on to each other without end");
    }
    ServeSwitch();
  }
  WatchLooks();
}

void Stage::PointAt(Spot pSpot) {
  aim_ = pSpot;
  if (pSpot.objectId == 0) look_.resting = false;
  FollowPointer();
}

std::string_view Stage::WhyOutOfReach(const LiveObject& pLive, int pPolygon) const {
  if (!roster_.IsPresent(pLive)) return "it is in another level";
  if (&pLive.obj == held_) return "it is on the pointer";
  if (pLive.level == LiveObject::kCarried && bar_.hidden) return "the bar is hidden";
  if (pPolygon >= pLive.obj.polygons.Count()) return "there is no such polygon";
  if (!pLive.obj.polygons.IsActive(pPolygon)) return "the polygon is off";
  return "";
}

LevelObject* Stage::FindObject(std::string_view pName) {
  LiveObject* live = roster_.Find(pName);
  return live != nullptr ? &live->obj : nullptr;
}

void Stage::Spawn(const SpawnRequest& pRequest) {
  const ObjectData* source = data_.FindSpawnable(pRequest.name);
  if (source == nullptr) return game_.Logger().Write(fmt::format("There is no {:?} to spawn\n", pRequest.name));

  if (const auto& position = pRequest.position) {
    events_.Report(EventKind::kSpawn, pRequest.name, "at {} {}{}", position->x, position->y,
                   pRequest.adjustPosition ? ", adjusted" : "");
  } else {
    events_.Report(EventKind::kSpawn, pRequest.name);
  }
  spawns_.push_back({source, pRequest.position});
}

void Stage::Hold(LevelObject& pObj) {
  if (held_ != &pObj) ReleaseHeldObject();
  events_.Report(EventKind::kRequest, "hold", "{}", pObj.name);
  held_ = &pObj;
  // Guard() and not Call(), since a callback may be what asks for this, and Call() would serve the
  // waiting spawns before that callback has returned. `held_` is set by now, so OnMoused finds its
  // object on the pointer.
  Guard(pObj, pObj.Table().OnMoused);
}

void Stage::ReleaseHeldObject() {
  LevelObject* released = std::exchange(held_, nullptr);
  if (released == nullptr) return;
  events_.Report(EventKind::kRequest, "release", "{}", released->name);
  Guard(*released, released->Table().OnUnMoused);
}

void Stage::CompleteLevel(bool pNextStage, int pTransition) {
  events_.Report(EventKind::kRequest, "complete level", "to level {}{}, transition {}", nextLevel_,
                 pNextStage ? " of the next stage" : "", pTransition);
  // The level is read from `nextLevel_` when the switch is served, so one set after this call
  // still counts. A second request before then replaces the first.
  switch_ = pNextStage ? Switch::kStage : Switch::kLevel;
}

void Stage::SetMenuButtonVisible(bool pVisible) {
  events_.Report(EventKind::kRequest, pVisible ? "show menu button" : "hide menu button");
  menuButtonVisible_ = pVisible;
}

void Stage::ReportFailure(std::string_view pWho, std::string_view pWhat) {
  events_.Report(EventKind::kFailure, fmt::format("{}: {}", pWho, pWhat));
}

void Stage::ReportFailure(const LevelObject& pObj, std::string_view pWhat) {
  ReportFailure(fmt::format("{} ({})", pObj.name, pObj.behaviourId), pWhat);
}

void Stage::CallPresent(Slot pSlot) {
  for (LiveObject* live : roster_.Present()) Call(live->obj, live->table.*pSlot);
}

void Stage::CallAll(Slot pSlot) {
  // By index, since spawns make the list grow. The newcomers are left out.
  const std::size_t count = roster_.All().size();
  for (std::size_t index = 0; index < count; ++index) {
    LevelObject& obj = roster_.All()[index]->obj;
    Call(obj, obj.Table().*pSlot);
  }
}

void Stage::FollowPointer() {
  Spot top;
  const LiveObject* aimed = roster_.Find(aim_.objectId);
  if (aimed != nullptr && roster_.IsPresent(*aimed)) {
    for (const Spot& spot : SpotsAt(roster_, *aimed, aim_.polygon)) {
      const LiveObject* live = roster_.Find(spot.objectId);
      if (live == nullptr || !WhyOutOfReach(*live, spot.polygon).empty()) continue;
      top = spot;
      break;
    }
  }
  // Set before the calls, so that IsPointerOver() already gives the new answer in them. A move
  // between two polygons of one object changes `pointer_` but calls neither OnMouseLeave nor
  // OnMouseEnter.
  const Spot before = std::exchange(pointer_, top);
  if (before.objectId == top.objectId) return;
  if (LiveObject* left = roster_.Find(before.objectId)) Call(left->obj, left->obj.Table().OnMouseLeave);
  if (LiveObject* entered = roster_.Find(top.objectId)) Call(entered->obj, entered->obj.Table().OnMouseEnter);
}

void Stage::LookAtPointer() {
  FollowPointer();
  LiveObject* live = roster_.Find(pointer_.objectId);
  // Asked again, because the calls of FollowPointer() may have switched the polygon off or taken
  // its object onto the pointer.
  if (live == nullptr || !WhyOutOfReach(*live, pointer_.polygon).empty()) {
    look_.resting = false;
    return;
  }
  const int polygon = pointer_.polygon;
  const std::string_view heldName = held_ != nullptr ? std::string_view(held_->name) : "";
  // Coming to rest shows both answers anew.
  const bool wasResting = std::exchange(look_.resting, true);

  Call(live->obj, [&](LevelObject& pObj) {
    const std::string_view cursor = pObj.Table().GetCursorInfo(pObj, polygon, heldName).cursor;
    if (wasResting && cursor == look_.cursor) return;
    // Kept before the check below, so that a cursor without an image fails as it first shows and
    // not again on each tick that it rests.
    look_.cursor = cursor;
    events_.Report(EventKind::kCursor, cursor);
    if (!HasCursorImage(cursor)) FailInvariant(fmt::format("the engine has no cursor {:?}", cursor));
  });
  Call(live->obj, [&](LevelObject& pObj) {
    const ParticleSystemInfo info = pObj.Table().GetParticleSystemInfo(pObj, polygon, heldName);
    const std::string_view sparkle = info.show ? info.system : "";
    if (wasResting && sparkle == look_.sparkle) return;
    look_.sparkle = sparkle;
    events_.Report(EventKind::kSparkle, sparkle);
  });
}

std::map<int, TimedEffect::Running> Stage::RunningEffects() const {
  std::map<int, TimedEffect::Running> effects;
  for (const auto& live : roster_.All()) {
    if (auto running = live->effect.Now()) effects.emplace(live->obj.id, std::move(*running));
  }
  return effects;
}

void Stage::RunEffectsOn(const std::map<int, TimedEffect::Running>& pEffects) {
  for (const auto& live : roster_.All()) {
    const auto effect = pEffects.find(live->obj.id);
    live->effect.RunOn(effect != pEffects.end() ? std::optional(effect->second) : std::nullopt);
  }
}

LiveObject& Stage::Add(const ObjectData& pSource, LevelObjectFields pFields, int pLevel) {
  BehaviourTable& table = *game_.TableOf(pSource.fields.behaviourId);
  return roster_.Add(
      std::make_unique<LiveObject>(pSource, std::move(pFields), pLevel, table, game_, *this, data_, events_));
}

// A new object belongs to the level in view, whatever level its data names, so Enter() shows a
// level before it creates that level's objects.
LiveObject& Stage::Create(const ObjectData& pSource) {
  LevelObjectFields fields = pSource.fields;
  fields.id = game_.NewObjectId();
  return Add(pSource, std::move(fields), CurrentLevel());
}

void Stage::ServeSpawns() {
  for (int served = 0; !spawns_.empty(); ++served) {
    const auto [source, position] = spawns_.front();
    if (served == kLongestChain) {
      spawns_.clear();
      return ReportFailure(source->fields.name, "it is spawned without end");
    }
    spawns_.pop_front();

    LevelObject& obj = Create(*source).obj;
    if (position) {
      obj.smallPosition = *position;
      obj.position.Set(*position);
    }
    // What OnInit spawns joins the queue and is served by this same loop, not by a nested one. An
    // object that spawns itself in OnInit is thus made 100 times before the rest is dropped.
    Guard(obj, obj.Table().OnInit);
    if (obj.done) Forget(obj);
  }
}

void Stage::Forget(const LevelObject& pObj) {
  bar_.Forget(pObj);
  if (held_ == &pObj) held_ = nullptr;
  if (IsPointerOver(pObj)) {
    pointer_ = {};
    look_.resting = false;
  }
  // The aim passes to what lay over the object. With the aim on object 5 and the pointer on its
  // cover 9, the end of 5 moves the aim to 9; with the pointer on 5 itself, both are now nowhere.
  if (aim_.objectId == pObj.id) aim_ = pointer_;
}

void Stage::Refresh() {
  if (!roster_.NeedsRefresh()) return;
  for (const auto& live : roster_.All()) {
    if (live->obj.done) Forget(live->obj);
  }
  roster_.Refresh();
}

// The objects in view and those carried, so that a tick costs nothing for the objects of other levels: those are
// looked at as their level is entered, and what changed meanwhile is told then. After a load, which may change objects
// of every level, all of them are looked at once.
bool Stage::WatchLooks() {
  bool anyDone = false;
  const auto watch = [&](LiveObject& pLive) {
    if (pLive.obj.done) {
      anyDone = true;
    } else if (!pLive.looks.Glance(pLive.obj)) {
      Look(pLive);
    }
  };
  if (std::exchange(watchesAll_, false)) {
    for (const auto& live : roster_.All()) watch(*live);
  } else {
    for (LiveObject* live : roster_.Present()) watch(*live);
  }
  return anyDone;
}

void Stage::Look(LiveObject& pLive) {
  for (const std::string& fault : pLive.looks.Look(pLive.obj, data_, events_)) ReportFailure(pLive.obj, fault);
}

void Stage::ServeSwitch() {
  const bool toNextStage = switch_ == Switch::kStage;
  const int level = nextLevel_;
  // Checked before Leave(), so that a level the data lacks leaves the present one in play.
  if (!toNextStage && !data_.levels.contains(level)) {
    switch_ = Switch::kNone;
    return ReportFailure("the level data", fmt::format("stage {} has no level {}", data_.number, level));
  }

  Leave();
  // Cleared after Leave(), so that a switch asked for in OnLevelExit is dropped, and before
  // Enter(), so that one asked for in OnInit or OnLevelLoad stands and Settle() serves it next.
  switch_ = Switch::kNone;
  if (toNextStage) {
    complete_ = true;
  } else {
    Enter(level);
  }
}

// The order matters: the object under the pointer gets its OnMouseLeave before OnLevelExit runs,
// and the looks are watched while this level is still the one in view.
void Stage::Leave() {
  PointAt({});
  CallPresent(&BehaviourTable::OnLevelExit);
  Refresh();
  WatchLooks();
  panels_.CloseAll();
  // Every effect goes, also one that an object of another level started, say in OnLoad.
  for (const auto& live : roster_.All()) live->effect.Lose();
}

void Stage::Enter(int pLevel) {
  events_.Report(EventKind::kLevel, std::to_string(pLevel));
  roster_.Show(pLevel);
  bar_.hidden = false;
  menuButtonVisible_ = true;

  if (visited_.insert(pLevel).second) {
    // The level's objects are all created before the first OnInit, which can thus find by name one
    // that comes later in the data. No refresh comes between, so the pointers stay valid.
    std::vector<LevelObject*> placed;
    for (const ObjectData& source : data_.objects) {
      if (source.level == pLevel) placed.push_back(&Create(source).obj);
    }
    for (LevelObject* obj : placed) Call(*obj, obj->Table().OnInit);
  }
  Refresh();
  CallPresent(&BehaviourTable::OnLevelLoad);
  Refresh();
}

}  // namespace qv::host
