// The third mirror. Its place is empty until the player fits the finished frame.

#include "behaviours/common/common.h"
#include "behaviours/s04/cursors.h"
#include "behaviours/s04/rotating_mirror.h"

namespace qv::s04_sc11_mirror3 {
namespace {

// Holds the third mirror's place until a finished frame is fitted, then lets it turn like the
// others. The negative states come before that: Fit steps from -2 to -1 and starts a fade, and
// OnUpdate goes to 0 when the fade is over. From 0 on, the state belongs to the shared mirror
// code, so a test for less than kFitted asks whether the mirror is still missing.
enum State { kAbsent = -2, kAppearing = -1, kFitted = 0 };

// What an unfinished frame lacks.
constexpr cm::AutoHint kLacksBoth{2, "pMstate0", "pMstate0TimerID"};
constexpr cm::AutoHint kLacksMirror{2, "pMstateLesst4", "pMstateLesst4TimerID"};
constexpr cm::AutoHint kLacksRod{2};

void OnInit(LevelObject& pObj) {
  pObj.state = kAbsent;
  pObj.cell = 0;
  pObj.data.Set("Forward", true);
  cm::SetGlobalValIndirect(pObj, "StateFlag", 0);
}

void OnUpdate(LevelObject& pObj) {
  s04::mirror::OnUpdate(pObj);
  cm::AutoHintUpdate(pObj, kLacksBoth);
  cm::AutoHintUpdate(pObj, kLacksMirror);
  cm::AutoHintUpdate(pObj, kLacksRod);
  if (pObj.state == kAppearing && !IsFading(pObj)) {
    pObj.state = kFitted;
    pObj.drawMode = DrawMode::kFrontFadeMulti;
    pObj.polygons.Enable(0);
  }
}

void RefuseUnfinished(LevelObject& pObj, const LevelObject& pFrame) {
  const auto say = [&](std::string_view pHintKey, const cm::AutoHint& pHint) {
    cm::AutoHintShow(pObj, {"InfoStr1", "InfoTime1"}, {pHintKey, "InfoTime1"}, 2, pHint);
  };
  if (pFrame.state == s04::mirror_frame::kEmpty) {
    say("InfoStr4", kLacksBoth);
  } else if (pFrame.state < s04::mirror_frame::kMirrorIn) {
    // A state of kMirrorIn or more falls through to the last case, where the rod is what is
    // lacking.
    say("InfoStr2", kLacksMirror);
  } else {
    say("InfoStr3", kLacksRod);
  }
  ReleaseHeld(pObj);
}

void Fit(LevelObject& pObj, LevelObject& pFrame) {
  cm::SetGlobalValIndirect(pObj, "MirrorPlaced", true);
  // Announces the resting state the mirror is about to have, while its own state is still below 0.
  s04::mirror::Announce(pObj, kFitted);
  UseOn(pFrame, pObj);
  ++pObj.state;
  pObj.cell = 0;
  FadeIn(pObj, QvFadeAnotherTimeShort);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int, int) {
  if (pName.empty()) {
    // This also covers the fade, so the mirror cannot be turned before it has fully appeared.
    if (pObj.state < kFitted) {
      cm::GetShowInfo(pObj, "InfoStr5", "InfoTime1");
    } else {
      s04::mirror::Turn(pObj);
    }
    return true;
  }
  if (pName != pObj.data.String("KeyObject1")) return Refuse(pObj);
  // The shared flag alone decides whether the frame is finished. The frame's own state only picks
  // the text of the refusal.
  if (cm::GetGlobalBoolIndirect(pObj, "ShowThirdMirror")) {
    Fit(pObj, *pActorObj);
  } else {
    RefuseUnfinished(pObj, *pActorObj);
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view pName) {
  return pObj.state < kFitted ? Cursor("CURSOR_POINTER") : s04::GrabCursorAtRest(pObj, pPolyNum, pName);
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s04_sc11_mirror3
