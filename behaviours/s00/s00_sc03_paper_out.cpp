// The paper on the table as seen from the chamber. It is gone once the paper has been taken.

#include "behaviours/common/common.h"
#include "behaviours/families/spawner.h"
#include "behaviours/s00/paper_sparkle.h"

namespace qv::s00_sc03_paper_out {
namespace {

void OnLevelLoad(LevelObject& pObj) {
  if (!cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag")) return;
  pObj.state = spawner::kFadingAway;
  pObj.done = true;
  if (pObj.Effect().IsRunning()) pObj.Effect().Stop();
}

void OnUpdate(LevelObject& pObj) { s00::paper_sparkle::Update(pObj, "s0_sc03_scroll_hint_outside"); }

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = s00::paper_sparkle::OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnMoused = DoNothing;
}

}  // namespace qv::s00_sc03_paper_out
