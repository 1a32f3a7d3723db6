// The small pulley, which locks the guard room's lever until the completed handle key opens it.

#include "behaviours/common/common.h"

namespace qv::s03_sc03_small_pulley {
namespace {

// Runs a sequence that goes one way, from locked to gone. A click with the right key starts the
// cell animation, the update waits for its end and starts a fade, and the end of that fade marks
// the object as done. The click does only the first step, and the later ones depend on the state
// that the step before has left.
enum State { kLocked, kOpening, kVanishing, kGone };

bool IsKeyComplete(const LevelObject& pObj) { return cm::GetGlobalBoolIndirect(pObj, "IsUsable"); }

void OnInit(LevelObject& pObj) {
  pObj.state = kLocked;
  pObj.data.Set("KeyObject1HintShown", true);
}

void OnLoad(LevelObject& pObj) {
  // A pulley loaded in a later state keeps its cell.
  if (pObj.state == kLocked) pObj.cell = 0;
}

void FreeLever(LevelObject& pObj) {
  pObj.drawMode = DrawMode::kFadeAppearDisappear;
  pObj.state = kVanishing;
  pObj.data.Set("DisappearStart", kVanishing);
  pObj.data.Set("DisappearEnd", kGone);
  FadeOut(pObj, QvFadeAnotherTimeShort);
  // The global is set as the fade starts, so whoever reads it need not wait until the pulley is
  // gone.
  cm::SetGlobalValIndirect(pObj, "PulleyUnlocked", true);
}

void OnUpdate(LevelObject& pObj) {
  if (IsKeyComplete(pObj)) pObj.data.Set("KeyObject1HintShown", false);
  // Holds back both steps below during a fade, so kVanishing is left only when the fade begun in
  // FreeLever has ended.
  if (IsFading(pObj)) return;

  if (pObj.state == kOpening && cm::EndCellMulti(pObj)) {
    FreeLever(pObj);
  } else if (pObj.state == kVanishing) {
    pObj.state = kGone;
    pObj.done = true;
  }
}

void TryKey(LevelObject& pObj, LevelObject& pKey) {
  // State, polygon and key stay untouched here, so the player can try again later.
  if (!IsKeyComplete(pObj)) return cm::GetShowInfo(pObj, "InfoStr2", "InfoTime1");  // both texts share one time
  pObj.state = kOpening;
  pObj.polygons.Disable(0);
  cm::NextCellMulti(pObj);
  UseOn(pKey, pObj);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) {
    if (pObj.state == kLocked) cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
    return true;
  }
  if (pName != pObj.data.String("KeyObject1")) return Refuse(pObj);
  TryKey(pObj, *pActorObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLoad = OnLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s03_sc03_small_pulley
