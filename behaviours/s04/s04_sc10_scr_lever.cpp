// The lever that starts the key drill. It stays down while the drill runs.

#include "behaviours/common/common.h"

namespace qv::s04_sc10_scr_lever {
namespace {

// Starts a drill run and shows by its position whether one is going on. Pull raises the flag
// behind "KeyBeingProcessed"; when that is cleared, OnUpdate lets the lever come up and copies the
// code to "KeyWeightTransferred". Two polygons take turns, one for pulling and one for saying why
// it cannot be pulled, and SetFree sets them as opposites.
enum State { kUp, kDown, kComingUp };
enum Polygon { kFree, kBlocked };
enum Cell { kUpCell, kDownCell };

void SetFree(LevelObject& pObj, bool pFree) {
  pObj.polygons.Set(kFree, pFree);
  pObj.polygons.Set(kBlocked, !pFree);
  pObj.data.Set("PolyActive", pFree);
}

// Only the slot's flag frees the lever, since a drilled key may still be waiting when it is up again.
void OnUpdate(LevelObject& pObj) {
  const bool allowed = cm::GetGlobalBoolIndirect(pObj, "AllowLeverAction");
  if (allowed != pObj.data.Bool("PolyActive")) SetFree(pObj, allowed);

  if (pObj.state == kDown && !cm::GetGlobalBoolIndirect(pObj, "KeyBeingProcessed")) {
    pObj.state = kComingUp;
    FadeToCell(pObj, kUpCell);
    cm::SetGlobalValIndirect(pObj, "KeyWeightTransferred", cm::GetGlobalIntIndirect(pObj, "KeyWeight"));
  } else if (pObj.state == kComingUp && !IsFading(pObj)) {
    pObj.state = kUp;
  }
}

void Pull(LevelObject& pObj) {
  cm::SetGlobalValIndirect(pObj, "KeyBeingProcessed", true);
  pObj.state = kDown;
  SetFree(pObj, false);
  FadeToCell(pObj, kDownCell);
  // SetFree blocks the lever at once, but without this the next update would find the permission
  // still there and free it again.
  cm::SetGlobalValIndirect(pObj, "AllowLeverAction", false);
  PlaySample(pObj, "QvSFX_s4_sc10_drill_button_onoff");
}

void SayWhyBlocked(LevelObject& pObj) {
  if (pObj.state != kUp) {
    RefuseWith(pObj, "InfoStr2", "InfoTime2");
  } else if (cm::GetGlobalBoolIndirect(pObj, "KeyInSlot")) {
    // The lever is up and a key is in, yet no run is allowed.
    RefuseWith(pObj, "InfoStr3", "InfoTime1");
  } else {
    cm::MaybeLater(pObj, {.sample = false});
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) return Refuse(pObj);
  if (pPolyNum == kBlocked) {
    SayWhyBlocked(pObj);
    return true;
  }
  // After a run with the code 0 the lever can be free while it is still coming up, and a click is
  // then left unanswered.
  if (pPolyNum != kFree || pObj.state != kUp) return false;
  Pull(pObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
}

}  // namespace qv::s04_sc10_scr_lever
