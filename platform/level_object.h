#pragma once

#include <string>
#include <utility>

#include "platform/behaviour_table.h"
#include "platform/custom_data.h"
#include "platform/draw_mode.h"
#include "platform/game_context.h"
#include "platform/geometry.h"
#include "platform/image_name.h"
#include "platform/particle_effect.h"
#include "platform/polygons.h"
#include "platform/ramps.h"
#include "platform/stage_play.h"

namespace qv {

// The button that closes an object's close-up. When the player clicks it, the engine hides it and calls NormalSize.
struct ZoomCloseButton {
  Vec2 position;  // from the object's frame position
  bool shown = false;
  int delay = 0;  // before it appears
  int fadeTime = 0;
  ImageName image;  // "": the engine's own

  void Appear(int pDelay, int pFadeTime) {
    shown = true;
    delay = pDelay;
    fadeTime = pFadeTime;
  }
};

// LevelObject::image
inline constexpr int kSmallImage = 0;
inline constexpr int kCloseUpImage = 1;

// Everything about a level object that level data gives and a save holds.
struct LevelObjectFields {
  int id = 0;  // never used twice
  int state = 0;
  int cell = 0;
  int image = kSmallImage;
  int depth = 0;
  int tickCounter = 0;         // the engine counts it up on each of the object's ticks
  bool discovered = false;     // as a rule true while the object shows an effect or flies to the bar
  bool done = false;           // the engine drops the object once the callback has returned
  bool effectFollows = false;  // its particle effect moves with it
  DrawMode drawMode = DrawMode::kNone;

  // What the engine reads on every tick comes first, so that an object at rest costs it few reads of memory. For an
  // object that starts on a line of the cache, as the engine's do, the numbers above and the opacity's run fill the
  // first; the count of its starts, whether it moves, the close button's delay and image, the custom data's table and
  // the other image names lie in three more.
  ValueRamp opacity;
  ZoomCloseButton closeButton;
  CustomData data;
  ImageName smallImage;
  PositionRamp position;
  ImageName bigImage;

  std::string name;
  std::string type;  // "Key" for a carried object
  std::string behaviourId;
  Vec2 smallPosition;
  Vec2 bigPosition;
  Vec2 framePosition;
  Polygons polygons;

  bool IsCarried() const { return type == "Key"; }
};

// One object in play, the first argument of every callback. The engine makes it and keeps alive what it refers to.
class LevelObject : public LevelObjectFields {
 public:
  LevelObject(LevelObjectFields pFields, BehaviourTable& pTable, GameContext& pGame, StagePlay& pStage,
              ParticleEffect& pEffect)
      : LevelObjectFields(std::move(pFields)), table_(pTable), game_(pGame), stage_(pStage), effect_(pEffect) {}
  LevelObject(const LevelObject&) = delete;
  LevelObject& operator=(const LevelObject&) = delete;

  // The table that is registered under its behaviour id.
  BehaviourTable& Table() const { return table_; }
  GameContext& Game() const { return game_; }
  StagePlay& Stage() const { return stage_; }
  ParticleEffect& Effect() const { return effect_; }

  // Short ways to the services that behaviours use most.
  AudioPlayer& Audio() const { return game_.Audio(); }
  AchievementService& Achievements() const { return game_.Achievements(); }
  InventoryBar& Bar() const { return stage_.Bar(); }
  HintRegistry& Hints() const { return stage_.Hints(); }
  qv::Panels& Panels() const { return stage_.Panels(); }

  // Starts a cross-fade from the current cell. The caller then steps the cell.
  void StartCellFade(double pTicks) {
    data.Set("FadingToNext", true);
    data.Set("OldCell", cell);
    opacity.Start(0, 255, pTicks);
  }

 private:
  BehaviourTable& table_;
  GameContext& game_;
  StagePlay& stage_;
  ParticleEffect& effect_;
};

// The working variables of the object's behaviour.
template <class Set>
Set& Working(const LevelObject& pObj) {
  return pObj.Table().working.Get<Set>();
}

}  // namespace qv
