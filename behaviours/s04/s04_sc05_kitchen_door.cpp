// The kitchen door behind the steel almirah. Its code is drawn anew for each game; casual mode has a fixed one.

#include "behaviours/common/common.h"

namespace qv::s04_sc05_kitchen_door {
namespace {

// Leads a door from hidden to open, driven by two global flags and by clicks. AlmirahMoved enables
// the lock, a click on the lock opens the code panel, and OnUpdate unlocks the door when it sees
// LockSolved. A click on the leaf then starts the animation, at whose end the doorway is enabled
// and leads to the next level.
enum State { kHidden, kLocked, kUnlocked, kOpening, kOpen };
enum Polygon { kLock, kLeaf, kDoorway };

// Draws again until the digit differs from both given ones. The default 0 rules nothing out,
// because the draw starts at 1.
int DrawDigit(GameContext& pGame, int pTaken = 0, int pAlsoTaken = 0) {
  int digit = 0;
  do {
    digit = pGame.Random(1, 9);
  } while (digit == pTaken || digit == pAlsoTaken);
  return digit;
}

void OnInit(LevelObject& pObj) {
  pObj.state = kHidden;
  const int units = DrawDigit(pObj.Game());
  const int tens = DrawDigit(pObj.Game(), units);
  const int hundreds = DrawDigit(pObj.Game(), units, tens);
  // The three digits always differ, as each draw excludes the earlier ones. Units 4, tens 7 and
  // hundreds 2 give 274.
  pObj.data.Set("HardAnswer", 100 * hundreds + 10 * tens + units);
}

void Unlock(LevelObject& pObj) {
  pObj.state = kUnlocked;
  pObj.Achievements().CheckGotThemAll(pObj);
  FadeToNextCell(pObj);
  pObj.polygons.PassOn(kLock);
  PlaySample(pObj, "QvSFX_gen_NumlockUnlocks");
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHidden && cm::GetGlobalBoolIndirect(pObj, "AlmirahMoved")) {
    pObj.state = kLocked;
    pObj.drawMode = DrawMode::kFrontFadeMulti;
    pObj.polygons.Enable(kLock);
  } else if (pObj.state == kLocked && cm::GetGlobalBoolIndirect(pObj, "LockSolved")) {
    Unlock(pObj);
  } else if (pObj.state == kOpening && !IsFading(pObj) && cm::EndCellMulti(pObj)) {
    pObj.state = kOpen;
    pObj.polygons.Enable(kDoorway);
  }
}

void AskForCode(LevelObject& pObj) {
  // Chosen at each click on the lock, so the mode in force at that moment decides which code is
  // asked for.
  pObj.data.Set("Answer", pObj.data.Int(IsCasualMode(pObj) ? "EasyAnswer" : "HardAnswer"));
  pObj.Panels().OpenCodeGuess(pObj, pObj.data.String("LockSolved"));
  PlaySample(pObj, "QvSFX_gen_CloseLook");
}

void Open(LevelObject& pObj) {
  AddExitMarker(pObj, {9, "S04_SC5_ENTER_KITCHEN", "right", kDoorway});
  pObj.state = kOpening;
  cm::NextCellMulti(pObj);
  pObj.polygons.Disable(kLeaf);
  PlaySample(pObj, "QvSFX_s1_sc3_Door_Opens");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) {
    // A held object is refused at the lock and the leaf, but sent back at the doorway.
    if (pPolyNum != kDoorway) return Refuse(pObj);
    return SendBack(pObj);
  }
  if (pObj.state == kLocked && pPolyNum == kLock) {
    AskForCode(pObj);
  } else if (pObj.state == kUnlocked && pPolyNum == kLeaf) {
    Open(pObj);
  } else if (pObj.state == kOpen && pPolyNum == kDoorway) {
    cm::LoadNextLevel(pObj, 1);
    PlayOwnSample(pObj, "MovementSound");
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view pName) {
  // The even states are kHidden 0, kUnlocked 2 and kOpen 4; kLocked and kOpening are odd and fail
  // the test. A state added in between would upset this.
  return CursorIf(pName.empty() && pObj.state % 2 == 0, pObj.state == kOpen ? "CURSOR_RIGHT" : "CURSOR_GRAB");
}

ParticleSystemInfo GetParticleSystemInfo(LevelObject& pObj, int, std::string_view) {
  return HoverSparkle(pObj.state != kOpen);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = GetParticleSystemInfo;
}

}  // namespace qv::s04_sc05_kitchen_door
