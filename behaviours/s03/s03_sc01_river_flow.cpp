// The river beside the clearance, whose cells fade into one another without end.

#include "behaviours/common/common.h"

namespace qv::s03_sc01_river_flow {
namespace {

// Whenever no fade is running, OnUpdate starts one to the next cell and wraps round after the
// last, so the river needs no click to keep moving. A bare click gives its description, and one
// with an item in hand is left untaken.
constexpr int kFlowing = 0;
constexpr int kTicksPerCell = 50;

void OnInit(LevelObject& pObj) {
  pObj.state = kFlowing;
  pObj.cell = 0;
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state != kFlowing || IsFading(pObj)) return;
  const int next = pObj.cell + 1;
  // With "NumberOfImages" at 4, cell 2 leads to 3, and from 3 the next would be 4, which equals
  // the number of images and becomes 0.
  FadeToCell(pObj, next == pObj.data.Int("NumberOfImages") ? 0 : next, kTicksPerCell);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int, int, int) {
  if (!pName.empty()) return false;
  cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  return true;
}

ParticleSystemInfo GetParticleSystemInfo(LevelObject& pObj, int, std::string_view) {
  return HoverSparkle(!IsCasualMode(pObj));
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetParticleSystemInfo = GetParticleSystemInfo;
}

}  // namespace qv::s03_sc01_river_flow
