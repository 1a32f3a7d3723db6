// A magic scroll. A click on it in the bar casts it, on the right level and once the stage allows it.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"

namespace qv::gen_scroll {
namespace {

enum State { kReady, kCast };

// Nothing else starts the glow, so it is gone after a load.
void SettleInSlot(LevelObject& pObj) {
  pObj.data.Set("MovingToSlot", false);
  pObj.depth = pObj.data.Int("PrevZ");
  PlaySample(pObj, "QvSFX_gen_ObjectInInv");
  pObj.discovered = true;
  pObj.Effect().Stop();
  if (pObj.data.HasString("ScrollParticleSystem")) {
    pObj.effectFollows = true;
    pObj.Effect().Start(pObj.data.String("ScrollParticleSystem"));
  }
}

void OnUpdate(LevelObject& pObj) {
  if (cm::HasReachedSlot(pObj)) SettleInSlot(pObj);
  carried::FinishIfUsed(pObj);
}

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  carried::OnUse(pObj, pActingObj);
  for (const char* key : {"SpawnObject", "SpawnGlyphObject"}) {
    if (pObj.data.HasString(key)) cm::SpawnObjectNoCheck(pObj, 0, pObj.position.Current(), key);
  }
}

void Cast(LevelObject& pObj) {
  if (pObj.data.HasInt("UseOnLevel") && pObj.data.Int("UseOnLevel") != pObj.Stage().CurrentLevel()) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  } else if (pObj.data.HasString("ActivatorFlag1") && !cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1")) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pObj.state == kReady) {
    pObj.state = kCast;
    cm::SetOptionalFlag(pObj, "SetFlag1");
    OnUse(pObj, nullptr);
    pObj.Effect().Stop();
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::SetupTouchable<Cast>(pTable);
  pTable.OnUse = OnUse;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::gen_scroll
