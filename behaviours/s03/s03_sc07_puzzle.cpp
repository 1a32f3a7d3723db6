// The small room's story box. Once unlocked it opens the panel in which the ghost's story is put in order.

#include "behaviours/common/common.h"

namespace qv::s03_sc07_puzzle {
namespace {

// Takes its key while closed, opens with a fade and then offers the panel with the puzzle. The
// panel's result comes back through the flag PuzzleSolved, which OnUpdate watches while the box is
// open. Celebrate then closes the polygons and leaves the box in its last state.
enum State { kClosed, kOpening, kOpen, kSolved };

constexpr int kPanelPolygon = 1;

void Celebrate(LevelObject& pObj) {
  pObj.state = kSolved;
  pObj.Achievements().CheckGotThemAll(pObj);
  // A skipped puzzle counts as solved but does not earn this award.
  if (!pObj.data.Bool("PuzzleSkipped")) pObj.Achievements().Award("QV_ACHIEVEMENT_11", 100);
  pObj.polygons.DisableAll();
  pObj.Game().PromptForRating();
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kOpening && !IsFading(pObj)) {
    pObj.state = kOpen;
    // Opened only after the fade, so the panel cannot be called up while the box is still opening.
    pObj.polygons.Enable(kPanelPolygon);
  } else if (pObj.state == kOpen && cm::GetGlobalBoolIndirect(pObj, "PuzzleSolved")) {
    Celebrate(pObj);
  }
}

void Touch(LevelObject& pObj) {
  if (pObj.state == kClosed) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pObj.state == kOpen) {
    // Hands over the text stored under PuzzleSolved, which is the name of the flag that OnUpdate
    // looks up through the same entry.
    pObj.Panels().OpenStoryOrder(pObj, pObj.data.String("PuzzleSolved"));
  }
}

void Unlock(LevelObject& pObj, LevelObject& pKey, int pPolyNum) {
  pObj.data.Set("KeyObject1HintShown", true);
  UseOn(pKey, pObj);
  pObj.state = kOpening;
  pObj.polygons.Disable(pPolyNum);
  FadeToNextCell(pObj);
  PlayOwnSample(pObj, "OpenSoundId");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    Touch(pObj);
    return true;
  }
  if (pName != pObj.data.String("KeyObject1")) return Refuse(pObj);
  // The right key on a box that is no longer closed is not used a second time; the click is
  // reported as not handled.
  if (pObj.state != kClosed) return false;
  Unlock(pObj, *pActorObj, pPolyNum);
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view) {
  return CursorIf(pObj.state == kOpen, "CURSOR_ZOOM");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kClosed>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s03_sc07_puzzle
