// The solar cooker's place on the lawn. Once the cooker stands there repaired and holds both solutions, the sun heats
// them, and they are taken out one after the other.

#include "behaviours/common/common.h"
#include "behaviours/families/paired_hint.h"
#include "behaviours/s04/shared_hints.h"
#include "behaviours/s04/solutions.h"

namespace qv::s04_sc00_solar_cooker {
namespace {

namespace solution = s04::solution;

// Clicks move a cooker through being placed, filled, heated and emptied, while OnUpdate makes the
// steps that wait for a fade or for the heating time. The state tells which stage it is in, the
// cell what it looks like and holds. Placing, repairing and pouring may interleave, since a broken
// cooker takes solutions too; heating starts once the cell shows it repaired with both, be it
// through the last pour or a late repair. Emptying it leads back to kPlacedRepaired. The order of
// the states counts, because the code compares them with <= and >= and steps on with ++.
enum State {
  kAbsent,
  kAppearing,
  kPlacedBroken,  // also after a repair in place
  kPlacedRepaired,
  kFullButBroken,
  kHeating = 6,
  kFirstReady,
  kFirstLeaving,
  kSecondReady,
  kSecondLeaving,
};
enum Polygon { kCooker, kHotCooker };

// The cell is the sum of these.
enum Cell { kBroken = 0, kRepaired = 1, kWithFirst = 2, kWithSecond = 4 };
// Both solutions make 6 in a broken cooker and 7 in a repaired one. Broken cells are even and the
// repaired one is the next number, which is why a repair is a single step to the next cell
// whatever the cooker holds.
constexpr int kWithBoth = kWithFirst + kWithSecond;

std::string_view PresenceKey(int pValue) { return solution::IsFirst(pValue) ? "Solution0" : "Solution1"; }

// The counter restarts here because OnUpdate measures the heating time from zero.
void StartHeating(LevelObject& pObj) {
  pObj.state = kHeating;
  pObj.tickCounter = 0;
  pObj.polygons.PassOn(kCooker);
}

void EndHeating(LevelObject& pObj) {
  pObj.state = kFirstReady;
  solution::HeatContents(pObj);
  pObj.polygons.Enable(kCooker);
  pObj.polygons.Disable(kHotCooker);
  cm::GetShowInfo(pObj, "InfoStr3", "InfoTime2", kEventDisplayMode);
}

// The heating branch comes before the fade test, so the heating time is checked even while the
// last pour still fades in. With a WaitUpdateCount of 300, heating ends at the first update that
// finds the counter at 301 or more.
void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kHeating) {
    if (pObj.tickCounter > pObj.data.Int("WaitUpdateCount")) EndHeating(pObj);
    return;
  }
  if (IsFading(pObj)) return;

  if (pObj.state == kAppearing) {
    pObj.drawMode = DrawMode::kFrontFadeMulti;
    // Neither a repair nor a mug is accepted while the cooker appears, so the cell is still the
    // one Place chose.
    pObj.state = pObj.cell == kRepaired ? kPlacedRepaired : kPlacedBroken;
  } else if (pObj.state == kFullButBroken && pObj.cell == kRepaired + kWithBoth) {
    // Repair leaves the state alone, so a full cooker that goes from cell 6 to 7 starts to heat
    // here.
    StartHeating(pObj);
  } else if (pObj.state == kFirstLeaving || pObj.state == kSecondLeaving) {
    // Once the second solution has left, the cooker is back in the state of an empty repaired one
    // and can be filled again.
    pObj.state = pObj.state == kFirstLeaving ? kSecondReady : kPlacedRepaired;
    pObj.polygons.Enable(kCooker);
  }
}

void AnnounceRepaired(const LevelObject& pObj) {
  cm::SetGlobalValIndirect(pObj, "RepairedCookerPlaced", true);
  paired_hint::AddIf(cm::GetGlobalBoolIndirect(pObj, "SolPicked"), pObj, s04::kHeatSolutionHint);
}

void Place(LevelObject& pObj, LevelObject& pCooker) {
  pObj.state = kAppearing;
  UseOn(pCooker, pObj);
  FadeIn(pObj, QvFadeAnotherTimeShort);
  pObj.cell = kBroken;
  // A cooker put down unrepaired stays at cell 0, and Repair makes the announcement later.
  if (!cm::GetGlobalBoolIndirect(pObj, "SolarCookerRepaired")) return;
  pObj.cell = kRepaired;
  pObj.Hints().Retire("QV_S04_SC0_HINT1");
  AnnounceRepaired(pObj);
}

void Repair(LevelObject& pObj, LevelObject& pPart) {
  if (pObj.state > kAppearing) {
    UseOn(pPart, pObj);
    FadeToNextCell(pObj);
    AnnounceRepaired(pObj);
  } else if (IsCasualMode(pObj)) {
    cm::MaybeLater(pObj);
  } else {
    cm::ObjDoesNotWork(pObj);
  }
}

// Adds the mug's solution to the cell. OfferMug has already turned away a solution that is inside,
// so a second pour must bring the other one. Broken: 0 + 2 = 2, then 6. Repaired: 1 + 4 = 5, then
// 7, and the heating starts.
void Pour(LevelObject& pObj, LevelObject& pMug, int pValue) {
  pObj.Hints().Retire(s04::kHeatSolutionHint.id);
  UseOn(pMug, pObj);
  // A cell of 0 or 1 means that nothing is inside yet.
  if (pObj.cell <= kRepaired) {
    FadeToCell(pObj, pObj.cell + (solution::IsFirst(pValue) ? kWithFirst : kWithSecond));
  } else if (pObj.cell % 2 == kBroken) {
    FadeToCell(pObj, kWithBoth);
    pObj.state = kFullButBroken;
    cm::GetShowInfo(pObj, "InfoStr4", "InfoTime2", kEventDisplayMode);
  } else {
    FadeToCell(pObj, kRepaired + kWithBoth);
    StartHeating(pObj);
  }
  pObj.data.Set(PresenceKey(pValue), true);
  pObj.data.Set(solution::CookerKey(pValue), pValue);
}

void AnswerEarlyMug(const LevelObject& pObj, int pValue) {
  if (pValue == solution::kNone) {
    cm::ObjDoesNotWork(pObj);
  } else if (IsCasualMode(pObj)) {
    cm::GetShowInfo(pObj, "InfoStr9", "InfoTime2");
  } else {
    cm::MaybeLater(pObj, {.sample = false, .ticks = 400});
    PlaySample(pObj, "QvSFX_gen_DoesNotWork");
  }
}

void SendMugBack(const LevelObject& pObj, const Key& pTextKey) {
  cm::GetShowInfo(pObj, pTextKey, "InfoTime1");
  ReleaseHeld(pObj);
}

void OfferMug(LevelObject& pObj, LevelObject& pMug) {
  const int value = solution::In(pMug);
  // This covers the ready and leaving states as well, so nothing can be poured in again until both
  // solutions are out.
  if (pObj.state >= kHeating) {
    SendMugBack(pObj, "InfoStr5");
  } else if (pObj.state <= kAppearing) {
    AnswerEarlyMug(pObj, value);
    ReleaseHeld(pObj);
  } else if (solution::IsHeated(value)) {
    SendMugBack(pObj, "InfoStr8");
  } else if (value == solution::kNone) {
    // Unlike the other refusals, this one does not release the mug from the player's hand.
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else if (pObj.data.Bool(PresenceKey(value))) {
    SendMugBack(pObj, "InfoStr6");
  } else {
    Pour(pObj, pMug, value);
  }
}

void TakeOut(LevelObject& pObj, int pX, int pY) {
  const bool first = pObj.state == kFirstReady;
  const int which = first ? solution::kFirst : solution::kSecond;
  // If the solution cannot be served, the cooker keeps its state, cell and contents, and the click
  // can be repeated.
  if (!solution::ServeInMug(pObj, solution::CookerKey(which), pX, pY)) return;
  // Each ready state is followed by its leaving state: 7 becomes 8, and 9 becomes 10. The cell
  // goes from 7 to 1 + 4 = 5, and then to 1.
  ++pObj.state;
  FadeToCell(pObj, kRepaired + (first ? kWithSecond : 0));
  pObj.data.Set(PresenceKey(which), false);
  // The cooker takes no clicks while the solution fades out; OnUpdate enables the polygon again
  // afterwards.
  pObj.polygons.Disable(kCooker);
  if (first) pObj.Hints().Add({"QV_S04_SC7_HINT6", 7, {"sc07_inv_mug", 0}, {"sc07_scr_glass_maker", 0}});
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

bool HasSolutionReady(const LevelObject& pObj) { return pObj.state == kFirstReady || pObj.state == kSecondReady; }

void Touch(LevelObject& pObj, int pPolyNum, int pX, int pY) {
  if (pPolyNum == kHotCooker) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime1");
  } else if (HasSolutionReady(pObj)) {
    TakeOut(pObj, pX, pY);
  } else if (pObj.state <= kAppearing) {
    cm::GetShowInfo(pObj, "InfoStr7", "InfoTime1");
  } else {
    cm::GetShowInfo(pObj, "InfoStr10", "InfoTime2");
  }
}

// A click with a held object is never taken, not even when the object is accepted.
bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int pX, int pY) {
  if (pName.empty()) {
    Touch(pObj, pPolyNum, pX, pY);
  } else if (pName == pObj.data.String("KeyObject1")) {
    Place(pObj, *pActorObj);
  } else if (pName == pObj.data.String("KeyObject2")) {
    Repair(pObj, *pActorObj);
  } else if (pName == pObj.data.String("KeyObject3")) {
    OfferMug(pObj, *pActorObj);
  } else {
    cm::ObjDoesNotWork(pObj);
  }
  return pName.empty();
}

CursorInfo GetCursorInfo(LevelObject& pObj, int, std::string_view pName) {
  return CursorIf(HasSolutionReady(pObj) && pName.empty(), "CURSOR_GRAB");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kAbsent>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s04_sc00_solar_cooker
