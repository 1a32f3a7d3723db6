// The fuse, burnt until the wire mends it. Each time it comes out of a slot it is a new object, which takes its look
// and its hints from the stage's flags.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/families/paired_hint.h"
#include "behaviours/s04/shared_hints.h"

namespace qv::s04_sc04_inv_fuse {
namespace {

enum Cell { kBurnt, kMended };

constexpr Hint kInsertHint{"QV_S04_SC4_HINT3", 4, {"sc04_inv_fuse", 0}, {"sc04_scr_fuse_spawner3", 0}};

void OnInit(LevelObject& pObj) {
  const bool mended = cm::GetGlobalBoolIndirect(pObj, "FuseRepaired");
  pObj.cell = mended ? kMended : kBurnt;
  carried::OnInit(pObj);
  if (mended && !cm::GetGlobalBoolIndirect(pObj, "HintDisabled")) pObj.Hints().Add(kInsertHint);
  cm::SetGlobalValIndirect(pObj, "FuseTaken", true);

  if (cm::GetGlobalBoolIndirect(pObj, "Hint1Disabled")) return;
  if (cm::GetGlobalBoolIndirect(pObj, "HintAdded")) pObj.Hints().Add(s04::kMendFuseHint);  // the slot had retired it
  paired_hint::AddIf(cm::GetGlobalBoolIndirect(pObj, "WireTaken"), pObj, s04::kMendFuseHint);
}

void Mend(LevelObject& pObj, LevelObject& pWire) {
  cm::SetGlobalValIndirect(pObj, "FuseRepaired", true);
  cm::SetGlobalValIndirect(pObj, "Hint1Disabled", true);
  UseOn(pWire, pObj);
  pObj.Hints().Retire(s04::kMendFuseHint.id);
  pObj.Hints().Add(kInsertHint);
  FadeToNextCell(pObj);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (pName.empty() || pName != pObj.data.String("KeyObject"))
    return cm::KeyOnClick(pObj, pName, pActorObj, pPolyNum, pX, pY);
  Mend(pObj, *pActorObj);
  return true;
}

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  carried::Vanish(pObj, pActingObj);
  cm::SetGlobalValIndirect(pObj, "FuseTaken", false);
  carried::PlayUsedSample(pObj);
  pObj.Hints().Retire(kInsertHint.id);
  pObj.Hints().Retire(s04::kMendFuseHint.id);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUse = OnUse;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s04_sc04_inv_fuse
