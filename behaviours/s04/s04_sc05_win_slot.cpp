// The arcade machine's win slot, into which a prize rolls after a blow of the hammer. It is the machine that hands the
// prize over.

#include "behaviours/common/common.h"
#include "behaviours/s04/arcade_prize.h"

namespace qv::s04_sc05_win_slot {
namespace {

namespace prize = s04::arcade_prize;

enum State { kResting = 0, kCoinDropping = 2, kRolling, kPrizeLying };
enum Cell { kEmpty = 0, kBallAtRest = 5, kCoinInSight = 6, kCoinAtRest = 14 };

void OnLoad(LevelObject& pObj) {
  if (pObj.state == kResting) pObj.cell = kEmpty;
}

void Roll(LevelObject& pObj) {
  pObj.state = kRolling;
  cm::NextCellMultiTimed(pObj);
}

void DropPrize(LevelObject& pObj) {
  if (prize::Inside(pObj) == prize::kBall) {
    pObj.data.Set("LastCell", kBallAtRest);
    Roll(pObj);
  } else {
    pObj.state = kCoinDropping;
    pObj.data.Set("LastCell", kCoinAtRest);
    FadeToCell(pObj, kCoinInSight, pObj.data.Int("FrameRate"));
  }
  cm::SetGlobalValIndirect(pObj, "HammerHit", false);
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kResting) {
    if (cm::GetGlobalBoolIndirect(pObj, "HammerHit")) DropPrize(pObj);
  } else if (pObj.state == kCoinDropping && !IsFading(pObj)) {
    Roll(pObj);
  } else if (pObj.state == kRolling && !IsFading(pObj) && cm::EndCellMultiTimed(pObj)) {
    pObj.state = kPrizeLying;
    cm::SetGlobalValIndirect(pObj, "PickupBallOrCoin", prize::Inside(pObj));
    cm::SetGlobalValIndirect(pObj, "WinSlotSpawner", prize::kNone);
  } else if (pObj.state == kPrizeLying && prize::InSlot(pObj) == prize::kNone) {
    pObj.state = kResting;
    FadeToCell(pObj, kEmpty);
    cm::SetGlobalValIndirect(pObj, "HammerHit", false);  // a blow that came while the slot was full is lost
  }
}

// This gives without end, so level data leaves the slot without a polygon.
void Touch(LevelObject& pObj) {
  static_cast<void>(SpawnHere(pObj, pObj.cell == kBallAtRest ? "SpawnObject1" : "SpawnObject2"));
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnLoad = OnLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnBareClick<Touch>;
}

}  // namespace qv::s04_sc05_win_slot
