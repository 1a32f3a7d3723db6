// Decoration that cross-fades through its cells, to and fro without end.

#include "behaviours/common/common.h"

namespace qv::gen_repeat_anime {
namespace {

enum State { kForward, kBackward };

void OnInit(LevelObject& pObj) {
  pObj.state = kForward;
  pObj.cell = 0;
}

void OnUpdate(LevelObject& pObj) {
  // Waits for the running cross-fade, so each cell is reached in full before the next step.
  if (IsFading(pObj)) return;
  const int count = pObj.data.Int("NumberOfImages");
  // With a count of 1, the turn at cell 0 would ask for cell -1.
  Require(count >= 2, "\"NumberOfImages\" is below 2");

  // Turns before stepping, so an end cell is not shown twice in a row: 3 images run 0, 1, 2, 1, 0,
  // 1.
  if (pObj.state == kForward && pObj.cell + 1 == count) {
    pObj.state = kBackward;
  } else if (pObj.state == kBackward && pObj.cell <= 0) {
    pObj.state = kForward;
  }
  FadeToCell(pObj, pObj.cell + (pObj.state == kForward ? 1 : -1));
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) return Refuse(pObj);
  // Only polygon 0 answers, and only if there is a text to show; other bare clicks count as not
  // handled.
  if (pPolyNum != 0 || !pObj.data.HasString("InfoStr1")) return false;
  cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  return true;
}

ParticleSystemInfo GetParticleSystemInfo(LevelObject& pObj, int, std::string_view) {
  // The sparkle does not depend on whether a text exists, only on the game mode.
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

}  // namespace qv::gen_repeat_anime
