#pragma once

#include <optional>
#include <string_view>

#include "platform/custom_data.h"
#include "platform/exit_markers.h"
#include "platform/geometry.h"
#include "platform/hint_registry.h"
#include "platform/inventory_bar.h"
#include "platform/messages.h"
#include "platform/panels.h"
#include "platform/service.h"
#include "platform/view_zoom.h"

namespace qv {

class LevelObject;

struct SpawnRequest {
  std::string_view name;
  std::optional<Vec2> position = {};  // none: where the object's own data puts it
  bool adjustPosition = false;        // the engine may shift the position to suit the view
};

// The running stage.
class StagePlay : public Service {
 public:
  // The values that the stage's objects share. Behaviours reach them through flag aliases.
  CustomData flags;

  virtual InventoryBar& Bar() = 0;
  virtual HintRegistry& Hints() = 0;
  virtual ExitMarkers& Exits() = 0;
  virtual qv::Panels& Panels() = 0;
  virtual qv::Messages& Messages() = 0;
  virtual ViewZoom& Zoom() = 0;

  // An object in play, of whatever level or carried; null when there is none. Do not keep it beyond the callback.
  virtual LevelObject* FindObject(std::string_view pName) = 0;

  // Brings a fresh object of the stage's data into play. Requests are served after the callback has returned, first in
  // first out, each OnInit before the next. One for a name that the data lacks is logged and ignored.
  virtual void Spawn(const SpawnRequest& pRequest) = 0;

  // The object on the pointer, or null.
  virtual LevelObject* HeldObject() = 0;
  // Puts the object on the pointer and calls its OnMoused.
  virtual void Hold(LevelObject& pObj) = 0;
  // Lets the held object go and calls its OnUnMoused at once. Harmless with nothing held.
  virtual void ReleaseHeldObject() = 0;
  virtual bool IsPointerOver(const LevelObject& pObj) const = 0;

  virtual int CurrentLevel() const = 0;
  // The destination of a level switch; it is still set in OnLevelExit.
  virtual int NextLevel() const = 0;
  virtual void SetNextLevel(int pLevel) = 0;
  // Leaves for the next level, of this stage or the next, once the callback has returned. The transition comes from the
  // level data and is the engine's to read.
  virtual void CompleteLevel(bool pNextStage, int pTransition) = 0;

  // Whole seconds since the stage began.
  virtual int ClockSeconds() const = 0;

  // Entering or loading a level shows the button again.
  virtual void SetMenuButtonVisible(bool pVisible) = 0;
};

}  // namespace qv
