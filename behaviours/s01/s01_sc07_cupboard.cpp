// The arcane study's cupboard. A key unlocks it, a click opens it, and what is inside is a fact for the journal.

#include "behaviours/common/common.h"
#include "behaviours/families/facts.h"
#include "behaviours/families/open_then_take.h"
#include "behaviours/s01/journal.h"
#include "behaviours/s01/paper_hints.h"

namespace qv::s01_sc07_cupboard {
namespace {

// Takes the cupboard from locked to emptied: the key starts the unlocking, one bare click the
// opening, and another takes the content. OnClick sends bare clicks to Touch and the key to
// TryKey, while OnUpdate ends kUnlocking and kOpening. In those two states, and once emptied, a
// bare click has no effect.
enum State { kLocked, kUnlocking, kUnlocked, kOpening, kOpen, kEmptied };
enum Polygon { kDoor, kContent };

void OnInit(LevelObject& pObj) {
  pObj.state = kLocked;
  pObj.data.Set("HintAlreadyShown", true);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kUnlocking && !IsFading(pObj)) {
    pObj.state = kUnlocked;
  } else if (pObj.state == kOpening && !IsFading(pObj) && cm::EndCellMulti(pObj)) {
    pObj.state = kOpen;
    // The polygons change over together with the state, so the content replaces the door only once
    // the opening is over.
    pObj.polygons.Disable(kDoor);
    pObj.polygons.Enable(kContent);
  }
}

void Empty(LevelObject& pObj) {
  LevelObject* journal = facts::JournalOrMaybeLater(pObj);
  // The journal is looked up first, so nothing is taken while there is none to receive the fact.
  // If either step fails the state stays kOpen and another click tries again.
  if (journal == nullptr || !TakeContent(pObj)) return;
  pObj.state = kEmptied;
  s01::GiveFact(pObj, *journal);
}

void Touch(LevelObject& pObj) {
  if (pObj.state == kLocked) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pObj.state == kUnlocked) {
    pObj.state = kOpening;
    cm::NextCellMulti(pObj);
    PlaySample(pObj, "QvSFX_s1_sc1_cupboard_open_only");
  } else if (pObj.state == kOpen) {
    Empty(pObj);
  }
}

void TryKey(LevelObject& pObj, LevelObject& pKey) {
  s01::HintAtJournal(pObj, "QV_S01_SC7_HINT00");
  s01::RenewPaperHints(pObj);
  // The two hint calls above run even for a key that comes too late. From kUnlocking on, the key
  // is released.
  if (pObj.state != kLocked) {
    RefuseAndRelease(pObj);
    return;
  }
  pObj.data.Set("KeyObjectHintShown", true);
  UseOn(pKey, pObj);
  pObj.state = kUnlocking;
  FadeToNextCell(pObj);
  pObj.data.Set("HintAlreadyShown", false);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) {
    Touch(pObj);
    return true;
  }
  if (pName != pObj.data.String("KeyObject")) return Refuse(pObj);
  TryKey(pObj, *pActorObj);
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

}  // namespace qv::s01_sc07_cupboard
