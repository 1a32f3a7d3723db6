/*
 * Takes a token from its spawning to its end in the journal's slot. LaunchToken starts the flight
 * or, without a slot, merges at once; UpdateToken then waits for the arrival and merges.
 */
#include "behaviours/families/facts.h"

#include "behaviours/families/carried_item.h"

namespace qv::facts {
namespace {

void LaunchToken(LevelObject& pObj) {
  pObj.state = 0;
  carried::Materialise(pObj);
  // UpdateToken reads this on arrival; without it the token would not be merged there.
  pObj.data.Set("DisappearOnSlot", true);
  if (const InventorySlot* journal = pObj.Bar().FindSlotByName(pObj.data.String("OriginalObject"))) {
    cm::FlyTo(pObj, *journal, QvKeyToSlotTime, Trail::kOn, {.centring = cm::FlightStyle::Centring::kByResizeRatios});
  } else {
    pObj.discovered = false;
    cm::MergeIntoSlot(pObj);
  }
}

void UpdateToken(LevelObject& pObj) {
  if (!cm::HasReachedSlot(pObj)) return;
  cm::MoveToSlotUpdate(pObj);
  if (pObj.data.Bool("DisappearOnSlot")) cm::MergeIntoSlot(pObj);
}

}  // namespace

LevelObject* JournalOrMaybeLater(const LevelObject& pGiver) {
  LevelObject* journal = pGiver.Stage().FindObject(pGiver.data.String("OriginalObject"));
  // The player is told here, so on null the giver need only stop.
  if (journal == nullptr) cm::MaybeLater(pGiver);
  return journal;
}

void SetupToken(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = LaunchToken;
  pTable.OnUpdate = UpdateToken;
  pTable.GetParticleSystemInfo = carried::GetParticleSystemInfo;
}

}  // namespace qv::facts
