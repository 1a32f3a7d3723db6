// The shutter of the bookshelf's close-up. It opens on every entry, and closes when all rows are right or the player
// turns away; then it leads back to the dojo.

#include <utility>

#include "behaviours/common/common.h"
#include "behaviours/families/door.h"
#include "behaviours/s06/shutter.h"

namespace qv::s06_sc03_scr_bookshelf_total {
namespace {

enum State { kOpening = 1, kOpen, kClosing, kLeft };

struct OpeningSample {
  bool aDue = false;

  friend bool operator==(const OpeningSample&, const OpeningSample&) = default;
};

// Also after a load that comes while it closes on the solution: it opens again, the rows, already told to close, take
// no tokens, and the solution is found once more.
void OnLevelLoad(LevelObject& pObj) {
  pObj.state = kOpening;
  cm::SetGlobalValIndirect(pObj, "SetFlag2", 0);
  pObj.cell = 0;
  Working<OpeningSample>(pObj).aDue = true;
  cm::NextCellMulti(pObj);
}

// The way back can still be clicked while the shutter closes.
void CloseAnime(LevelObject& pObj) {
  if (pObj.state == kClosing || pObj.state == kLeft) return;
  pObj.state = kClosing;
  cm::NextCellMultiReverse(pObj);
  PlaySample(pObj, "QvSFX_s6_sc3_wooden_shutter_slides");
}

void KeepOpening(LevelObject& pObj) {
  // The sample's name says otherwise, but this is the sound of opening.
  if (std::exchange(Working<OpeningSample>(pObj).aDue, false)) PlaySample(pObj, "QvSFX_s6_sc3_wooden_shutter_closes");
  if (IsFading(pObj) || !cm::EndCellMulti(pObj)) return;
  pObj.state = kOpen;
  cm::SetGlobalValIndirect(pObj, "SetFlag2", s06::shutter::kRows);
  cm::SetGlobalValIndirect(pObj, "PolygonActive", true);
}

bool AreAllRowsRight(const LevelObject& pObj) {
  return cm::GetGlobalBoolIndirect(pObj, "CheckFlag1") && cm::GetGlobalBoolIndirect(pObj, "CheckFlag2") &&
         cm::GetGlobalBoolIndirect(pObj, "CheckFlag3");
}

void Solve(LevelObject& pObj) {
  cm::SetGlobalValIndirect(pObj, "SetFlag1", true);
  pObj.Hints().Retire("QV_S06_SC3_HINT2");
  CloseAnime(pObj);
  PlaySample(pObj, "QvSFX_gen_GoodJob");
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kOpening) {
    KeepOpening(pObj);
  } else if (pObj.state == kOpen && AreAllRowsRight(pObj)) {
    Solve(pObj);
  } else if (pObj.state == kClosing && !IsFading(pObj) && cm::EndCellMultiReverse(pObj)) {
    pObj.state = kLeft;
    door::WalkThrough(pObj);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.Offer(s06::shutter::op::CloseAnime, CloseAnime);
}

}  // namespace qv::s06_sc03_scr_bookshelf_total
