// The other design of the solar cooker, which heats whatever is in it while its cover is shut. The cover is an object
// of its own, and the two talk through stage flags.

#include "behaviours/common/common.h"
#include "behaviours/s04/solutions.h"

namespace qv::s04_sc00_solar_cooker_back {
namespace {

namespace solution = s04::solution;

// Every pour adds a further pair of states: odd while it fades, even at rest.
enum State { kAbsent, kAppearing, kPlaced, kCoverAppearing };
// Keeps up to two solutions, each in a pot of its own, and lets them be poured in and taken out
// while the cover is open. What is inside is read from the stored contents, not from the state.
// OnUpdate takes in the flags for heating and for the cover, then moves on any fade; clicks place
// the cooker, put the cover on, pour or take out. The order of the polygons matters: the first two
// double as pot numbers, and range tests rely on the rest following them.
enum Polygon { kFirstPot, kSecondPot, kOpenCooker, kCoverPlace };
// Pour adds the unheated solution's number to kEmpty, so these values must keep in step with it: 1
// + 1 = 2 for the first and 1 + 2 = 3 for the second.
enum Cell { kEmpty = 1, kWithFirst, kWithSecond, kWithBoth };

std::string_view ContentKey(int pPot) {
  return solution::CookerKey(pPot == kFirstPot ? solution::kFirst : solution::kSecond);
}

bool IsFilled(const LevelObject& pObj, int pPot) { return pObj.data.Int(ContentKey(pPot)) > solution::kNone; }

void OnInit(LevelObject& pObj) {
  pObj.state = kAbsent;
  cm::SetGlobalValIndirect(pObj, "CoverOpen", true);
}

// Acts only when the flag differs from the stored "Open". Shutting switches off every polygon, so
// nothing can be poured or taken out meanwhile; opening rebuilds them from the contents.
void FollowCover(LevelObject& pObj) {
  const bool open = cm::GetGlobalBoolIndirect(pObj, "CoverOpen");
  if (open == pObj.data.Bool("Open")) return;
  pObj.data.Set("Open", open);
  if (!open) return pObj.polygons.DisableAll();

  const bool first = IsFilled(pObj, kFirstPot);
  const bool second = IsFilled(pObj, kSecondPot);
  if (first) pObj.polygons.Enable(kFirstPot);
  if (second) pObj.polygons.Enable(kSecondPot);
  // The cooker itself stays clickable only while a pot is free to pour into.
  if (!first || !second) pObj.polygons.Enable(kOpenCooker);
}

void OnUpdate(LevelObject& pObj) {
  // Heating comes before the cover is followed, so if both flags change by the same update, the
  // pots become clickable with their contents already heated.
  if (cm::TakeGlobalBoolIndirect(pObj, "CookerHeated")) solution::HeatContents(pObj);
  FollowCover(pObj);
  AdvanceAfterFade(pObj);
}

void PutCoverOn(LevelObject& pObj) {
  // The state is only ever raised here. A cooker filled before its cover came may already stand at
  // 4, and setting it back to 3 would lose that pour.
  if (pObj.state < kCoverAppearing) pObj.state = kCoverAppearing;
  cm::SetGlobalValIndirect(pObj, "SolarCoverPlaced", true);
  pObj.polygons.Disable(kCoverPlace);
}

void Place(LevelObject& pObj, LevelObject& pCooker) {
  pObj.state = kAppearing;
  UseOn(pCooker, pObj);
  FadeToCell(pObj, kEmpty);
  pObj.polygons.Enable(kOpenCooker);
  if (cm::GetGlobalBoolIndirect(pObj, "SolarCookerRepaired")) PutCoverOn(pObj);
}

void Pour(LevelObject& pObj, LevelObject& pMug) {
  const int value = solution::In(pMug);
  if (value <= solution::kNone) return;
  const int pot = solution::IsFirst(value) ? kFirstPot : kSecondPot;
  // A pot holds one solution, heated or not, and a second of the same kind is refused.
  if (IsFilled(pObj, pot)) return cm::ObjDoesNotWork(pObj);

  ++pObj.state;
  UseOn(pMug, pObj);
  if (pObj.cell <= kEmpty) {
    FadeToCell(pObj, pObj.cell + solution::Unheated(value));
  } else {
    // Something is inside and this pot was free, so the other one must be full.
    FadeToCell(pObj, kWithBoth);
    pObj.polygons.Disable(kOpenCooker);
  }
  pObj.polygons.Enable(pot);
  pObj.data.Set(ContentKey(pot), value);
  if (!solution::IsHeated(value)) cm::SetGlobalValIndirect(pObj, "ContentsInside", true);
}

void TakeOut(LevelObject& pObj, int pPot, int pX, int pY) {
  if (!solution::ServeInMug(pObj, ContentKey(pPot), pX, pY)) return;
  if (pObj.cell == kWithBoth) {
    FadeToCell(pObj, pPot == kFirstPot ? kWithSecond : kWithFirst);
  } else {
    FadeToCell(pObj, kEmpty);
    // With the last pot gone the state falls back to 3 with a cover or 1 without, and the end of
    // the fade carries it on to 4 or 2.
    pObj.state = cm::GetGlobalBoolIndirect(pObj, "SolarCoverPlaced") ? kCoverAppearing : kAppearing;
  }
  pObj.polygons.Disable(pPot);
  pObj.polygons.Enable(kOpenCooker);
}

// A click with a held object is never taken, not even when the object is accepted.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (pName.empty()) {
    // The range test must come first, because ContentKey takes any number other than 0 for the
    // second pot.
    if (pPolyNum > kSecondPot || !IsFilled(pObj, pPolyNum)) return false;
    TakeOut(pObj, pPolyNum, pX, pY);
    return true;
  }

  const bool placed = pObj.state >= kPlaced;
  if (pName == pObj.data.String("KeyObject1")) {
    Place(pObj, *pActorObj);
  } else if (pName == pObj.data.String("KeyObject2") && placed) {
    UseOn(*pActorObj, pObj);
    PutCoverOn(pObj);
  } else if (pName == pObj.data.String("KeyObject3") && placed && pPolyNum <= kOpenCooker) {
    Pour(pObj, *pActorObj);
  } else {
    cm::ObjDoesNotWork(pObj);
  }
  return false;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kPlaced>;
}

}  // namespace qv::s04_sc00_solar_cooker_back
