// The chest on the study's floor. It appears as the hanging one falls, and a key opens it.

#include "behaviours/common/common.h"
#include "behaviours/families/open_then_take.h"

namespace qv::s01_sc00_chest_on_ground {
namespace {

// Touch compares with <=, so the states before the opening have to stay in front of kOpening.
enum State { kHidden, kAppearing, kClosed, kOpening, kOpen, kEmptied };
enum Polygon { kLid, kContent };

// Both hints are silenced while the chest is out of sight. The key's hint is released when the
// chest appears, the content's when it is unlocked.
void OnInit(LevelObject& pObj) {
  pObj.state = kHidden;
  pObj.data.Set("KeyObjectHintShown", true);
  pObj.data.Set("HintAlreadyShown", true);
}

// The lid becomes clickable after the fade in, and the content after the last opening cell. The
// draw mode for several cells is set between the two, ahead of the NextCellMulti call in Unlock.
void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHidden && cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag_01")) {
    pObj.state = kAppearing;
    pObj.data.Set("KeyObjectHintShown", false);
    FadeIn(pObj, QvFadeAnotherTimeShort);
  } else if (pObj.state == kAppearing && !IsFading(pObj)) {
    pObj.state = kClosed;
    pObj.drawMode = DrawMode::kFrontFadeMulti;
    pObj.polygons.Enable(kLid);
  } else if (pObj.state == kOpening && !IsFading(pObj) && cm::EndCellMulti(pObj)) {
    pObj.state = kOpen;
    pObj.polygons.Enable(kContent);
  }
}

// While the lid is moving, or when the chest is empty, a click has no effect. If the content
// cannot be taken the chest stays in kOpen and can be tried again.
void Touch(LevelObject& pObj) {
  if (pObj.state <= kClosed) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pObj.state == kOpen && TakeContent(pObj)) {
    pObj.state = kEmptied;
  }
}

// The clicked polygon is switched off so that the key cannot be used a second time during the
// opening.
void Unlock(LevelObject& pObj, LevelObject& pKey, int pPolyNum) {
  pObj.state = kOpening;
  pObj.polygons.Disable(pPolyNum);
  cm::NextCellMulti(pObj);
  UseOn(pKey, pObj);
  pObj.data.Set("KeyObjectHintShown", true);
  pObj.data.Set("HintAlreadyShown", false);
}

// Another object is refused without a word, but the right key at the wrong time also brings up a
// text. The state is checked before Unlock, which would otherwise start the opening again.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    Touch(pObj);
    return true;
  }
  if (pName != pObj.data.String("KeyObject")) return Refuse(pObj);
  if (pObj.state != kClosed) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
    return Refuse(pObj);
  }
  Unlock(pObj, *pActorObj, pPolyNum);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorIn<kOpen>;
}

}  // namespace qv::s01_sc00_chest_on_ground
