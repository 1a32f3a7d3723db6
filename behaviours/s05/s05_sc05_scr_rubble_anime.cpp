// The small stones that bob under the lifted rubble.

#include "behaviours/common/common.h"
#include "behaviours/families/door.h"

namespace qv::s05_sc05_scr_rubble_anime {
namespace {

// Fades the stones in on a global flag, then runs their cells forwards and backwards without end.
// OnUpdate holds Animate back during a fade, and Animate turns round whenever the last or the
// first cell is reached.
enum State { kHidden, kAppearing, kSteppingUp, kSteppingDown };

void StepUp(LevelObject& pObj) {
  pObj.state = kSteppingUp;
  cm::NextCellMultiTimed(pObj);
}

void Animate(LevelObject& pObj) {
  if (pObj.state == kAppearing) {
    // Runs once, when the fade-in is over. The draw mode and the first cell are set before the
    // first step up, and later rounds come back to StepUp without them.
    pObj.drawMode = DrawMode::kFrontFadeMulti;
    pObj.cell = 0;
    StepUp(pObj);
  } else if (pObj.state == kSteppingUp && cm::EndCellMultiTimed(pObj)) {
    pObj.state = kSteppingDown;
    cm::NextCellMultiReverseTimed(pObj);
  } else if (pObj.state == kSteppingDown && cm::EndCellMultiReverseTimed(pObj)) {
    StepUp(pObj);
  }
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state != kHidden) {
    if (!IsFading(pObj)) Animate(pObj);
  } else if (cm::GetGlobalBoolIndirect(pObj, "Activator_Flag")) {
    pObj.state = kAppearing;
    FadeIn(pObj, QvFadeAnotherTimeTotallyReallyShort);
  }
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view) {
  return door::OwnCursorIf(pObj, pObj.state >= kAppearing);
}

ParticleSystemInfo GetParticleSystemInfo(LevelObject&, int pPolyNum, std::string_view) {
  // Polygons 0 to 2 sparkle, and those from 3 on do not.
  return HoverSparkle(pPolyNum < 3);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kHidden>;
  pTable.OnUpdate = OnUpdate;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = GetParticleSystemInfo;
}

}  // namespace qv::s05_sc05_scr_rubble_anime
