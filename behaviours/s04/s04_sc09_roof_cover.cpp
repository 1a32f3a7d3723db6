// The cover of the kitchen's roof window. A blow of the hammer knocks it loose, and a click then slides it open.

#include "behaviours/common/common.h"
#include "behaviours/s04/hammer_work.h"

namespace qv::s04_sc09_roof_cover {
namespace {

// Takes the cover through one fixed run of states, from kFixed to kOpen, with no way back. The
// clicks start the two moves and OnUpdate ends them, so a click during a move changes nothing
// about the cover. Polygon 0 is off during both moves and is enabled again only after the first.
// The flag behind "RoofCoverOpen" is set when the slide has ended, not when it starts.
enum State { kFixed, kComingLoose, kLoose, kSliding, kOpen };

void OnUpdate(LevelObject& pObj) {
  if (IsFading(pObj)) return;
  if (pObj.state == kComingLoose) {
    pObj.state = kLoose;
    pObj.polygons.Enable(0);
  } else if (pObj.state == kSliding && cm::EndCellMulti(pObj)) {
    pObj.state = kOpen;
    cm::SetGlobalValIndirect(pObj, "RoofCoverOpen", true);
  }
}

void Strike(LevelObject& pObj, LevelObject& pHammer) {
  PlaySample(pObj, "QvSFX_s4_sc9_hammer_hits_lock");
  pObj.Hints().Retire("QV_S04_SC9_HINT5");
  s04::FinishHammerWork(pObj, pHammer);
  pObj.state = kComingLoose;
  pObj.polygons.Disable(0);
  FadeToNextCell(pObj);
}

void Slide(LevelObject& pObj) {
  cm::NextCellMulti(pObj);
  pObj.polygons.Disable(0);
  pObj.state = kSliding;
  PlaySample(pObj, "QvSFX_gen_ObjectUsed");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) {
    if (pObj.state == kFixed) cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
    // Slide needs kLoose, so a bare click while the blow still fades is taken without effect.
    if (pObj.state == kLoose) Slide(pObj);
    return true;
  }
  if (pName != pObj.data.String("KeyObject")) return Refuse(pObj);
  if (pObj.state == kFixed) {
    Strike(pObj, *pActorObj);
  } else {
    // A further blow changes no state and only lets go of the hammer.
    ReleaseHeld(pObj);
  }
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kFixed>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s04_sc09_roof_cover
