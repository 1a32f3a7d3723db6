// A loose page of the spell book. It flies into the book's slot and gives the book its second text. Found before the
// book, it waits unseen.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/s05/spell_book.h"

namespace qv::s05_sc04_inv_paper {
namespace {

// Keeps the page unseen until the book has a slot in the bar, then sends it there to merge.
// DisappearOnSlot parts the two phases: it is false while the page waits, and JoinBookIfCarried
// sets it as the flight is prepared, so the book is changed once. OnUpdate retries the join on
// each waiting tick.
bool IsWaiting(const LevelObject& pObj) { return !pObj.data.Bool("DisappearOnSlot"); }

void JoinBookIfCarried(LevelObject& pObj) {
  const std::string_view name = pObj.data.String("OriginalObject");
  const InventorySlot* slot = pObj.Bar().FindSlotByName(name);
  // The slot is the goal of the flight and the object receives ChangeBook. If either is not found,
  // nothing has been changed yet and the page goes on waiting.
  LevelObject* book = slot != nullptr ? pObj.Stage().FindObject(name) : nullptr;
  if (book == nullptr) return;

  s05::op::ChangeBook(*book);
  pObj.state = 0;
  carried::Materialise(pObj);
  pObj.data.Set("DisappearOnSlot", true);
  pObj.Bar().ShowFor(QvKeyToSlotTime, /*pSlideIn=*/true);
  pObj.Bar().ScrollTo(*slot);
  cm::SetOutFor(pObj, *slot, QvKeyToSlotTime, Trail::kOn, cm::FlightStyle::Centring::kByResizeRatios);
}

void OnInit(LevelObject& pObj) {
  pObj.opacity.Set(0);
  pObj.data.Set("DisappearOnSlot", false);
  // Comes after the flag is cleared. The other way round, a join made here would be forgotten and
  // made again on the next tick.
  JoinBookIfCarried(pObj);
}

void OnUpdate(LevelObject& pObj) {
  if (IsWaiting(pObj)) {
    JoinBookIfCarried(pObj);
  } else if (cm::HasReachedSlot(pObj)) {
    cm::MoveToSlotUpdate(pObj);
    cm::MergeIntoSlot(pObj);
  }
  carried::FinishIfUsed(pObj);
}

ParticleSystemInfo GetParticleSystemInfo(LevelObject& pObj, int pPolyNum, std::string_view pName) {
  return IsWaiting(pObj) ? HoverSparkle(false) : carried::GetParticleSystemInfo(pObj, pPolyNum, pName);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.GetParticleSystemInfo = GetParticleSystemInfo;
}

}  // namespace qv::s05_sc04_inv_paper
