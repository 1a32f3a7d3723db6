// The mirror maker. Both solutions are poured onto a glass: heated they make a mirror, otherwise they ruin it. Either
// way it then takes a new glass.

#include "behaviours/common/common.h"
#include "behaviours/s04/solutions.h"

namespace qv::s04_sc07_scr_mirror_maker {
namespace {

namespace solution = s04::solution;

// Takes a glass, then two pours, lets them react, shows the result and clears itself for the next
// glass. Clicks move it on through StepTo, which adds one to the state and disables the polygon,
// so each waiting state must stand right before its move. OnUpdate ends the moves and enables the
// polygon again. MirrorWeight sums up what was poured and decides between mirror and ruin.
enum State {
  kEmpty,
  kTakingGlass,
  kAwaitingFirstPour,
  kFirstPour,
  kAwaitingSecondPour,
  kSecondPour,
  kReacting,
  kRevealing,
  kFinished,
  kClearing,
};
enum Cell { kBare, kGlass, kWithSecond, kWithFirst, kWithBoth, kMirror, kRuined };

constexpr int kReactionTime = 100;
// The verdict needs unheated solutions to weigh less than heated ones, so that one of them keeps
// the sum below this.
constexpr int kWeightOfMirror = solution::kFirstHeated + solution::kSecondHeated;

std::string_view PouredKey(int pValue) { return solution::IsFirst(pValue) ? "Solution1" : "Solution2"; }

void OnInit(LevelObject& pObj) {
  pObj.state = kEmpty;
  pObj.data.Set("MirrorWeight", 0);
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

// The maker takes no click until the fade has ended.
void StepTo(LevelObject& pObj, Cell pCell) {
  ++pObj.state;
  FadeToCell(pObj, pCell);
  pObj.polygons.Disable(0);
}

void StartReaction(LevelObject& pObj) {
  pObj.state = kReacting;
  // The wait is counted from here; a count left from before would cut the reaction short.
  pObj.tickCounter = 0;
  pObj.Effect().Start("s04_sc07_glass_reaction");
  PlaySample(pObj, "QvSFX_s1_sc1_potion_complete");
}

void EndReaction(LevelObject& pObj) {
  cm::GetShowInfo(pObj, "InfoStr5", "InfoTime1");
  pObj.state = kRevealing;
  // The polygon, disabled since the second pour, stays so until this fade has ended too.
  FadeToCell(pObj, pObj.data.Int("MirrorWeight") >= kWeightOfMirror ? kMirror : kRuined);
}

// Without clearing the weight and both marks, the next glass would count as already poured on.
void Reset(LevelObject& pObj) {
  pObj.state = kEmpty;
  pObj.polygons.Enable(0);
  pObj.data.Set("MirrorWeight", 0);
  pObj.data.Set("Solution1", false);
  pObj.data.Set("Solution2", false);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kSecondPour) {
    if (!IsFading(pObj)) StartReaction(pObj);
  } else if (pObj.state == kReacting) {
    if (pObj.tickCounter > kReactionTime) EndReaction(pObj);
  } else if (pObj.state == kClearing) {
    if (!IsFading(pObj) && cm::EndCellMulti(pObj)) Reset(pObj);
  } else if (AdvanceAfterFade(pObj)) {
    pObj.polygons.Enable(0);
  }
}

bool OfferGlass(LevelObject& pObj, LevelObject& pGlass) {
  if (pObj.state != kEmpty) {
    RefuseWith(pObj, "InfoStr1", "InfoTime1");
    return SendBack(pObj);
  }
  pObj.data.Set("KeyObject1HintShown", true);
  pObj.data.Set("KeyObject2HintShown", true);
  UseOn(pGlass, pObj);
  StepTo(pObj, kGlass);
  PlaySample(pObj, "QvSFX_s4_sc7_glass_placed");
  return true;
}

void Pour(LevelObject& pObj, LevelObject& pMug, int pValue) {
  Cell cell = kWithBoth;
  // A weight of zero means that nothing is on the glass yet. Only this first pour marks its
  // solution, as the mark serves to refuse the same one as the second.
  if (pObj.data.Int("MirrorWeight") == 0) {
    cell = solution::IsFirst(pValue) ? kWithFirst : kWithSecond;
    pObj.data.Set(PouredKey(pValue), true);
    pObj.Hints().Retire("QV_S04_SC7_HINT6");
  }
  // This empties the mug, so the value had to be read before, in OfferMug.
  op::OnPour(pMug);
  pObj.data.Add("MirrorWeight", pValue);
  StepTo(pObj, cell);
  ReleaseHeld(pObj);
  PlaySample(pObj, "QvSFX_gen_ObjectUsed");
}

void AnswerEmptyMug(const LevelObject& pObj) {
  if (IsCasualMode(pObj)) {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime1");
  } else {
    cm::MaybeLater(pObj, {.sample = false});
  }
  PlaySample(pObj, "QvSFX_gen_DoesNotWork");
}

void OfferMug(LevelObject& pObj, LevelObject& pMug) {
  const int value = solution::In(pMug);
  if (pObj.state != kAwaitingFirstPour && pObj.state != kAwaitingSecondPour) {
    cm::MaybeLater(pObj, {.sample = false});
  } else if (value == solution::kNone) {
    AnswerEmptyMug(pObj);
  } else if (pObj.data.Bool(PouredKey(value))) {
    // After a first pour of Solution1, for example, another of that kind ends here, and Solution2
    // goes on to kWithBoth.
    RefuseWith(pObj, "InfoStr3", "InfoTime1");
  } else {
    Pour(pObj, pMug, value);
  }
}

void TakeResult(LevelObject& pObj, int pX, int pY) {
  // kFinished stands for both outcomes, so the cell tells them apart.
  if (pObj.cell == kMirror) {
    // If the mirror cannot be spawned, it stays in the maker, still in kFinished.
    if (!cm::SpawnObjectMouse(pObj, 0, pX, pY, "SpawnObject1")) return;
    PlaySample(pObj, "QvSFX_gen_ObjectPickup");
  } else {
    cm::GetShowInfo(pObj, "InfoStr7", "InfoTime1", kEventDisplayMode);
    PlaySample(pObj, "QvSFX_s4_sc7_glass_breaks");
  }
  StepTo(pObj, kBare);
}

void Touch(LevelObject& pObj, int pX, int pY) {
  if (pObj.state == kFinished) {
    TakeResult(pObj, pX, pY);
  } else if (pObj.state == kEmpty) {
    cm::GetShowInfo(pObj, "InfoStr8", "InfoTime1");
  } else if (pObj.state == kAwaitingFirstPour) {
    cm::GetShowInfo(pObj, "InfoStr9", "InfoTime1");
  } else {
    cm::GetShowInfo(pObj, "InfoStr10", "InfoTime2");
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int, int pX, int pY) {
  if (pName.empty()) {
    Touch(pObj, pX, pY);
    return true;
  }
  if (pName == pObj.data.String("KeyObject1") || pName == pObj.data.String("KeyObject2"))
    return OfferGlass(pObj, *pActorObj);
  if (pName != pObj.data.String("KeyObject3")) return Refuse(pObj);
  OfferMug(pObj, *pActorObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GrabCursorUnlessHoldingIn<kFinished>;
}

}  // namespace qv::s04_sc07_scr_mirror_maker
