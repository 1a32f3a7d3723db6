#pragma once

// How carried objects fly into the inventory bar, and how like ones share a slot as a stack.

#include <optional>
#include <string_view>

#include "platform/level_object.h"
#include "platform/operation.h"

namespace qv {

// An object's first flight leaves a trail; the flights back to its slot do not.
enum class Trail { kOff, kOn };

namespace op {

// A carried object's own way to its slot.
inline constexpr Operation<void(LevelObject&, int, Trail)> MoveToSlot{"MoveToSlot"};

// Every behaviour that can own a stack offers both.
inline constexpr Operation<void(LevelObject&)> IncrementStackCount{"IncrementStackCount"};
inline constexpr Operation<void(LevelObject&, bool)> AllowPickup{"AllowPickup"};

}  // namespace op
}  // namespace qv

namespace qv::cm {

inline bool IsFlyingToSlot(const LevelObject& pObj) {
  return pObj.position.IsMoving() && pObj.data.Bool("MovingToSlot");
}
// True from the end of the move until the arrival has been dealt with.
inline bool HasReachedSlot(const LevelObject& pObj) {
  return !pObj.position.IsMoving() && pObj.data.Bool("MovingToSlot");
}

// Flies to the object's slot, which is added if there is none. Call MoveToSlotUpdate on every tick to end the flight.
void MoveToSlot(LevelObject& pObj, int pTicks, Trail pTrail);
// The arrival, which MoveToSlotUpdate deals with once the object has reached its slot.
void ArriveInSlot(LevelObject& pObj);
inline void MoveToSlotUpdate(LevelObject& pObj) {
  if (HasReachedSlot(pObj)) ArriveInSlot(pObj);
}

// The same, but an object that finds a slot of that name (its own, unless given) joins that stack: it raises the count,
// keeps the owner from being picked up while it flies, and fades away on arrival.
void MoveToSlotStackable(LevelObject& pObj, int pTicks, Trail pTrail,
                         std::optional<std::string_view> pSlotName = std::nullopt);
// The same arrival, and then the fade into the stack.
void ArriveInStack(LevelObject& pObj, std::optional<std::string_view> pSlotName);
inline void MoveToSlotUpdateStackable(LevelObject& pObj, std::optional<std::string_view> pSlotName = std::nullopt) {
  if (HasReachedSlot(pObj)) ArriveInStack(pObj, pSlotName);
}

// Uses up one item of a stack, and with the last one the stack. It does not release the held object.
void ReduceStackSize(LevelObject& pObj, bool pBurn);
// The flames of "ThingsGoneBadParticleSystem" and their sound; nothing without the key.
void ShowBurning(LevelObject& pObj);

// A bare click picks the object up, unless it is moving; a held object is refused.
bool KeyOnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY);
CursorInfo GetCursorInfoKey(LevelObject& pObj, int pPolyNum, std::string_view pName);

// The pieces, for objects that fly in a way of their own.

struct FlightStyle {
  enum class Centring { kBySlotScaling, kByResizeRatios };

  Centring centring = Centring::kBySlotScaling;
  bool scrollsBar = true;  // to a slot that the object already has
  bool slidesBarIn = true;
};

// MoveToSlot in another style.
void FlyToOwnSlot(LevelObject& pObj, int pTicks, Trail pTrail, const FlightStyle& pStyle);
// Shows the bar and sets out for any slot, without claiming it.
void FlyTo(LevelObject& pObj, const InventorySlot& pSlot, int pTicks, Trail pTrail, const FlightStyle& pStyle = {});
// The same for an object that has shown the bar itself.
void SetOutFor(LevelObject& pObj, const InventorySlot& pSlot, int pTicks, Trail pTrail,
               FlightStyle::Centring pCentring);

// The object has become part of the slot's owner: it is used, takes no click and fades out.
void MergeIntoSlot(LevelObject& pObj);
// The object is used, loses its slot, takes no click and fades out. If it is held, it stays so.
void LeaveBar(LevelObject& pObj);

}  // namespace qv::cm
