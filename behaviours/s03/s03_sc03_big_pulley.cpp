// The guard room's big pulley. The rope is laid at either of two places and wound at the other; the lift is placed and
// clamped; the rope comes off and is laid and wound once more; and the shovel, set in last, brings out the lever.
// Each state but the last has the cell of its number.

#include "behaviours/common/common.h"

namespace qv::s03_sc03_big_pulley {
namespace {

// OnClick sorts the clicks: bare ones go to Touch, the rope to LayRope and the shovel to
// SetShovel, while clicks during "InTransition" are dropped. Touch picks the action from the state
// and the polygon together, and falls back on a description. The actions up to kWoundAgain go
// through Step, which sets the state, starts the fade and turns the clicked polygon off. Where a
// new place comes into play, the action then turns its polygon on, so the sequence rests on both
// the state and the active polygons.
enum State {
  kBare,
  kOnHook,
  kOnWheel,
  kWound,
  kLiftPlaced,
  kClamped,
  kRopeOff,
  kOnFirstPeg,
  kOnSecondPeg,
  kWoundAgain,
  kRigged
};
enum Polygon { kHook, kWheel, kLift, kClamp, kRope, kFirstPeg, kSecondPeg, kShovelSocket, kFrame = 9 };

void OnInit(LevelObject& pObj) {
  pObj.state = kBare;
  pObj.data.Set("KeyObject2HintShown", true);
}

void OnUpdate(LevelObject& pObj) {
  // The lock on clicks is lifted at the first update that finds no fade running.
  if (!IsFading(pObj) && pObj.data.Bool("InTransition")) pObj.data.Set("InTransition", false);
}

void Step(LevelObject& pObj, State pState, int pTicks, int pClickedPolygon) {
  pObj.state = pState;
  pObj.data.Set("InTransition", true);
  // The state's number serves as the cell, so kWound, which is 3, fades to cell 3. Reordering
  // State would show the wrong pictures.
  FadeToCell(pObj, pState, pTicks);
  pObj.polygons.Disable(pClickedPolygon);
}

// The polygon picks the new state: kHook gives kOnHook and kFirstPeg gives kOnFirstPeg. Elsewhere
// the rope is refused before it is used or a hint is retired.
bool LayRope(LevelObject& pObj, LevelObject& pRope, int pPolyNum) {
  if (pPolyNum == kHook || pPolyNum == kWheel) {
    Step(pObj, pPolyNum == kHook ? kOnHook : kOnWheel, QvFadeAnotherTimeMedium, pPolyNum);
  } else if (pPolyNum == kFirstPeg || pPolyNum == kSecondPeg) {
    Step(pObj, pPolyNum == kFirstPeg ? kOnFirstPeg : kOnSecondPeg, QvFadeAnotherTimeMedium, pPolyNum);
  } else {
    return Refuse(pObj);
  }
  if (pPolyNum == kHook) pObj.Hints().Retire("QV_S03_SC4_HINT3");
  UseOn(pRope, pObj);
  return true;
}

void Wind(LevelObject& pObj, int pPolyNum) {
  // The hint points at the hook, so it goes when the hook is used, whichever place came first. If
  // the rope is laid on the wheel, LayRope keeps the hint and the winding at the hook retires it
  // here.
  if (pObj.state == kOnWheel && pPolyNum == kHook) pObj.Hints().Retire("QV_S03_SC4_HINT3");
  Step(pObj, kWound, QvFadeAnotherTimeLong, pPolyNum);
  // Laying the rope turned one of the two places off and this winding the other, so the lift is
  // the next place to click.
  pObj.polygons.Enable(kLift);
  PlaySample(pObj, "QvSFX_s3_sc4_pulley_rope_wound2");
}

void PlaceLift(LevelObject& pObj) {
  Step(pObj, kLiftPlaced, QvFadeAnotherTimeLong, kLift);
  pObj.polygons.Enable(kClamp);
  cm::GetShowInfo(pObj, "InfoStr9", "InfoTime9");
  PlaySample(pObj, "QvSFX_s3_sc4_pulley_lift_place");
}

void Clamp(LevelObject& pObj) {
  Step(pObj, kClamped, QvFadeAnotherTimeMedium, kClamp);
  pObj.polygons.Enable(kRope);
  cm::GetShowInfo(pObj, "InfoStr10", "InfoTime10");
  PlaySample(pObj, "QvSFX_s3_sc4_pulley_clamped");
}

void TakeRopeOff(LevelObject& pObj) {
  // The rope must be handed out before anything changes. If that fails, the pulley stays clamped
  // with its rope polygon on, and the click can be repeated.
  if (!SpawnHere(pObj, "SpawnObject1")) return;
  Step(pObj, kRopeOff, QvFadeAnotherTimeShort, kRope);
  pObj.polygons.Enable(kFirstPeg);
  pObj.polygons.Enable(kSecondPeg);
  // The frame's description is meant for states up to kClamped, so its polygon goes off here.
  pObj.polygons.Disable(kFrame);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

void WindAgain(LevelObject& pObj, int pPolyNum) {
  Step(pObj, kWoundAgain, QvFadeAnotherTimeMedium, pPolyNum);
  // The hint is added in the same step that turns the shovel's socket on, and SetShovel retires
  // it.
  pObj.Hints().Add({"QV_S03_SC4_HINT4", 4, {"Sc3_scr_Big_Pulley", kShovelSocket}, {"Sc2_inv_shovel", 0}});
  pObj.polygons.Enable(kShovelSocket);
  cm::GetShowInfo(pObj, "InfoStr11", "InfoTime11");
  PlaySample(pObj, "QvSFX_s3_sc4_pulley_rope_wound2");
}

void SetShovel(LevelObject& pObj, LevelObject& pShovel) {
  pObj.Hints().Retire("QV_S03_SC4_HINT4");
  UseOn(pShovel, pObj);
  // Step cannot be used here, because kRigged is 10 and has no cell to fade to. The state, the
  // polygon and "InTransition" are therefore set by hand.
  pObj.state = kRigged;
  pObj.polygons.Disable(kShovelSocket);
  cm::SetGlobalValIndirect(pObj, "ShowUnlockFrame", true);
  // No fade is started here, so unless one is already running the next update lifts this lock
  // again.
  pObj.data.Set("InTransition", true);
  PlaySample(pObj, "QvSFX_gen_ObjectUsed");
}

// Pairs of state and polygon that are not listed bring no text, though OnClick still counts the
// click as taken.
void Describe(const LevelObject& pObj, int pPolyNum) {
  const int state = pObj.state;
  if (state == kBare && pPolyNum == kWheel) {
    ShowByMode(pObj, {"InfoStr2", "InfoTime2"}, {"InfoStr1", "InfoTime1"});
  } else if (state == kBare && pPolyNum == kHook) {
    cm::GetShowInfo(pObj, "InfoStr3", "InfoTime3");
  } else if (state == kRopeOff && pPolyNum == kFirstPeg) {
    cm::GetShowInfo(pObj, "InfoStr4", "InfoTime4");
  } else if ((state <= kClamped && pPolyNum == kFrame) || (state == kRopeOff && pPolyNum == kSecondPeg)) {
    cm::GetShowInfo(pObj, "InfoStr5", "InfoTime5");
  } else if (state == kWoundAgain && pPolyNum == kShovelSocket) {
    ShowByMode(pObj, {"InfoStr6", "InfoTime6"}, {"InfoStr7", "InfoTime7"});
  }
}

void Touch(LevelObject& pObj, int pPolyNum) {
  const int state = pObj.state;
  // Either place is accepted, but Step has turned off the one where the rope lies. With the rope
  // on the hook, it is the click on the wheel that winds it.
  if ((state == kOnHook || state == kOnWheel) && (pPolyNum == kHook || pPolyNum == kWheel)) {
    Wind(pObj, pPolyNum);
  } else if (state == kWound && pPolyNum == kLift) {
    PlaceLift(pObj);
  } else if (state == kLiftPlaced && pPolyNum == kClamp) {
    Clamp(pObj);
  } else if (state == kClamped && pPolyNum == kRope) {
    TakeRopeOff(pObj);
  } else if ((state == kOnFirstPeg || state == kOnSecondPeg) && (pPolyNum == kFirstPeg || pPolyNum == kSecondPeg)) {
    WindAgain(pObj, pPolyNum);
  } else {
    Describe(pObj, pPolyNum);
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pObj.data.Bool("InTransition")) return false;
  if (pName.empty()) {
    Touch(pObj, pPolyNum);
    return true;
  }
  if (pName == pObj.data.String("KeyObject1")) return LayRope(pObj, *pActorObj, pPolyNum);
  // The shovel fits in one case alone, at the socket after the second winding. Any other item,
  // state or polygon is refused.
  if (pName != pObj.data.String("KeyObject2") || pObj.state != kWoundAgain || pPolyNum != kShovelSocket) {
    return Refuse(pObj);
  }
  SetShovel(pObj, *pActorObj);
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view) {
  return CursorIf(pObj.state == kClamped && pPolyNum == kRope, "CURSOR_GRAB");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s03_sc03_big_pulley
