// A thing that can be taken only once the flag behind "ActivatorFlag1" is set. It draws itself.

#include "behaviours/common/common.h"
#include "behaviours/families/spawner.h"

namespace qv::gen_spawner_tg {
namespace {

void Take(LevelObject& pObj, int pPolyNum) {
  if (!SpawnHere(pObj)) return;
  pObj.state = spawner::kFadingAway;
  FadeOut(pObj, QvSpawnerVanishAfterUse);
  pObj.discovered = false;
  pObj.polygons.Disable(pPolyNum);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  // Its other polygons stay on while it fades, and must not give the object again.
  if (pName.empty() && pObj.state == spawner::kFadingAway) return true;

  pObj.discovered = true;
  if (!cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag1")) {
    RefuseWith(pObj, "InfoStr1", "InfoTime1");
    return pName.empty();
  }
  if (!pName.empty()) {
    pObj.discovered = false;
    return Refuse(pObj);
  }
  Take(pObj, pPolyNum);
  return true;
}

void OnDraw(LevelObject& pObj, Canvas& pG) {
  if (pObj.state == spawner::kFadingAway) {
    pG.DrawCell(ImageOf(pObj, pObj.smallImage), pObj.cell, pObj.smallPosition, OpacityTint(pObj));
  } else {
    DrawCurrentCell(pObj, pG);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<spawner::kWaiting>;
  pTable.OnUpdate = spawner::OnUpdate;
  pTable.OnClick = OnClick;
  pTable.OnDraw = OnDraw;
}

}  // namespace qv::gen_spawner_tg
