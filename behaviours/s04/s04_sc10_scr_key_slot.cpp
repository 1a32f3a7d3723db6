// The key drill's slot, and the drill that travels along the key in it. It cuts a notch for each digit of the flag
// behind "KeyWeight" that is not 0.

#include <algorithm>
#include <string_view>

#include "behaviours/common/common.h"

namespace qv::s04_sc10_scr_key_slot {
namespace {

// Takes in a blank key, drills it and gives it back, as a chain of states that OnUpdate moves on,
// mostly as each fade ends. A click with a blank starts the chain, the flag behind
// "KeyBeingProcessed" starts the drill, and a bare click takes the key out. While drilling, the
// current cell decides what happens: a cut, a skip or an effect. EndRun clears the flag, for which
// the lever waits, and a code of 0 leaves the key a blank that can be tried again.
enum State { kEmpty, kKeyGoingIn, kKeyIn, kDrilling, kGoingToRest, kRunningBack, kSettling, kKeyDrilled, kKeyGoingOut };
enum Polygon { kSlot, kMachine };
enum KeyType { kRawKey, kFiredKey };

struct Notch {
  int cell;   // at which the drill stands over it
  int place;  // of its digit in the code
  // The step in the same tick adds one more: a skip at cell 0 sets 8 and ends on 9, past the
  // biting cell 3. The last notch needs no value, as a skip there ends the run.
  int cellWhenSkipped = 0;
  std::string_view travelSample = {};
};
// With the code 10100 the drill cuts at cell 0, skips from 10 to 18, cuts at 20, skips from 30 to
// 39 and, finding a last digit of 0 at 42, goes to rest.
constexpr Notch kNotches[] = {
    {0, 10000, 8, "QvSFX_s4_sc10_drill_movement01"},
    {10, 1000, 18, "QvSFX_s4_sc10_drill_movement02"},
    {20, 100, 28, "QvSFX_s4_sc10_drill_movement03"},
    {30, 10, 39, "QvSFX_s4_sc10_drill_movement04"},
    {42, 1},
};
constexpr const Notch& kFirstNotch = kNotches[0];
constexpr const Notch& kLastNotch = kNotches[4];

// The drill comes to these cells only where it cuts.
constexpr int kBitingCells[] = {3, 13, 23, 33};
constexpr int kSparkCell = 46;

void OnInit(LevelObject& pObj) {
  pObj.state = kEmpty;
  pObj.data.Set("DontAutoStopParticleSystem", true);
}

void OnLoad(LevelObject& pObj) {
  if (pObj.state == kEmpty) pObj.cell = 0;
}

// The caller has set "OldCell", so that the fade also covers a skipped notch.
void StepCell(LevelObject& pObj, int pStep) {
  pObj.data.Set("FadingToNext", true);
  FadeIn(pObj, QvFadeAnotherTimeTotallyReallyShort);
  pObj.cell += pStep;
}

// Each takes a step, or answers true at the end of its run.
bool NextCellStop(LevelObject& pObj) {
  // Without a "LastCell" the run counts as over at once.
  if (!pObj.data.HasInt("LastCell") || pObj.cell >= pObj.data.Int("LastCell")) return true;
  StepCell(pObj, 1);
  return false;
}

bool NextCellStopReverse(LevelObject& pObj) {
  if (!pObj.data.HasInt("FirstCell") || pObj.cell <= pObj.data.Int("FirstCell")) return true;
  StepCell(pObj, -1);
  return false;
}

void DrillOrSkip(LevelObject& pObj, const Notch& pNotch) {
  // Notches are told apart by address, so pNotch must be an element of kNotches and not a copy.
  const bool isFirst = &pNotch == &kFirstNotch;
  const int digits = cm::GetGlobalIntIndirect(pObj, "KeyWeight") / pNotch.place;
  // The first notch looks at all the digits that are left, the others at one. For 1100 the first
  // gets 0 and is skipped, and the second gets 1 and is cut.
  if ((isFirst ? digits : digits % 10) > 0) {
    PlaySample(pObj, "QvSFX_s4_sc10_drill_drilling");
    pObj.data.Set("IsMoving", false);
  } else if (&pNotch == &kLastNotch) {
    pObj.state = kGoingToRest;
  } else {
    pObj.cell = pNotch.cellWhenSkipped;
    // Skips in a row share the travel sample of the first of them. A run with the code 0 leaves
    // "IsMoving" true while the key stays in, so the first notch plays its sample without asking.
    if (isFirst || !pObj.data.Bool("IsMoving")) PlaySample(pObj, pNotch.travelSample);
    pObj.data.Set("IsMoving", true);
  }
}

void RunForward(LevelObject& pObj) {
  // The notches and the effects go by the cell at which the tick began, even after a skip has
  // changed pObj.cell.
  const int cell = pObj.cell;
  pObj.data.Set("OldCell", cell);
  for (const Notch& notch : kNotches) {
    if (cell == notch.cell) DrillOrSkip(pObj, notch);
  }
  if (std::ranges::count(kBitingCells, cell) > 0) pObj.Effect().Start("s04_sc10_keymaker_drill_effect");
  if (cell == kSparkCell) pObj.Effect().Start("s04_sc10_keymaker_spark_effect");
  // A skipped last notch has already chosen kGoingToRest, and the test of the state keeps the
  // drill from taking another step then.
  if (pObj.state == kDrilling && NextCellStop(pObj)) pObj.state = kRunningBack;
}

void RunBack(LevelObject& pObj) {
  pObj.data.Set("OldCell", pObj.cell);
  if (NextCellStopReverse(pObj)) pObj.state = kGoingToRest;
}

void EndRun(LevelObject& pObj) {
  pObj.polygons.Enable(kSlot);
  cm::SetGlobalValIndirect(pObj, "KeyBeingProcessed", false);
  const int code = cm::GetGlobalIntIndirect(pObj, "KeyWeight");
  pObj.data.Set("KeyJustProcessed", code > 0);
  if (code > 0) {
    pObj.state = kKeyDrilled;
    // Kept here because the flag behind "KeyWeight" may have changed by the time the key is taken
    // out.
    pObj.data.Set("DrilledWeight", code);
  } else {
    pObj.state = kKeyIn;
    // The pull took this permission away. It comes back only for a key that is still a blank.
    cm::SetGlobalValIndirect(pObj, "AllowLeverAction", true);
  }
}

void AfterFade(LevelObject& pObj) {
  if (pObj.state == kKeyGoingIn) {
    pObj.state = kKeyIn;
    pObj.drawMode = DrawMode::kSeparateImages;
    pObj.cell = 0;
    pObj.data.Set("IsMoving", false);
  } else if (pObj.state == kDrilling) {
    RunForward(pObj);
  } else if (pObj.state == kRunningBack) {
    RunBack(pObj);
  } else if (pObj.state == kSettling) {
    EndRun(pObj);
  } else if (pObj.state == kKeyGoingOut) {
    pObj.state = kEmpty;
  }
}

void OnUpdate(LevelObject& pObj) {
  // Only a key that is fully in is drilled. A pull during kKeyGoingIn waits in the flag until
  // then.
  if (pObj.state == kKeyIn && cm::GetGlobalBoolIndirect(pObj, "KeyBeingProcessed")) {
    pObj.state = kDrilling;
    pObj.polygons.Disable(kSlot);
  } else if (pObj.state == kGoingToRest) {
    FadeToCell(pObj, 0);
    pObj.state = kSettling;
  } else if (!IsFading(pObj)) {
    AfterFade(pObj);
  }
}

bool HoldsKey(const LevelObject& pObj) { return pObj.state == kKeyIn || pObj.state == kKeyDrilled; }

// Answers false before it touches a flag if the new key cannot be spawned, and TakeOut then leaves
// the key in the slot.
bool GiveKey(LevelObject& pObj) {
  if (pObj.data.Bool("KeyJustProcessed")) {
    if (!SpawnHere(pObj, "SpawnObject1")) return false;
    // The lever has handed the code on too, but any key that came into play since has cleared the flag.
    cm::SetGlobalValIndirect(pObj, "KeyWeightTransferred", pObj.data.Int("DrilledWeight"));
  } else {
    if (!SpawnHere(pObj, pObj.data.Int("KeyType") == kRawKey ? "SpawnObject2" : "SpawnObject3")) return false;
    // The lever must not run on an empty slot. A drilled key needs no such line, since the pull
    // has cleared the flag already.
    cm::SetGlobalValIndirect(pObj, "AllowLeverAction", false);
  }
  return true;
}

void TakeOut(LevelObject& pObj) {
  // If the lever was pulled while the key went in, the key rests here for one tick before the drill starts.
  if (cm::GetGlobalBoolIndirect(pObj, "KeyBeingProcessed") || !GiveKey(pObj)) return;
  pObj.state = kKeyGoingOut;
  pObj.drawMode = DrawMode::kFadeAppearDisappear;
  FadeOut(pObj, QvFadeAnotherTimeShort);
  cm::SetGlobalValIndirect(pObj, "KeyInSlot", false);
  pObj.data.Set("KeyJustProcessed", false);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

void Touch(LevelObject& pObj, int pPolyNum) {
  if (pPolyNum == kMachine) {
    cm::GetShowInfo(pObj, "InfoStr3", "InfoTime1");
  } else if (pPolyNum != kSlot) {
    cm::ObjDoesNotWork(pObj);
  } else if (HoldsKey(pObj)) {
    TakeOut(pObj);
  } else {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime1");
  }
}

void Insert(LevelObject& pObj, LevelObject& pKey, KeyType pType) {
  pObj.state = kKeyGoingIn;
  FadeIn(pObj, QvFadeAnotherTimeShort);
  UseOn(pKey, pObj);
  pObj.data.Set("KeyType", int{pType});
  cm::SetGlobalValIndirect(pObj, "AllowLeverAction", true);
  cm::SetGlobalValIndirect(pObj, "KeyInSlot", true);
}

// The order of the tests picks the answer: a wrong place or an unknown object comes first, then a
// slot in use, then a known key that is no blank. An occupied slot thus gives the same text for
// each of the six keys.
void Offer(LevelObject& pObj, LevelObject& pHeld, int pPolyNum) {
  const auto isOneOf = [&](const Key& pA, const Key& pB) {
    return pHeld.name == pObj.data.String(pA) || pHeld.name == pObj.data.String(pB);
  };
  const bool isRaw = isOneOf("KeyObject1", "KeyObject2");
  const bool isBlank = isRaw || isOneOf("KeyObject5", "KeyObject6");
  if (pPolyNum != kSlot || (!isBlank && !isOneOf("KeyObject3", "KeyObject4"))) {
    cm::ObjDoesNotWork(pObj);
  } else if (pObj.state != kEmpty) {
    RefuseWith(pObj, "InfoStr4", "InfoTime1");
  } else if (!isBlank) {
    RefuseWith(pObj, "InfoStr1", "InfoTime1");
  } else {
    // Leaves before ReleaseHeld, as Insert has already passed the key to UseOn.
    return Insert(pObj, pHeld, isRaw ? kRawKey : kFiredKey);
  }
  ReleaseHeld(pObj);
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    Touch(pObj, pPolyNum);
  } else {
    Offer(pObj, *pActorObj, pPolyNum);
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view pName) {
  return CursorIf(pPolyNum == kSlot && HoldsKey(pObj) && pName.empty(), "CURSOR_GRAB");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLoad = OnLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
}

}  // namespace qv::s04_sc10_scr_key_slot
