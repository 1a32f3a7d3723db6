// The lock in the vault door. A key's weight has a digit for each notch, and only one with the last notch goes in. The
// right key unlocks the door; any other, and every wax copy, turns back and can be taken out again.

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"
#include "behaviours/families/paired_hint.h"
#include "behaviours/s04/turning.h"

namespace qv::s04_sc08_vault_door_key {
namespace {

namespace turning = s04::turning;

// Takes a key into the lock, turns it on the next click, and either unlocks the door or lets a
// further click take the key out. Insert, Turn and TakeOut start the moves, and OnUpdate finishes
// them when a fade or a turn ends. Keys run through states 1 to 5 and wax copies through 11 to 15
// in the same order, so ++state serves both; both leave through kEmptying. A right key branches
// off to kUnlocking, after which Unlock sets the flag that the door polls.
enum State {
  kEmpty,
  kKeyGoingIn,
  kKeyIn,
  kKeyFailing,
  kKeyTurningBack,
  kKeyFailed,
  kEmptying,
  kWaxGoingIn = 11,
  kWaxIn,
  kWaxFailing,
  kWaxTurningBack,
  kWaxFailed,
  kUnlocking = 20,
  kUnlocked,
};
enum Polygon { kKeyhole = 0, kOverDoorway = 2 };
enum Cell { kWithoutKey, kWithKey };

constexpr int kRightWeight = 10111;
constexpr Hint kLookAtWaxHint{"QV_S04_SC8_HINT5", 8, {"sc07_inv_used_wax_key", 0}};

void Unlock(LevelObject& pObj) {
  pObj.data.Set("CycleFlag", false);
  pObj.polygons.DisableAll();
  pObj.state = kUnlocked;
  pObj.drawMode = DrawMode::kFadeAppearDisappear;
  // kUnlocked is 21, so this stores 19, and renumbering the states would change it.
  pObj.data.Set("DisappearEnd", kUnlocked - 2);
  cm::SetGlobalValIndirect(pObj, "VaultDoorOpen", true);
  pObj.Hints().Retire(kLookAtWaxHint.id);
  for (const char* hint : {"QV_S04_SC10_HINT1", "QV_S04_SC10_HINT2", "QV_S04_SC10_HINT3", "QV_S04_SC15_HINT1"}) {
    pObj.Hints().Retire(hint);
  }
}

void OnUpdate(LevelObject& pObj) {
  switch (pObj.state) {
    case kKeyGoingIn:
    case kWaxGoingIn:
      // AdvanceAfterFade moves 1 to 2 or 11 to 12. Until then the keyhole stays off, so the key
      // cannot be turned while it is still going in.
      if (!AdvanceAfterFade(pObj)) break;
      pObj.polygons.Enable(kKeyhole);
      pObj.drawMode = DrawMode::kCyclingCells;
      break;
    case kKeyFailing:
    case kWaxFailing:
      if (!turning::TurnBackAtEnd(pObj)) break;
      ++pObj.state;
      // The state has already been raised here, so 4 stands for a key and 14 for a wax copy.
      cm::GetShowInfo(pObj, pObj.state == kKeyTurningBack ? "InfoStr2" : "InfoStr3", "InfoTime1");
      break;
    case kKeyTurningBack:
    case kWaxTurningBack:
      if (turning::ComeToRest(pObj, "KeyPresentCell")) ++pObj.state;
      break;
    case kEmptying:
      if (IsFading(pObj)) break;
      pObj.state = kEmpty;
      pObj.polygons.Enable(kKeyhole);
      break;
    case kUnlocking:
      if (cell_cycle::IsPassOver(pObj)) Unlock(pObj);
      break;
    default:
      break;
  }
}

void SendBack(LevelObject& pObj) {
  RefuseWith(pObj, "InfoStr1", "InfoTime1");
  ReleaseHeld(pObj);
}

void Insert(LevelObject& pObj, LevelObject& pKey, State pGoingIn) {
  const int weight = pKey.data.Int("KeyWeight");
  // The last decimal digit decides the parity: 10111 is odd and goes in, while 10110 is even and
  // is sent back before anything in the lock changes.
  if (weight % 2 == 0) return SendBack(pObj);

  if (pGoingIn == kKeyGoingIn) {
    // The lock keeps its own copy of the weight, because the key object itself goes to UseOn
    // below. Turn compares this copy, and TakeOut passes it on to the key that comes out.
    pObj.data.Set("KeyWeight", weight);
  } else {
    pObj.Hints().Retire("QV_S04_SC8_HINT4");
    paired_hint::AddOnce(pObj, kLookAtWaxHint);
  }
  pObj.state = pGoingIn;
  FadeToCell(pObj, kWithKey);
  pKey.data.Set("KeyUsedSfxId", "QvSFX_s4_sc8_key_insert");
  UseOn(pKey, pObj);
  pObj.polygons.Disable(kKeyhole);
}

void Turn(LevelObject& pObj) {
  // The state is tested as well as the weight, because Insert does not store the weight of a wax
  // copy. A wrong key goes from 2 to 3, a wax copy from 12 to 13.
  const bool fits = pObj.state == kKeyIn && pObj.data.Int("KeyWeight") == kRightWeight;
  pObj.data.Set("NumCyclingCells", pObj.data.Int(fits ? "RightKey" : "WrongKey"));
  pObj.state = fits ? kUnlocking : pObj.state + 1;
  PlaySample(pObj, fits ? "QvSFX_s4_sc8_unlock_succeeds" : "QvSFX_s4_sc8_unlock_fails");
  turning::StartFromCurrentCell(pObj);
  pObj.polygons.Disable(kKeyhole);
}

// The key that comes out is a new object, which reads its weight from the flag.
void TakeOut(LevelObject& pObj) {
  const bool wax = pObj.state == kWaxFailed;
  // On a failed spawn nothing has changed yet, so the key stays in the lock and another click can
  // try again.
  if (!SpawnHere(pObj, wax ? "SpawnObject2" : "SpawnObject1")) return;
  pObj.state = kEmptying;
  if (!wax) cm::SetGlobalValIndirect(pObj, "KeyWeightTransferred", pObj.data.Int("KeyWeight"));
  FadeToCell(pObj, kWithoutKey);
  // OnUpdate enables it again once the fade is over, so no new key can go in before then.
  pObj.polygons.Disable(kKeyhole);
  PlaySample(pObj, "QvSFX_gen_ObjectPickup");
}

bool HoldsFailedKey(const LevelObject& pObj) { return pObj.state == kKeyFailed || pObj.state == kWaxFailed; }

bool Touch(LevelObject& pObj) {
  if (pObj.state == kEmpty) {
    cm::GetShowInfo(pObj, "InfoStr4", "InfoTime1");
  } else if (pObj.state == kKeyIn || pObj.state == kWaxIn) {
    Turn(pObj);
  } else if (HoldsFailedKey(pObj)) {
    TakeOut(pObj);
  } else {
    return false;
  }
  return true;
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) return pPolyNum == kKeyhole && Touch(pObj);

  const bool atFreeKeyhole = pPolyNum == kKeyhole && pObj.state == kEmpty;
  if (atFreeKeyhole && pName == pObj.data.String("KeyObject1")) {
    Insert(pObj, *pActorObj, kKeyGoingIn);
  } else if (atFreeKeyhole && pName == pObj.data.String("KeyObject2")) {
    Insert(pObj, *pActorObj, kWaxGoingIn);
  } else if (pName == pObj.data.String("KeyObject3") || pName == pObj.data.String("KeyObject4")) {
    // These two objects are sent back whatever the polygon or state, while the first two need a
    // free keyhole and are otherwise refused.
    SendBack(pObj);
  } else {
    return Refuse(pObj);
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view pName) {
  if (pPolyNum == kOverDoorway) return CursorIf(pName.empty(), "CURSOR_RIGHT");
  return CursorIf(pName.empty() && (pObj.state == kKeyIn || HoldsFailedKey(pObj)), "CURSOR_GRAB");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kEmpty>;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = SparkleExceptOver<kOverDoorway>;
}

}  // namespace qv::s04_sc08_vault_door_key
