#pragma once

#include <utility>

#include "host/cell_cycle.h"
#include "host/looks.h"
#include "host/stage_data.h"
#include "host/timed_effect.h"
#include "platform/level_object.h"

namespace qv::host {

// An object in play, with what only the engine knows of it.
struct LiveObject {
  static constexpr int kCarried = -1;

  LiveObject(const ObjectData& pSource, LevelObjectFields pFields, int pLevel, BehaviourTable& pTable,
             GameContext& pGame, StagePlay& pStage, const StageData& pStageData, EventSink& pEvents)
      : table(pTable),
        level(pFields.IsCarried() ? kCarried : pLevel),
        effect(pSource.fields.name, pStageData, pEvents),
        source(pSource),
        obj(std::move(pFields), pTable, pGame, pStage, effect) {}

  // What a tick at rest reads of the object lies in few lines of the cache: the first holds the looks watch's own
  // share, the table and the effect's, and the object begins with the rest.
  LooksWatch looks;
  BehaviourTable& table;  // the object's own, at hand for the calls of every tick
  const int level;
  TimedEffect effect;
  const ObjectData& source;
  CellCycle cycle;
  alignas(64) LevelObject obj;

  // The engine's share of a tick.
  void Advance() {
    looks.Advance();
    obj.opacity.Advance();
    obj.position.Advance();
    effect.Advance();
    if (CellCycle::AppliesTo(obj)) cycle.Advance(obj);
    if (obj.closeButton.delay > 0) --obj.closeButton.delay;
    if (obj.tickCounter < kLargestNumber) ++obj.tickCounter;
  }

  // Whether something is under way that will end by itself.
  bool IsBusy() const {
    return obj.opacity.IsRunning() || obj.position.IsMoving() || effect.IsPlayingOut() || obj.closeButton.delay > 0 ||
           CellCycle::IsInSinglePass(obj);
  }
};

}  // namespace qv::host
