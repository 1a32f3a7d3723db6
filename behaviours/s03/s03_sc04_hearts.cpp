// A heart for the scale. It glows from the moment it first lands in the bar.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"

namespace qv::s03_sc04_hearts {
namespace {

enum State { kArriving, kGlowing };

// The trail stays behind the heart, while the glow may follow it.
void OnInit(LevelObject& pObj) {
  pObj.data.Set("OldRelativePsysValue", pObj.effectFollows);
  pObj.effectFollows = false;
  carried::OnInit(pObj);
}

void Glow(LevelObject& pObj) {
  pObj.effectFollows = pObj.data.Bool("OldRelativePsysValue");
  pObj.discovered = true;
  pObj.Effect().Start(pObj.data.String("GlowParticleSystem"), pObj.polygons.FirstActive());
}

void OnUpdate(LevelObject& pObj) {
  if (cm::HasReachedSlot(pObj)) {
    cm::MoveToSlotUpdate(pObj);
    pObj.state = kGlowing;
  }
  if (pObj.state == kGlowing && !pObj.Effect().IsRunning() && pObj.data.HasString("GlowParticleSystem")) Glow(pObj);
  carried::FinishIfUsed(pObj);
}

void OnUse(LevelObject& pObj, LevelObject* pActingObj) {
  carried::OnUse(pObj, pActingObj);
  if (!pObj.data.HasString("KeyUsedSfxId")) ++pObj.state;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  carried::Setup(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUse = OnUse;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s03_sc04_hearts
