#pragma once

#include <string_view>

#include "platform/geometry.h"
#include "platform/ramps.h"
#include "platform/service.h"

namespace qv {

class LevelObject;

struct InventorySlot {
  int id = 0;  // of the object for which it was added
  bool occupied = false;
  LevelObject* owner = nullptr;
  PositionRamp position;  // moves while the bar scrolls
};

// The bar at the bottom of the screen. Its slots are saved with their owners; a slot stays valid until it is removed.
class InventoryBar : public Service {
 public:
  // Whether a further slot fits. Carried objects whose spawn request is still waiting count as having one.
  virtual bool HasRoom() const = 0;

  // Never refused, whatever HasRoom() says.
  virtual InventorySlot& AddSlot(int pObjectId) = 0;
  // Removing the slot of an object that has none is harmless.
  virtual void RemoveSlot(int pObjectId) = 0;

  // Null when there is none.
  virtual InventorySlot* FindSlot(int pObjectId) = 0;
  virtual InventorySlot* FindSlotByName(std::string_view pOwnerName) = 0;

  virtual void ScrollTo(const InventorySlot& pSlot) = 0;
  // Opens the bar for a time. With `pSlideIn` false it is simply there.
  virtual void ShowFor(int pTicks, bool pSlideIn) = 0;
  // True while a flight shows it, and once the player has opened it.
  virtual bool IsOpen() const = 0;
  // Takes the bar off the screen until a level is next entered or loaded.
  virtual void Hide() = 0;

  virtual Vec2 SlotSize() const = 0;
  // The factor by which a carried object's image is drawn in its slot.
  virtual double SlotScaling() const = 0;
  // The height that the bar takes at the bottom of the screen.
  virtual double WorkingHeight() const = 0;
};

}  // namespace qv
