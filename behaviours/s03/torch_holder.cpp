/*
 * Runs a torch holder through taking, putting in, lighting and smothering a torch. OnClick sorts a
 * click by what is held: nothing leads to Touch, sand to Smother, a torch to OfferTorch, and the
 * rest to a nudge or a refusal. The holder's own state tells how far its picture has changed,
 * while "CurrentState" tells what kind of torch stands in it. Holders share a global sum of
 * weights, and every change to it goes through ChangeSum, which also raises the flags that tell
 * readers of it.
 */
#include "behaviours/s03/torch_holder.h"

#include "behaviours/families/spawner.h"
#include "behaviours/families/stack.h"
#include "behaviours/s03/library.h"

namespace qv::s03::torch_holder {
namespace {

int ChangeSum(const LevelObject& pObj, int pAmount, std::span<const std::string_view> pChangeAliases) {
  for (const std::string_view alias : pChangeAliases) cm::SetGlobalValIndirect(pObj, alias, true);
  return cm::AddGlobalIntIndirect(pObj, "AllTorchLighted", pAmount);
}

// On a full bar nothing may change here, so the hint, the fade and the state wait until the torch
// has really been handed out.
void TakeTorch(LevelObject& pObj, const Room& pRoom) {
  if (!HandOutTorch(pObj, pRoom.changeAliases)) return;
  if (!pRoom.hintRetiredByTake.empty()) pObj.Hints().Retire(pRoom.hintRetiredByTake);
  FadeIn(pObj, QvFadeAnotherTimeShort);
  pObj.state = kEmptying;
  spawner::Announce(pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

bool Touch(LevelObject& pObj, const Room& pRoom, int pPolyNum) {
  if (pObj.state == kFilling) return false;
  if (pObj.state != kFilled) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pPolyNum == kSocket) {
    TakeTorch(pObj, pRoom);
  } else {
    ShowByMode(pObj, {"InfoStr3", "InfoTime3"}, {"InfoStr2", "InfoTime2"});
  }
  return true;
}

// Skips the rest of kFilling: a burning torch counts as filled at once, although the fade begun in
// PutTorch may still be running.
void LightRoom(LevelObject& pObj, const Room& pRoom, int pPolyNum) {
  pObj.state = kFilled;
  StartFlame(pObj);
  const int sum = AddShare(pObj, pRoom.changeAliases);
  pObj.polygons.PassOn(pPolyNum);
  for (const Hint& hint : pRoom.hintsWhenLit) pObj.Hints().Add(hint);

  // The weight of the holder that completes the sum is stored, which tells which torch was lit
  // last.
  if (sum != library::kAllRoomsLit) return;
  cm::SetGlobalValIndirect(pObj, "LastTorchLighted", pObj.data.Int("TorchWeight"));
  pObj.Hints().Add({"QV_S03_SC7_HINT7", pRoom.level, {"Sc6_scr_screw_driver1", 0}});
}

// While the holder is still emptying, or when an empty one is hit outside the socket, nothing
// happens, yet OnClick still reports the click as taken.
void OfferTorch(LevelObject& pObj, const Room& pRoom, LevelObject& pTorch, int pPolyNum) {
  if (pObj.state >= kFilling) {
    cm::GetShowInfo(pObj, "InfoStr5", "InfoTime5");
    ReleaseHeld(pObj);
  } else if (pObj.state == kEmpty && pPolyNum == kSocket) {
    PutTorch(pObj, pRoom, pTorch, pPolyNum);
  }
}

void Smother(LevelObject& pObj, const Room& pRoom, LevelObject& pPouch) {
  UseOn(pPouch, pObj);
  // RemoveShare has to stay the left operand: it must run on every smothering, whatever
  // "DoorClosed" says. A sum of 0 means that no share is left.
  if (RemoveShare(pObj, pRoom.changeAliases) == 0 && !cm::GetGlobalBoolIndirect(pObj, "DoorClosed")) {
    pObj.Hints().Add({"QV_S03_SC5_HINT4", 5, {"Sc4_scr_small_room_door", 0}});
  }
  pObj.data.Set("CurrentState", kTorchReady);
  if (!pRoom.hintRetiredBySand.empty()) pObj.Hints().Retire(pRoom.hintRetiredBySand);
  pObj.Effect().StopAtOnce();
  pObj.polygons.DisableAll();
}

// Two objects that a player is likely to try on the flame get a nudge in casual mode. Either can be a stack, which has
// no key to spare for its piece.
bool AnswerOtherObject(LevelObject& pObj, std::string_view pName, int pPolyNum) {
  if (!stack::IsFormOf(pObj, pName, pObj.data.String("KeyObject3")) &&
      !stack::IsFormOf(pObj, pName, pObj.data.String("KeyObject4"))) {
    return Refuse(pObj);
  }
  // On the socket these objects are neither refused nor explained, and the click is left untaken.
  if (pPolyNum == kSocket) return false;
  if (!IsCasualMode(pObj)) return Refuse(pObj);
  cm::GetShowInfo(pObj, "InfoStr4", "InfoTime4");
  return true;
}

}  // namespace

void OnInit(LevelObject& pObj) {
  StartFilled(pObj);
  for (const char* key : {"KeyObject1HintShown", "KeyObject2HintShown", "KeyObject3HintShown", "KeyObject4HintShown"}) {
    pObj.data.Set(key, true);
  }
}

// Relights a burning torch only if its effect is not already running, so a flame is never started
// twice.
void OnLevelLoad(LevelObject& pObj) {
  if (pObj.state == kFilled && HoldsBurningTorch(pObj) && !pObj.Effect().IsRunning()) StartFlame(pObj);
}

void OnUpdate(LevelObject& pObj) { AdvanceAfterFade(pObj); }

// The actor is dereferenced for sand and for a torch, so a caller that passes either name must
// pass its object too. A pouch that is unfilled or misses the flame falls through to
// AnswerOtherObject.
bool OnClick(LevelObject& pObj, const Room& pRoom, std::string_view pName, LevelObject* pActorObj, int pPolyNum) {
  if (pName.empty()) return Touch(pObj, pRoom, pPolyNum);
  if (IsSand(pObj, pName, pPolyNum)) {
    Smother(pObj, pRoom, *pActorObj);
  } else if (pName == pObj.data.String("KeyObject1")) {
    OfferTorch(pObj, pRoom, *pActorObj, pPolyNum);
  } else {
    return AnswerOtherObject(pObj, pName, pPolyNum);
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view pName) {
  return CursorIf(pPolyNum == kSocket && pObj.state == kFilled && pName.empty(), "CURSOR_GRAB");
}

void StartFilled(LevelObject& pObj) {
  pObj.state = kFilled;
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

void PutTorch(LevelObject& pObj, const Room& pRoom, LevelObject& pTorch, int pPolyNum) {
  pObj.state = kFilling;
  UseOn(pTorch, pObj);  // which writes "CurrentState"
  FadeOut(pObj, QvFadeAnotherTimeShort);
  if (HoldsBurningTorch(pObj)) LightRoom(pObj, pRoom, pPolyNum);
}

int AddShare(const LevelObject& pObj, std::span<const std::string_view> pChangeAliases) {
  return ChangeSum(pObj, pObj.data.Int("TorchWeight"), pChangeAliases);
}

// Undoes AddShare exactly: with a weight of 4, a sum of 12 becomes 8.
int RemoveShare(const LevelObject& pObj, std::span<const std::string_view> pChangeAliases) {
  return ChangeSum(pObj, -pObj.data.Int("TorchWeight"), pChangeAliases);
}

// The torch's state goes into the flag before the spawn, and the share is removed only after the
// spawn has succeeded.
bool HandOutTorch(LevelObject& pObj, std::span<const std::string_view> pChangeAliases) {
  cm::SetGlobalValIndirect(pObj, "TorchSpawnState", pObj.data.Int("CurrentState"));
  if (!SpawnHere(pObj)) return false;
  if (HoldsBurningTorch(pObj)) RemoveShare(pObj, pChangeAliases);
  pObj.Effect().StopAtOnce();
  return true;
}

bool IsSand(const LevelObject& pObj, std::string_view pName, int pPolyNum) {
  return pPolyNum == kFlame && pName == pObj.data.String("KeyObject2") && cm::GetGlobalBoolIndirect(pObj, "SandFilled");
}

}  // namespace qv::s03::torch_holder
