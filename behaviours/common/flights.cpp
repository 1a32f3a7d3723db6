/*
 * Takes an object from the scene to its slot in the bar, or into a stack that a like object owns.
 * A flight stores its state in the object's custom data, and the arrival, found on a later tick,
 * reads that state and undoes it. An object that joins a stack never claims the slot: it tells the
 * owner to raise its count and block pickup, then fades out on arrival. Using up items runs the
 * other way, until the last one takes the slot with it.
 */
#include "behaviours/common/flights.h"

#include <algorithm>

#include "behaviours/common/basics.h"
#include "behaviours/common/flags.h"
#include "platform/invariant.h"

namespace qv::cm {
namespace {

// A flying object passes over the others.
constexpr int kFlightDepth = 10;

// From a slot's corner to where the object's image is centred in it.
Vec2 CentringOffset(const LevelObject& pObj, FlightStyle::Centring pCentring) {
  const double scaling = pObj.Bar().SlotScaling();
  const Vec2 scale =
      pCentring == FlightStyle::Centring::kBySlotScaling ? Vec2{scaling, scaling} : pObj.Game().ResizeRatios();
  const Vec2 cell = ImageOf(pObj, pObj.smallImage).cellSize;
  // Half of the space left over goes on each side: a slot 80 wide and a cell of 100 at scale 0.5
  // give (80 - 50) / 2 = 15.
  return (pObj.Bar().SlotSize() - Vec2{cell.x * scale.x, cell.y * scale.y}) / 2;
}

void Claim(InventorySlot& pSlot, LevelObject& pObj) {
  pSlot.occupied = true;
  pSlot.owner = &pObj;
}

// The stack's messages go to the object that claimed the slot, so a slot without an owner cannot
// take part in a merge.
LevelObject& StackOwner(const InventorySlot* pSlot) {
  Require(pSlot != nullptr && pSlot->owner != nullptr, "the stack that an object merges into is gone");
  return *pSlot->owner;
}

}  // namespace

void FlyTo(LevelObject& pObj, const InventorySlot& pSlot, int pTicks, Trail pTrail, const FlightStyle& pStyle) {
  pObj.Bar().ShowFor(pTicks, pStyle.slidesBarIn);
  SetOutFor(pObj, pSlot, pTicks, pTrail, pStyle.centring);
}

void SetOutFor(LevelObject& pObj, const InventorySlot& pSlot, int pTicks, Trail pTrail,
               FlightStyle::Centring pCentring) {
  // While the bar scrolls, aim at where the slot will come to rest, and do not get there first.
  const double ticks = std::max<double>(pTicks, pSlot.position.RemainingTicks());
  // If 60 ticks are asked for and the scroll has 75 left, the flight takes 75.
  pObj.position.MoveDecelerating(pSlot.position.target + CentringOffset(pObj, pCentring), ticks);
  if (pTrail == Trail::kOn) pObj.Effect().Start("QV_PSYS_UNDYING_TRAIL", pObj.polygons.FirstActive());

  // The flag outlasts the movement; a resting object that still has it is how the arrival is
  // recognised.
  pObj.data.Set("MovingToSlot", true);
  // The depth is saved before it is raised, so 5 becomes 15 and returns to 5. A flight must arrive
  // before the next sets out, or the raised depth would be saved.
  pObj.data.Set("PrevZ", pObj.depth);
  pObj.depth += kFlightDepth;
}

void FlyToOwnSlot(LevelObject& pObj, int pTicks, Trail pTrail, const FlightStyle& pStyle) {
  InventorySlot* slot = pObj.Bar().FindSlot(pObj.id);
  if (slot == nullptr) {
    slot = &pObj.Bar().AddSlot(pObj.id);
  } else if (pStyle.scrollsBar) {
    // The scroll must start before the flight, which reads the slot's target and remaining ticks
    // when it sets out.
    pObj.Bar().ScrollTo(*slot);
  }
  FlyTo(pObj, *slot, pTicks, pTrail, pStyle);
  Claim(*slot, pObj);
}

void MoveToSlot(LevelObject& pObj, int pTicks, Trail pTrail) { FlyToOwnSlot(pObj, pTicks, pTrail, {}); }

void ArriveInSlot(LevelObject& pObj) {
  pObj.data.Set("MovingToSlot", false);
  pObj.discovered = false;
  pObj.depth = pObj.data.Int("PrevZ");
  pObj.Effect().Stop();
  PlaySample(pObj, "QvSFX_gen_ObjectInInv");
}

void MoveToSlotStackable(LevelObject& pObj, int pTicks, Trail pTrail, std::optional<std::string_view> pSlotName) {
  // The search goes by name, so it finds a like object's slot, whereas FlyToOwnSlot searches by id
  // and finds only the object's own.
  const InventorySlot* stack = pObj.Bar().FindSlotByName(pSlotName.value_or(pObj.name));
  if (stack == nullptr) {
    InventorySlot& slot = pObj.Bar().AddSlot(pObj.id);
    FlyTo(pObj, slot, pTicks, pTrail);
    Claim(slot, pObj);
    return;
  }
  pObj.data.Set("DisappearOnSlot", true);
  // The count rises at departure, not on arrival: a stack of 2 already counts 3 while the third
  // object is in the air.
  op::IncrementStackCount(StackOwner(stack));
  op::AllowPickup(StackOwner(stack), false);
  pObj.Bar().ScrollTo(*stack);
  FlyTo(pObj, *stack, pTicks, pTrail);
}

void ArriveInStack(LevelObject& pObj, std::optional<std::string_view> pSlotName) {
  ArriveInSlot(pObj);
  // The object that founded the stack stays in its slot and has nothing to merge.
  if (!pObj.data.Bool("DisappearOnSlot")) return;
  // The same flag has removed the stack, or is about to; this object's own deactivation ends it.
  if (IsOptionalFlagSet(pObj, "DeactivateFlag")) return;

  MergeIntoSlot(pObj);
  // The slot is looked up afresh, so the arrival must be given the same name as the departure, or
  // another owner would be released.
  op::AllowPickup(StackOwner(pObj.Bar().FindSlotByName(pSlotName.value_or(pObj.name))), true);
}

void MergeIntoSlot(LevelObject& pObj) {
  pObj.data.Set("Used", true);
  pObj.polygons.DisableAll();
  FadeOut(pObj, QvVanish10);
}

void LeaveBar(LevelObject& pObj) {
  pObj.data.Set("Used", true);
  pObj.Bar().RemoveSlot(pObj.id);
  pObj.polygons.DisableAll();
  FadeOut(pObj, QvKeyVanishAfterUse);
}

void ReduceStackSize(LevelObject& pObj, bool pBurn) {
  const int count = pObj.data.Int("StackCount");
  Require(count > 0, "a stack's count is not above 0");
  // A count of 3 becomes 2. The last item leaves the bar instead, and its stored count stays at 1.
  if (count == 1) {
    LeaveBar(pObj);
  } else {
    pObj.data.Set("StackCount", count - 1);
  }
  if (pBurn) ShowBurning(pObj);
}

void ShowBurning(LevelObject& pObj) {
  if (!pObj.data.HasString("ThingsGoneBadParticleSystem")) return;
  pObj.Effect().Start(pObj.data.String("ThingsGoneBadParticleSystem"));
  PlaySample(pObj, "QvSFX_s1_sc7_ScrollBurns");
}

bool KeyOnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (!pName.empty()) return Refuse(pObj);
  // A click on a moving object is still taken, though it picks nothing up.
  if (!pObj.position.IsMoving()) {
    pObj.Stage().Hold(pObj);
    PlaySample(pObj, "QvSFX_gen_ObjectPickup");
  }
  return true;
}

CursorInfo GetCursorInfoKey(LevelObject& pObj, int, std::string_view pName) {
  return CursorIf(pName.empty() && !IsFlyingToSlot(pObj), "CURSOR_GRAB");
}

}  // namespace qv::cm
