// The case on the pedestal, which holds the second heart.

#include "behaviours/common/common.h"
#include "behaviours/families/open_then_take.h"

namespace qv::s03_sc05_pedestral2 {
namespace {

// Stays out of sight until the flag HeartOpen is raised, then fades in, runs through its cells and
// lets its content be taken. OnUpdate makes at most one step per call and each step waits for the
// previous one to end, so the states are passed in the order of the enum. The last step belongs to
// Take, which a click sets off.
enum State { kHidden, kAppearing, kOpening, kOpen, kEmptied };

void OnInit(LevelObject& pObj) {
  pObj.state = kHidden;
  pObj.data.Set("HintAlreadyShown", true);
}

void Appear(LevelObject& pObj) {
  pObj.state = kAppearing;
  // OnInit sets this to true for as long as the case is hidden; it is cleared only here.
  pObj.data.Set("HintAlreadyShown", false);
  FadeIn(pObj, QvFadeAnotherTimeShort);
  pObj.Hints().Retire("QV_S03_SC6_HINT8");
  PlaySample(pObj, "QvSFX_s3_sc5_pedestral_case_open");
  cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1", kEventDisplayMode);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHidden && cm::GetGlobalBoolIndirect(pObj, "HeartOpen")) {
    Appear(pObj);
  } else if (pObj.state == kAppearing && !IsFading(pObj)) {
    pObj.state = kOpening;
    pObj.drawMode = DrawMode::kFrontFadeMulti;
    cm::NextCellMulti(pObj);
  } else if (pObj.state == kOpening && !IsFading(pObj) && cm::EndCellMulti(pObj)) {
    pObj.state = kOpen;
    pObj.polygons.Enable(0);
  }
}

void Take(LevelObject& pObj) {
  // The state is tested first, so nothing is handed out before the case is open. If TakeContent
  // returns false the state stays kOpen and a later click can try again.
  if (pObj.state == kOpen && TakeContent(pObj)) pObj.state = kEmptied;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Take>;
  pTable.GetCursorInfo = GrabCursorIn<kOpen>;
}

}  // namespace qv::s03_sc05_pedestral2
