/*
 * Takes an inventory object from its appearance to its end. OnInit fades it in and sends it to its
 * slot, OnUpdate moves it along, and OnUnMoused sends it back unless "Used" is set. OnUse takes it
 * off the bar through Vanish, and FinishIfUsed, run on each update, ends it once it is used and no
 * longer fading.
 */
#include "behaviours/families/carried_item.h"

namespace qv::carried {

void Setup(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUse = OnUse;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = cm::KeyOnClick;
  // Replaces the default, which would stop the particle effect on being picked up.
  pTable.OnMoused = DoNothing;
  pTable.OnUnMoused = OnUnMoused;
  pTable.GetCursorInfo = cm::GetCursorInfoKey;
  pTable.GetParticleSystemInfo = GetParticleSystemInfo;
  pTable.Offer(op::MoveToSlot, cm::MoveToSlot);
}

void OnInit(LevelObject& pObj) {
  pObj.state = 0;
  Materialise(pObj);
  op::MoveToSlot(pObj, QvKeyToSlotTime, Trail::kOn);
}

void OnUpdate(LevelObject& pObj) {
  cm::MoveToSlotUpdate(pObj);
  FinishIfUsed(pObj);
}

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  Vanish(pObj, pActingObj);
  PlayUsedSample(pObj);
}

void OnUnMoused(LevelObject& pObj) {
  if (!pObj.data.Bool("Used")) op::MoveToSlot(pObj, QvKeyToSlotTime, Trail::kOff);
}

ParticleSystemInfo GetParticleSystemInfo(LevelObject& pObj, int, std::string_view) {
  // The name label is shown as a side effect of this query.
  cm::ShowObjectInfoGen(pObj);
  return HoverSparkle(!pObj.position.IsMoving());
}

void DestroyOnLevelExit(LevelObject& pObj) {
  if (pObj.data.HasInt("DestroyLevel") && pObj.Stage().NextLevel() == pObj.data.Int("DestroyLevel")) Destroy(pObj);
}

void Destroy(LevelObject& pObj) {
  // Set at once, whereas FinishIfUsed would wait for the fade to end.
  pObj.done = true;
  pObj.data.Set("Used", true);
  pObj.Bar().RemoveSlot(pObj.id);
  FadeOut(pObj, QvKeyVanishAfterUse);
}

void Materialise(LevelObject& pObj) {
  pObj.discovered = true;
  // Must be false for a fresh object, or FinishIfUsed would end it after its fade-in.
  pObj.data.Set("Used", false);
  FadeIn(pObj, QvMaterializeTime);
}

void Vanish(LevelObject& pObj, const LevelObject* pActingObj) {
  cm::LeaveBar(pObj);  // first, so that being let go starts no flight back
  const LevelObject* held = pObj.Stage().HeldObject();
  // The null check comes first because the acting object may be null too, and two nulls would
  // otherwise compare equal.
  if (held != nullptr && (held == &pObj || held == pActingObj)) ReleaseHeld(pObj);
}

void PlayUsedSample(const LevelObject& pObj) { PlayOwnSample(pObj, "KeyUsedSfxId", "QvSFX_gen_ObjectUsed"); }

bool CountUse(LevelObject& pObj) { return pObj.data.Add("NumKeyUses", 1) >= pObj.data.Int("MaxKeyUses"); }

void Combine(LevelObject& pObj, LevelObject& pOther) {
  ++pObj.state;
  FadeToNextCell(pObj);
  UseOn(pOther, pObj);
}

}  // namespace qv::carried
